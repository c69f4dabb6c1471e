// The policy window and the title's policy button on the built resources,
// with the policy server replaced by a counter of requests.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ScreenManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/AppDelegate.h"
#include "host/SDKManager.h"
#include "privacy/YinSiZhengCeKuangView.h"
#include "privacy/YinSiZhengCeManager.h"
#include "privacy/YinSiZhengCeView.h"
#include "state/DataManager.h"
#include "state/LanguageManager.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

// Long enough to need scrolling on any screen.
std::string longText() {
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "Line " + std::to_string(i) + " of our promise to look after you.\n";
    return text;
}

// The policy manager is a singleton that outlives each test, so SetUp and TearDown both empty its
// text and server and replace its sender, which holds this fixture's address. Requests reach no
// network: the sender puts them into sent_, and a test plays the server by calling a request's
// callback or by answer().
class PolicyWindowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(TRINKETTA_RESOURCES);
        // With no text kept, opening the window must ask the server; a text left by another test
        // would show at once and send nothing.
        policy()->setYinSiNeiRong("");
        policy()->setServer("http://policy.test");
        policy()->setSender([this](HttpRequest r) { sent_.push_back(std::move(r)); });
    }
    void TearDown() override {
        policy()->setSender(nullptr);
        policy()->setServer("");
        policy()->setYinSiNeiRong("");
        GameTest::TearDown();
    }
    static YinSiZhengCeManager* policy() { return YinSiZhengCeManager::getInstance(); }

    // Launched past the consent dialog into the logo scene; the title's own request counts not here.
    void launch(Size win = Size(1024, 680), float inset = 0) {
        // The screen and the consent flag are in place before launchGame runs: without the flag
        // the consent dialog comes first, as in the last test.
        Director::getInstance()->setWinSize(win);
        Director::getInstance()->setSafeAreaInsets(inset, 0, 0, 0);
        UserDefault::getInstance()->setBoolForKey("yinsi_agree", true);
        AppDelegate::launchGame();
        DataManager::getInstance()->setFirstHome(true);
    }
    Node* openWindow() {
        SDKManager::getInstance()->onYinSiZhengCe();
        return window();
    }
    // Looks at the direct children of the running scene and goes by type. It returns null once the
    // window is closed, which is how the tests see a close; the scene holds the node, so a pointer
    // kept from before the close must not be used.
    static Node* window() {
        for (const auto& child : Director::getInstance()->getRunningScene()->getChildren())
            if (dynamic_cast<YinSiZhengCeKuangView*>(child.get())) return child.get();
        return nullptr;
    }
    static Node* named(Node* under, const std::string& name) {
        return under->findDescendant([&](Node* n) { return n->getName() == name; });
    }
    // Goes straight to the manager's callback, with no request needed. The HTML is pasted into the
    // JSON unescaped, so it must hold no double quote or backslash.
    void answer(const std::string& html) {
        HttpResponse r;
        r.succeed = true;
        r.tag = YinSiZhengCeManager::kRequestTag;
        std::string body = "{\"data\":{\"p_content\":\"" + html + "\"}}";
        r.body.assign(body.begin(), body.end());
        policy()->onResponseCallback(r);
    }

    std::vector<HttpRequest> sent_;
};

