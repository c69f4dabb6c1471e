#include "story/ConfirmFixture.h"

#include "app/ScreenManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "game/AppDelegate.h"
#include "game/SceneTable.h"
#include "story/QueDingView.h"

using namespace eng;

namespace {

const std::string kFixtures = std::string(TRINKETTA_TEST_DATA) + "/story/confirm";

class StandInWorkshop : public BaseView {
public:
    // Handed over after createView has made the view, so it is null until then.
    std::shared_ptr<WorkshopCounts> counts;
    void fill() {
        Size win = Director::getInstance()->getWinSize();
        setContentSize(win);
        auto red = Sprite::create("pictures/white.png");
        red->setColor(Color3B(220, 30, 30));
        red->setPosition(win.width / 2, win.height / 2);
        // Stretches an 8 x 8 picture over the window: 1280 / 8 = 160 across and 720 / 8 = 90 up.
        red->setScale(win.width / 8, win.height / 8);
        addChild(red.get());
    }
    // Claims the touch and counts it, so a test can tell whether a touch got past the popup.
    bool onTouchBegan(Touch*, Event*) override {
        ++counts->touches;
        return true;
    }
};

// The callbacks hold their own share of the counts, so the entry stays valid however long the
// scene table keeps it.
SceneEntry standInWorkshop(const std::shared_ptr<WorkshopCounts>& counts) {
    SceneEntry e;
    e.createView = [counts] {
        auto view = BaseView::createView<StandInWorkshop>();
        view->counts = counts;
        view->fill();
        // One more for each run of this factory, which is how a workshop started over shows.
        ++counts->builds;
        return RefPtr<Node>(view);
    };
    e.savePiece = [counts](Node*) { ++counts->saves; };
    return e;
}

}  // namespace

void ConfirmTest::SetUp() {
    GameTest::SetUp();
    Director::getInstance()->setWinSize(Size(1280, 720));
    FileUtils::getInstance()->addSearchPath(kFixtures);
    FileUtils::getInstance()->addSearchPath(kFixtures + "/sound");
    UserDefault::getInstance()->setBoolForKey("yinsi_agree", true);
    AppDelegate::launchGame();
    // Done after the launch, which fills the scene table itself, and before the scene change,
    // which needs the entry.
    ScreenManager::getInstance()->registerScene(SCENE_XIANGLIAN, standInWorkshop(counts_));
    ScreenManager::getInstance()->changeScene(SCENE_XIANGLIAN, false);
    // From here on the records hold only what the test itself causes.
    hostCalls_->clear();
    AudioEngine::getInstance()->clearHistory();
}

void ConfirmTest::TearDown() {
    // Leave the scene table as launch makes it.
    ScreenManager::getInstance()->registerScene(SCENE_XIANGLIAN, SceneEntry{});
    registerSceneViews();
    GameTest::TearDown();
}

QueDingView* ConfirmTest::openPopup() { return QueDingView::addToRootScene(); }

// The popup hangs directly on the running scene and not in UiLayer, so inUiLayer() doesn't find
// it.
QueDingView* ConfirmTest::popup() const {
    for (const auto& child : Director::getInstance()->getRunningScene()->getChildren())
        if (auto* view = dynamic_cast<QueDingView*>(child.get())) return view;
    return nullptr;
}

// Looks at any depth below the popup's layout. Null when there is no popup, no layout or no node
// of that name.
Node* ConfirmTest::button(const std::string& name) const {
    QueDingView* view = popup();
    Node* ui = view ? view->getUINode() : nullptr;
    return ui ? ui->findDescendant([&name](Node* n) { return n->getName() == name; }) : nullptr;
}

Node* ConfirmTest::workshop() const { return MainLayer::getInstance()->getUINode(); }

int ConfirmTest::soundPlays(const std::string& file) const {
    int n = 0;
    for (const auto& e : AudioEngine::getInstance()->history()) n += e.kind == SoundEventKind::Effect && e.file == file;
    return n;
}

float ConfirmTest::fitScale() const { return ScreenManager::getInstance()->getScreenSmallScale(1024, 680); }
