/*
 * Tests the screenshot card: what the snapshot holds, how it is saved and mailed, and how the card
 * opens, fits its window and closes. A test paints the layers in plain colours, opens the card
 * through the bar's onSave and presses the card's buttons, then looks at pixels, at files and at
 * the calls the host received. The path to write to comes from the host, so tests change the
 * host's answer or install another host to play a missing path, a bad path or the desktop. A press
 * writes the file at once and asks the host 0.3 s later, which is why waits stand between a tap
 * and the host checks.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/ButtonLayer.h"
#include "app/ButtonLayerTestFixture.h"
#include "app/Layers.h"
#include "app/PrintScreenManager.h"
#include "app/PrintScreenView.h"
#include "app/ScreenManager.h"
#include "desktop/DesktopHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/LayerColor.h"
#include "host/HostBridge.h"
#include "state/LanguageManager.h"

using namespace eng;

namespace {

// The colours differ for each layer a test fills, so a wrong pixel tells which layer it came from.
const Color4B kRed(255, 0, 0, 255), kCyan(0, 255, 255, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kYellow(255, 255, 0, 255), kMagenta(255, 0, 255, 255), kOrange(255, 128, 0, 255);

// The box is placed in the layer's own coordinates and stays alive as its child after the local
// reference goes. Boxes with the same z draw in the order they were added.
void fill(Node* layer, Color4B colour, Rect where, int z = 0) {
    RefPtr<LayerColor> box = LayerColor::create(colour, where.size);
    box->setPosition(where.origin);
    layer->addChild(box.get(), z);
}

// Compared as text, a mismatch prints both colours, such as 255,0,0,255 against 0,255,0,255.
std::string text(Color4B c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// The desktop host's home folder for one test; the old one comes back after it.
class HomeFolder {
public:
    explicit HomeFolder(const std::string& home) {
        if (const char* h = std::getenv("HOME")) home_ = h;
        if (const char* c = std::getenv("XDG_CONFIG_HOME")) config_ = c;
        setenv("HOME", home.c_str(), 1);
        // A set XDG_CONFIG_HOME would take precedence over the folder under HOME and lead out of
        // the test's directory.
        unsetenv("XDG_CONFIG_HOME");
    }
    ~HomeFolder() {
        restore("HOME", home_);
        restore("XDG_CONFIG_HOME", config_);
    }

private:
    // A variable that did not exist before is removed again; setting it to an empty string would
    // not be the same state.
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> home_, config_;
};

}  // namespace

class PrintScreen : public BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        // Needs the base SetUp first, which prepares dataDir_. The host's answer keeps the picture
        // inside that folder.
        shot_ = (dataDir_ / "shot.png").string();
        setHostAnswer("getSDPictures", shot_);
    }
    // The scene: red on the left half with an orange top-left quarter, cyan on the right.
    void paintScene() {
        Size win = Director::getInstance()->getWinSize();
        fill(MainLayer::getInstance(), kRed, Rect(0, 0, win.width / 2, win.height));
        // Added after the red box, so it covers the red's upper half.
        fill(MainLayer::getInstance(), kOrange, Rect(0, win.height / 2, win.width / 2, win.height / 2));
        fill(MainLayer::getInstance(), kCyan, Rect(win.width / 2, 0, win.width / 2, win.height));
    }
    // Holds for the 1024 x 680 window, with y counted from the bottom: the halves meet at 512 and
    // 340. So (600, 10) is cyan, (100, 400) orange and (100, 100) red.
    static Color4B sceneColourAt(int x, int y) { return x >= 512 ? kCyan : y >= 340 ? kOrange : kRed; }
    // Opened by the bar's button (with a close button) or by the photo moment (without).
    PrintScreenView* open(bool fromBar) {
        ButtonLayer* bar = ButtonLayer::getInstance();
        // The sender tells the two ways apart: the button's node from the bar, null for the photo
        // moment.
        bar->onSave(fromBar ? find("mainbtn_save") : nullptr);
        return card();
    }
    // Returns the first card on the popup layer or null, so tests also use it to see whether the
    // card has gone.
    PrintScreenView* card() {
        for (const auto& c : UiLayer::getInstance()->getChildren())
            if (auto* v = dynamic_cast<PrintScreenView*>(c.get())) return v;
        return nullptr;
    }
    // Looks the card up afresh at each call, and needs it to be open.
    Node* part(const char* name) { return card()->getUINode()->getChildByName(name); }
    std::string shot_;
};

TEST_F(PrintScreen, SnapshotHoldsOnlyTheSceneAndFillsTheCard) {
    paintScene();
    Size win = Director::getInstance()->getWinSize();
    Rect all(0, 0, win.width, win.height);
    // Every other layer gets a colour too, so one drawn into the snapshot by mistake would show.
    // The blue lies at z -1 to stay beneath the card.
    fill(ButtonLayer::getInstance(), kGreen, all);
    fill(UiLayer::getInstance(), kBlue, all, -1);
    // The guide layer draws above the popups: keep it to a corner the card leaves free.
    fill(XinShouLayer::getInstance(), kMagenta, Rect(0, 0, 16, 16));
    fill(EffectLayer::getInstance(), kYellow, all);
    ASSERT_TRUE(open(true));

    Image picture = PrintScreenManager::getInstance()->getPicture()->newImage();
    ASSERT_EQ(picture.width(), 1024);
    ASSERT_EQ(picture.height(), 680);
    // Samples 16 x 11 points. Starting at 8 keeps them off the colour borders: x goes from 456 to
    // 520 around 512, y from 328 to 392 around 340.
    for (int x = 8; x < 1024; x += 64)
        for (int y = 8; y < 680; y += 64)
            ASSERT_EQ(text(picture.pixelAt(x, y)), text(sceneColourAt(x, y))) << x << "," << y;

    // On screen the snapshot fills "core"; around it the popup layer shows, the effects are gone.
    wait(0.3);
    EXPECT_FALSE(EffectLayer::getInstance()->isVisible());
    Image screen = Director::getInstance()->captureScreen();
    Rect core = part("core")->getWorldBoundingBox();
    // Takes a place as fractions of "core", from its bottom left corner. Values below 0 or above 1
    // fall outside it: 1.02 is just above the picture, -0.02 just left of it.
    auto at = [&](float fx, float fy) {
        return text(screen.pixelAt(static_cast<int>(core.minX() + fx * core.size.width),
                                   static_cast<int>(core.minY() + fy * core.size.height)));
    };
    EXPECT_EQ(at(0.05f, 0.05f), text(kRed));
    EXPECT_EQ(at(0.45f, 0.45f), text(kRed));
    EXPECT_EQ(at(0.05f, 0.95f), text(kOrange));
    EXPECT_EQ(at(0.55f, 0.05f), text(kCyan));
    EXPECT_EQ(at(0.95f, 0.95f), text(kCyan));
    EXPECT_EQ(at(0.5f, 1.02f), text(kBlue));
    EXPECT_EQ(at(-0.02f, 0.5f), text(kBlue));
}

// One row per button: the node's name on the card and the host method its press must end in.
struct ActionCase {
    const char* button;
    const char* hostCall;
};

class PrintScreenActions : public PrintScreen, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(PrintScreenActions, TwoPressesWriteTheFileOnceAndAskTheHostTwice) {
    paintScene();
    open(true);
    tapNode(part(GetParam().button));
    // Checked before any waiting: the file is there as soon as the tap returns.
    ASSERT_TRUE(std::filesystem::exists(shot_));
    EXPECT_EQ(hostCallCount(GetParam().hostCall), 0u) << "the host is asked 0.3 s after the write";
    wait(0.3);
    EXPECT_EQ(hostCallCount(GetParam().hostCall), 1u);

    // With the file removed, a second write would bring it back, so its absence proves that the
    // press reused the first save.
    std::filesystem::remove(shot_);
    tapNode(part(GetParam().button));
    wait(0.3);
    EXPECT_FALSE(std::filesystem::exists(shot_)) << "written only once";
    EXPECT_EQ(hostCallCount("getSDPictures"), 1u);
    EXPECT_EQ(hostCallCount(GetParam().hostCall), 2u);
    EXPECT_EQ(played("doudou.mp3"), 2u);
}

// The button's name becomes the end of the test's name, so a failure says which button it was.
INSTANTIATE_TEST_SUITE_P(Buttons, PrintScreenActions,
                         ::testing::Values(ActionCase{"photo", "savePrintScreen"},
                                           ActionCase{"email", "sendEmailPrintScreen"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(PrintScreen, TheFileIsTheSnapshotAsAPngWithAlpha) {
    Size win = Director::getInstance()->getWinSize();
    // Paints the lower left quarter alone, 512 x 340. Point (100, 100) lies in it, while (900,
    // 600) is bare and must keep alpha 0 through the PNG.
    fill(MainLayer::getInstance(), kRed, Rect(0, 0, win.width / 2, win.height / 2));
    open(false);
    tapNode(part("photo"));
    Image file = Image::loadFile(shot_);
    ASSERT_EQ(file.width(), 1024);
    ASSERT_EQ(file.height(), 680);
    EXPECT_EQ(text(file.pixelAt(100, 100)), text(kRed));
    EXPECT_EQ(file.pixelAt(900, 600).a, 0) << "nothing drawn there: transparent";
}

TEST_F(PrintScreen, EmptyPathCancelsAndTheNextPressAsksAgain) {
    // An empty answer means no place to save: no request follows, and the picture does not count
    // as written, so the next press asks for a path again.
    setHostAnswer("getSDPictures", "");
    open(true);
    tapNode(part("photo"));
    wait(0.5);
    EXPECT_EQ(hostCallCount("savePrintScreen"), 0u);
    tapNode(part("photo"));
    EXPECT_EQ(hostCallCount("getSDPictures"), 2u);
}

TEST_F(PrintScreen, AnUnwritablePathLeavesNoFileAndTheHostIsAskedAsAfterASave) {
    // Creates an empty file under the name the path then uses as a folder, so opening the picture
    // for writing must fail.
    std::ofstream(dataDir_ / "a-file");
    std::filesystem::path shot = dataDir_ / "a-file" / "shot.png";  // its folder is a file
    setHostAnswer("getSDPictures", shot.string());
    open(true);
    tapNode(part("photo"));
    wait(0.5);
    EXPECT_EQ(hostCallCount("savePrintScreen"), 1u) << "the host finds no file and says so";
    EXPECT_TRUE(logged("a-file"));
    tapNode(part("photo"));
    EXPECT_EQ(hostCallCount("getSDPictures"), 2u) << "the next press writes again";
}

// A disk that fills up half-way through the picture (a file size limit plays
// the full disk): nothing but whole pictures is left, and the player is told.
TEST_F(PrintScreen, OnAFullDiskNoPartPictureStaysAndTheDesktopSaysItFailed) {
    HomeFolder home(dataDir_.string());
    std::vector<std::string> notices;
    // The launcher claims success without starting anything, and the notices are collected for the
    // checks below.
    HostBridge::install(
        std::make_unique<DesktopHost>([](const std::vector<std::string>&, const HelperDone&) { return true; },
                                      [&notices](const std::string& t) { notices.push_back(t); }));
    FileUtils::getInstance()->setResourceRoot(TRINKETTA_RESOURCES);  // the notices' words
    LanguageManager::getInstance()->readLanguage();
    paintScene();
    open(true);
    struct rlimit before;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error instead, as on a full disk.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Lowers the soft limit alone. The hard one stays as it was, so the process may raise the soft
    // limit back afterwards.
    struct rlimit small = before;
    small.rlim_cur = 200;  // bytes: the picture is larger
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    tapNode(part("photo"));
    // The limit holds for the whole process, so it is lifted right after the tap, before anything
    // else writes a file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    wait(0.5);

    std::filesystem::path folder = dataDir_ / "Pictures" / "Trinketta";
    size_t files = 0;
    // Names whatever is found, so a failure shows which file stayed. The folder itself must exist,
    // or the iterator throws.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
        ADD_FAILURE() << "left behind: " << entry.path();
    }
    EXPECT_EQ(files, 0u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], LanguageManager::getInstance()->getInfo("host_picture_failed"));
    EXPECT_FALSE(notices[0].empty());

    tapNode(part("photo"));  // room again: the next press saves
    wait(0.5);
    ASSERT_EQ(notices.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means
    // "begins with". The first five bytes of the message are enough to tell success from the
    // failure notice.
    EXPECT_EQ(notices[1].rfind(LanguageManager::getInstance()->getInfo("host_picture_saved").substr(0, 5), 0), 0u);
}

TEST_F(PrintScreen, HostWithoutAPathStillGetsTheRequest) {
    // This table has no getSDPictures, so no path can be had, yet the request must still go out.
    auto host = std::make_unique<MethodTableHost>();
    int saves = 0;
    host->addVoid("savePrintScreen", [&saves] { ++saves; });
    HostBridge::install(std::move(host));
    open(true);
    tapNode(part("photo"));
    wait(0.3);
    EXPECT_EQ(saves, 1);
}

TEST_F(PrintScreen, OnTheDesktopThePictureLandsInThePicturesFolderAndGoesToTheMail) {
    HomeFolder home(dataDir_.string());
    std::vector<std::vector<std::string>> started;
    auto owned = std::make_unique<DesktopHost>([&started](const std::vector<std::string>& argv, const HelperDone&) {
        started.push_back(argv);
        return true;
    });
    // Ownership moves to the bridge in the next line; the plain pointer serves to ask the
    // installed host for its last picture.
    DesktopHost* host = owned.get();
    HostBridge::install(std::move(owned));

    paintScene();
    open(true);
    tapNode(part("email"));
    wait(0.3);
    std::filesystem::path file = host->getLastPicture();
    EXPECT_EQ(file.parent_path(), dataDir_ / "Pictures" / "Trinketta");
    EXPECT_EQ(Image::loadFile(file.string()).width(), 1024);
    ASSERT_EQ(started.size(), 1u);
    // The whole command is compared, so an extra or reordered argument fails too.
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-email", "--attach", file.string()}));
}

TEST_F(PrintScreen, FromTheBarTheEffectsHideUntilTheCardSlidesOut) {
    ScreenManager::getInstance()->changeScene(SCENE_MAP, false);  // a scene that shows banners
    // The scene change may have called the host about banners; cleared, the counts below are the
    // card's own.
    hostCalls_->clear();
    PrintScreenView* view = open(true);
    EXPECT_EQ(hostCallCount("hideBanner"), 1u);
    EXPECT_TRUE(part("close")->isVisible());
    // Brackets the moment the effects hide: still there after 0.1 s, gone after 0.25 s.
    wait(0.1);
    EXPECT_TRUE(EffectLayer::getInstance()->isVisible());
    wait(0.15);
    EXPECT_FALSE(EffectLayer::getInstance()->isVisible());

    tapNode(part("close"));
    EXPECT_EQ(played("daojuchuxian.mp3"), 1u);
    wait(0.25);
    // Caught half-way: after 0.25 s the same card is still on the layer but moving right, between
    // 0 and 1024. By 0.55 s it must be gone, with effects and banner back.
    ASSERT_EQ(card(), view);
    EXPECT_GT(view->getPositionX(), 0);
    EXPECT_LT(view->getPositionX(), 1024);
    wait(0.3);
    EXPECT_FALSE(card());
    EXPECT_TRUE(EffectLayer::getInstance()->isVisible());
    EXPECT_EQ(hostCallCount("showBanner"), 1u);
}

TEST_F(PrintScreen, FromThePhotoMomentThereIsNoCloseAndTheEffectsStay) {
    PrintScreenView* view = open(false);
    EXPECT_FALSE(part("close")->isVisible());
    Vec2 where = part("close")->getWorldBoundingBox().center();
    wait(0.5);
    EXPECT_TRUE(EffectLayer::getInstance()->isVisible());
    // Taps the bare point where the hidden button lies, as a finger could. The second that follows
    // is longer than the 0.55 s in which a closing card leaves.
    tap(where);
    wait(1);
    EXPECT_EQ(card(), view) << "the hidden close button does nothing";
}

TEST_F(PrintScreen, EachSnapshotSoundsTheShutterOnce) {
    for (bool fromBar : {true, false}) {
        SCOPED_TRACE(fromBar ? "from the bar" : "from the photo moment");
        // The history runs on through both rounds, so the count is compared with its value before
        // this opening.
        size_t before = played("printscreen/xiangji.mp3");
        ASSERT_TRUE(open(fromBar));
        wait(0.5);
        EXPECT_EQ(played("printscreen/xiangji.mp3"), before + 1);
        // Taken away by hand, since the photo moment's card has no close button and card() would
        // find the old one first.
        card()->removeFromParent();
    }
}

TEST_F(PrintScreen, TheCardHearsTouchesBeforeTheDragBlockerAndTheScene) {
    TouchCountingView* scene = addCountingView();
    RefPtr<Node> dragged = Node::create();
    // Turns the drag blocker on. The card must still get its taps, and the counting view behind it
    // none.
    EffectLayer::getInstance()->addChild(dragged.get(), 0, "drop_view");
    open(false);
    tap(Vec2(512, 340));
    EXPECT_EQ(scene->touches, 0);
    tapNode(part("photo"));
    wait(0.3);
    EXPECT_EQ(hostCallCount("savePrintScreen"), 1u);
}

TEST_F(PrintScreen, EachOpeningTakesANewSnapshotInTheSamePicture) {
    paintScene();
    open(true);
    tapNode(part("photo"));
    // Kept to compare addresses later: the second snapshot is drawn into this same texture, so its
    // contents change while the pointer stays.
    RenderTexture* first = PrintScreenManager::getInstance()->getPicture();
    tapNode(part("close"));
    wait(1);
    ASSERT_FALSE(card());

    MainLayer::getInstance()->removeAllChildren();
    fill(MainLayer::getInstance(), kGreen, Rect(0, 0, 1024, 680));
    open(true);
    EXPECT_EQ(PrintScreenManager::getInstance()->getPicture(), first);
    EXPECT_EQ(text(first->newImage().pixelAt(100, 100)), text(kGreen));
    tapNode(part("photo"));
    EXPECT_EQ(hostCallCount("getSDPictures"), 2u) << "a new snapshot is written again";
}

struct CardWindow {
    const char* name;
    Size win;
};

class PrintScreenWindows : public PrintScreen, public ::testing::WithParamInterface<CardWindow> {};

TEST_P(PrintScreenWindows, StretchedCardKeepsItsButtonsRoundAndThePictureInCore) {
    Size win = GetParam().win;
    useWindow(win);
    open(true);
    ScreenManager* screens = ScreenManager::getInstance();
    for (const char* name : {"close", "email", "photo"}) {
        // Compares the scales as they come out on screen, so the buttons must undo the card's
        // uneven stretch.
        Node* b = part(name);
        EXPECT_NEAR(screens->getScreenNodeScaleX(b), screens->getScreenNodeScaleY(b), 1e-4f) << name;
    }
    Rect picture = find("print_screen")->getWorldBoundingBox();
    Rect core = part("core")->getWorldBoundingBox();
    EXPECT_NEAR(picture.minX(), core.minX(), 0.5f);
    EXPECT_NEAR(picture.minY(), core.minY(), 0.5f);
    EXPECT_NEAR(picture.size.width, core.size.width, 0.5f);
    EXPECT_NEAR(picture.size.height, core.size.height, 0.5f);
    // The snapshot has the window's shape, so its ratio must match: 1280 / 720 = 1.78 for "wide",
    // 1024 / 768 = 1.33 for "tablet".
    EXPECT_NEAR(picture.size.width / picture.size.height, win.width / win.height, 0.01f) << "undistorted";
}

// Against 1024 x 680, "wide" stretches more across (1.25 to 1.06), "tablet" more upwards (1 to
// 1.13), and "large" doubles both.
INSTANTIATE_TEST_SUITE_P(Windows, PrintScreenWindows,
                         ::testing::Values(CardWindow{"design", Size(1024, 680)}, CardWindow{"wide", Size(1280, 720)},
                                           CardWindow{"tablet", Size(1024, 768)},
                                           CardWindow{"large", Size(2048, 1360)}),
                         [](const auto& info) { return std::string(info.param.name); });