TEST_F(PolicyWindowTest, WhileOfflineItAsksAgainAfterAGrowingPauseUntilClosed) {
    launch();
    Node* w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->getChildByName("video_loading"));
    EXPECT_EQ(sent_.size(), 1u) << "asked at once";
    wait(2);
    EXPECT_EQ(sent_.size(), 1u) << "not again while the first is on its way";

    // Every request fails as soon as it is sent, as offline.
    std::vector<double> askedAt;
    // Counts the requests already failed, so that each one is failed just once. Two hundred steps
    // of 0.1 s make 20 s.
    size_t failed = 0;
    for (int step = 0; step < 200; ++step) {
        for (; failed < sent_.size(); ++failed) {
            askedAt.push_back(Director::getInstance()->getTotalTime());
            HttpResponse r;
            r.tag = sent_[failed].tag;
            r.errorText = "offline";
            sent_[failed].callback(r);
        }
        wait(0.1);
    }
    // Asked at about 0, 0.5, 1.5, 3.5, 7.5 and 15.5 s. As the pause after that must be longer than
    // 8 s, a seventh request falls beyond the 20 s.
    ASSERT_EQ(askedAt.size(), 6u) << "0.5, 1, 2, 4 and 8 s apart in 20 s, not forty times";
    for (size_t i = 2; i < askedAt.size(); ++i)
        EXPECT_GT(askedAt[i] - askedAt[i - 1], askedAt[i - 1] - askedAt[i - 2]) << "the pause grows";
    EXPECT_FALSE(w->getChildByName("video_loading")) << "the spinner gave way";
    auto* said = dynamic_cast<Label*>(w->getChildByName("no_connection"));
    ASSERT_TRUE(said) << "the window says it has no connection";
    EXPECT_EQ(said->getString(), "No internet connection right now. Please try again later.");

    tapNode(named(w, "close"));  // close works while waiting
    EXPECT_FALSE(window());
    // Counted after the close, so only a retry outliving the window could raise the number during
    // the minute that follows.
    size_t atClose = sent_.size();
    wait(60);
    EXPECT_EQ(sent_.size(), atClose) << "the retry died with the window";
}

TEST_F(PolicyWindowTest, OfflineItSaysSoAfterAFewTriesAndShowsTheTextWhenItComes) {
    launch();
    Node* w = openWindow();
    // Each round fails the newest request. The spinner must still be there before each failure,
    // the last one included; the five seconds outlast the early pauses of 0.5, 1, 2 and 4 s, so
    // the next round finds a new request in sent_.back().
    for (int tries = 0; tries < YinSiZhengCeManager::kOutOfReachAfter; ++tries) {
        EXPECT_TRUE(w->getChildByName("video_loading")) << "waiting, try " << tries;
        EXPECT_FALSE(w->getChildByName("no_connection"));
        ASSERT_FALSE(sent_.empty());
        HttpResponse r;
        r.tag = sent_.back().tag;
        r.errorText = "offline";
        sent_.back().callback(r);
        wait(5);
    }
    EXPECT_FALSE(w->getChildByName("video_loading"));
    EXPECT_TRUE(w->getChildByName("no_connection"));
    // This answer is not tied to a request in sent_; the manager keeps its text and the window
    // finds it at its next look, within the half second.
    answer("<p>Hello</p>");
    wait(0.5);
    EXPECT_FALSE(w->getChildByName("no_connection")) << "the text takes the line's place";
    EXPECT_TRUE(w->getChildByName("scroll_view"));
}

TEST_F(PolicyWindowTest, TheTextArrivingWhileWaitingReplacesTheSpinner) {
    launch();
    Node* w = openWindow();
    // The window is not told of the answer: it looks for the text from time to time. Right after
    // answer() the spinner is therefore still up, and the swap comes within half a second.
    answer("<p>Hello</p><p>World</p>");
    EXPECT_TRUE(w->getChildByName("video_loading")) << "until the next look";
    wait(0.5);
    EXPECT_FALSE(w->getChildByName("video_loading"));
    ASSERT_TRUE(w->getChildByName("scroll_view"));
    EXPECT_EQ(static_cast<Label*>(named(w, "info"))->getString(), "Hello\nWorld\n");
    size_t asked = sent_.size();
    wait(2);
    EXPECT_EQ(sent_.size(), asked) << "no more requests once the text is there";
}

TEST_F(PolicyWindowTest, TheCloseLayerClearsTheLeftInsetAndTheFillerCoversIt) {
    const struct {
        Size win;
        float inset;
    } cases[] = {{{1280, 720}, 0}, {{2400, 1080}, 88.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.inset));
        launch(c.win, c.inset);
        Node* w = openWindow();
        ASSERT_TRUE(w);
        // The layout takes the inset without its fraction: 88.6 gives 88. With inset 0 the filler
        // has width 0 and the close layer stays at x 0.
        float cut = std::trunc(c.inset);
        Node* closeLayer = named(w, "tiao")->getParent();
        EXPECT_FLOAT_EQ(closeLayer->getPositionX(), cut) << "loaded at x 0, moved by the whole inset";
        Rect filler = w->getChildByName("hei")->getWorldBoundingBox();
        EXPECT_FLOAT_EQ(filler.size.width, cut);
        EXPECT_FLOAT_EQ(filler.origin.x, 0);
        EXPECT_FLOAT_EQ(filler.size.height, c.win.height);
        EXPECT_GE(named(w, "close")->getWorldBoundingBox().origin.x, cut) << "the close button clears the cut-out";
        w->removeFromParent();
        restartProcess();
    }
}

TEST_F(PolicyWindowTest, TheTextScrollsFromItsBeginningBelowTheBar) {
    launch(Size(1280, 720));
    policy()->setYinSiNeiRong(longText());
    Node* w = openWindow();
    EXPECT_FALSE(w->getChildByName("video_loading"));
    EXPECT_TRUE(sent_.empty()) << "nothing to ask for";
    auto* scroll = dynamic_cast<ScrollView*>(w->getChildByName("scroll_view"));
    ASSERT_TRUE(scroll);
    float bar = std::trunc(named(w, "tiao")->getWorldBoundingBox().size.height);
    EXPECT_FLOAT_EQ(scroll->getViewSize().height, 720 - bar);
    EXPECT_FLOAT_EQ(scroll->getViewSize().width, 1280);
    // The text is taller than the view and y runs upwards, so the smallest offset shows the
    // beginning and the largest the end.
    EXPECT_EQ(scroll->getContentOffset(), scroll->minContainerOffset());

    Rect info = named(w, "info")->getWorldBoundingBox();
    float top = info.origin.y + info.size.height;
    EXPECT_LE(top, 720 - bar);
    EXPECT_GT(top, 720 - bar - 50) << "the first line is right under the bar";

    Vec2 before = scroll->getContentOffset();
    // A drag from y 200 to 400 in steps of 20, with a frame before each step. The text has to
    // follow by more than half of those 200 units; the exact distance is left open.
    Director::getInstance()->getEventDispatcher()->touchBegan(0, {640, 200});
    for (int y = 220; y <= 400; y += 20) {
        frames(1);
        Director::getInstance()->getEventDispatcher()->touchMoved(0, {640, static_cast<float>(y)});
    }
    Director::getInstance()->getEventDispatcher()->touchEnded(0, {640, 400});
    EXPECT_GT(scroll->getContentOffset().y, before.y + 100) << "the finger pulls the text up";
    EXPECT_TRUE(window()) << "scrolling closes nothing";
}

// Far longer than one label's largest picture (16384 px): shown in pieces,
// whole, and only the pieces near the view are drawn.
TEST_F(PolicyWindowTest, ALongPolicyIsShownWholeAndScrollsToItsEnd) {
    launch(Size(1280, 720));
    std::string text;
    for (int i = 1; i <= 2500; ++i) text += "Line " + std::to_string(i) + " of our promise to look after you.\n";
    policy()->setYinSiNeiRong(text);
    Node* w = openWindow();
    auto* scroll = dynamic_cast<ScrollView*>(w->getChildByName("scroll_view"));
    ASSERT_TRUE(scroll);

    std::vector<Label*> pieces;
    // Returning false keeps the search going through the whole tree, so every node whose name
    // starts with info is gathered. The order of the visit is taken as the order of the text,
    // which the comparison below depends on.
    w->findDescendant([&](Node* n) {
        if (n->getName().rfind("info", 0) == 0) pieces.push_back(static_cast<Label*>(n));
        return false;
    });
    ASSERT_GT(pieces.size(), 1u);
    std::string shown;
    for (Label* piece : pieces) {
        EXPECT_LT(piece->getContentSize().height, 16384) << piece->getName();
        shown += piece->getString();
        // A piece may or may not keep the line end at its cut; one is added where it is missing,
        // so the joined text compares equal either way.
        if (shown.back() != '\n') shown += '\n';
    }
    EXPECT_EQ(shown, text) << "every line, in order";

    // Which pieces are drawn is settled during a frame, so one has to run before each look at
    // isVisible().
    frames(1);
    Label* last = pieces.back();
    EXPECT_FALSE(last->isVisible()) << "far below the view: not drawn";
    scroll->setContentOffset(scroll->maxContainerOffset(), false);
    frames(1);
    EXPECT_TRUE(last->isVisible());
    EXPECT_FALSE(pieces.front()->isVisible()) << "far above the view now";
    EXPECT_NE(last->getString().find("Line 2500 of"), std::string::npos);
    Rect end = last->getWorldBoundingBox();
    EXPECT_GE(end.origin.y, 0) << "the last line scrolls into the view";
    EXPECT_LE(end.origin.y, 720);
}

TEST_F(PolicyWindowTest, TheTitleButtonShowsTheCurrentLanguagesPictureAndOpensTheWindow) {
    launch();
    // Languages are numbered from 1 and a picture's tag is its language number. The button is made
    // anew for each language, after the language is set, and just one picture may be visible.
    for (int language = 1; language <= languageCount(); ++language) {
        LanguageManager::getInstance()->setCurrentLanguage(language);
        RefPtr<Node> button = YinSiZhengCeView::create();
        Node* pictures = named(button.get(), "yinsizhengce");
        ASSERT_TRUE(pictures);
        std::vector<int> shown;
        for (const auto& p : pictures->getChildren())
            if (p->isVisible()) shown.push_back(p->getTag());
        EXPECT_EQ(shown, std::vector<int>{language});
        auto* picture = dynamic_cast<Sprite*>(pictures->getChildByTag(language));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->getFile(),
                  std::string("yinsizhengce/yinsizhengce_") + languageInfo(language)->fileWord + ".png");
    }

    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_YINGYU);
    RefPtr<Node> button = YinSiZhengCeView::create();
    Director::getInstance()->getRunningScene()->addChild(button.get());
    // Cleared before both presses, so the count of one at the end covers the abandoned press and
    // the completed tap together.
    AudioEngine::getInstance()->clearHistory();
    Vec2 on = named(button.get(), "yinsizhengce")->getChildByTag(LANGUAGE_YINGYU)->getWorldBoundingBox().center();
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->touchBegan(0, on);
    events->touchEnded(0, {5, 5});
    EXPECT_FALSE(window()) << "released away from the button";

    tap(on);
    EXPECT_TRUE(window());
    int doudou = 0;
    for (const auto& e : AudioEngine::getInstance()->history()) doudou += e.file == "doudou.mp3";
    EXPECT_EQ(doudou, 1);
}

}  // namespace

TEST_F(PolicyWindowTest, TheConsentLinkOpensTheWindowAndTheDialogAnswersAfterItCloses) {
    AppDelegate::launchGame();  // first launch: the consent dialog
    Node* scene = Director::getInstance()->getRunningScene();
    wait(0.6);
    tapNode(named(scene, "yinsi_lianjie"));
    Node* w = window();
    ASSERT_TRUE(w);
    // The window lies over the dialog, so this tap on the agree button is swallowed and the flag
    // stays unset. The same tap works once the window is closed, which shows that the dialog is
    // still there underneath.
    tapNode(named(scene, "agree"));
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("yinsi_agree", false)) << "the window takes every touch";
    tapNode(named(w, "close"));
    EXPECT_FALSE(window());
    tapNode(named(scene, "agree"));
    wait(1);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("yinsi_agree", false));
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_LOGO);
}
