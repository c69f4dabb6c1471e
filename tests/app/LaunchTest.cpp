/*
 * Launches the game inside the test process and follows it from the consent dialog through the
 * splash and logo to the title. The tests drive it as a player would: they let game time pass, tap
 * nodes found by path and then read the layers, the current scene, the stored consent and the
 * recorded host calls. Consent lives in UserDefault and has to survive restartProcess(), which is
 * how a second launch is played. Waits matter, because the dialog takes taps only once it has
 * popped in and the scene changes only after it has closed.
 */
#include <gtest/gtest.h>

#include "app/ButtonLayer.h"
#include "app/Layers.h"
#include "app/LogoView.h"
#include "app/ScreenManager.h"
#include "engine/driver/NodePath.h"
#include "engine/events/EventDispatcher.h"
#include "engine/storage/UserDefault.h"
#include "game/AppDelegate.h"
#include "privacy/YinSiView.h"
#include "support/GameFixture.h"

using namespace eng;

class Launch : public GameTest {
protected:
    // A path that leads nowhere is recorded as a failure with the resolver's message, and null is
    // returned; the test itself runs on.
    Node* find(const std::string& path) {
        std::string error;
        Node* n = resolveNodePath(Director::getInstance()->getRunningScene(), path, error);
        if (!n) ADD_FAILURE() << error;
        return n;
    }
    // Null when the main layer shows some other view, so it also answers whether the dialog is up.
    YinSiView* consent() { return dynamic_cast<YinSiView*>(MainLayer::getInstance()->getUINode()); }
};

TEST_F(Launch, TheLayerStackInItsOrder) {
    AppDelegate::launchGame();
    Scene* root = Director::getInstance()->getRunningScene();
    ASSERT_TRUE(root);
    const auto& kids = root->getChildren();
    // Fatal, because the lines below index up to kids[6].
    ASSERT_GE(kids.size(), 7u);
    EXPECT_EQ(kids[0].get(), MainLayer::getInstance());
    // The sparkles float over the scene, beneath the bar, the popups and every dialog;
    // the consent dialog before the first scene has none over it.
    EXPECT_EQ(kids[1]->getName(), "ambient_sparkles");
    EXPECT_FALSE(kids[1]->isVisible()) << "no sparkles over the consent dialog";
    EXPECT_EQ(kids[2].get(), ButtonLayer::getInstance());
    EXPECT_EQ(kids[3].get(), UiLayer::getInstance());
    EXPECT_EQ(kids[4].get(), XinShouLayer::getInstance());
    EXPECT_EQ(kids[5].get(), EffectLayer::getInstance());
    EXPECT_EQ(kids[6]->getName(), "banner_bg");
    EXPECT_FALSE(kids[6]->isVisible());
    ScreenManager::getInstance()->changeScene(SCENE_LOGO, false);
    EXPECT_TRUE(kids[1]->isVisible()) << "the scenes have their sparkles";
}

TEST_F(Launch, FirstLaunchAsksForConsentAndEntersNoScene) {
    AppDelegate::launchGame();
    ASSERT_TRUE(consent());
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), 0);
    EXPECT_EQ(hostCallCount("showSplash"), 0u);
    EXPECT_FALSE(ButtonLayer::getInstance()->isVisible());
    EXPECT_TRUE(find("grayLayer"));
}

TEST_F(Launch, TapsDuringThePopInDoNothingThenAgreeIsStoredAtOnce) {
    AppDelegate::launchGame();
    tapNode(find("di/agree"));
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("yinsi_agree", false)) << "still popping in";
    wait(0.5);
    ASSERT_TRUE(consent()->isReady());
    tapNode(find("di/agree"));
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("yinsi_agree", false));
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), 0) << "the closing animation runs first";
    wait(0.75);
    EXPECT_EQ(hostCallCount("showSplash"), 1u);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_LOGO);
    EXPECT_TRUE(dynamic_cast<LogoView*>(MainLayer::getInstance()->getUINode()));

    // The next launch goes straight to the splash and the logo, without the loading screen.
    restartProcess();
    // Forget the first launch's calls, so the single showSplash below belongs to the second.
    hostCalls_->clear();
    AppDelegate::launchGame();
    EXPECT_EQ(hostCallCount("showSplash"), 1u);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_LOGO);
    EXPECT_TRUE(dynamic_cast<LogoView*>(MainLayer::getInstance()->getUINode()));
}

TEST_F(Launch, AgreeAnswersOnceAndLaterTapsDuringTheCloseAreIgnored) {
    AppDelegate::launchGame();
    wait(0.5);
    tapNode(find("di/agree"));
    wait(0.1);
    Node* board = find("di");
    // Six taps in the middle of the closing animation, on both buttons: a late "disagree" must not
    // reach the host, and a late "agree" must not restart the close.
    for (int tap = 0; tap < 3; ++tap) {
        tapNode(find("di/agree"));
        tapNode(find("di/disagree"));
    }
    EXPECT_EQ(hostCallCount("onExit"), 0u);
    // The six taps are reckoned at one frame each, 6 / 60 = 0.1 s, which leaves 0.3 s to wait.
    // With the 0.1 s before them, the board is measured about 0.5 s after the first tap, when its
    // scale should be down to 0.
    wait(0.4 - 6.0 / 60);
    EXPECT_NEAR(board->getScaleX(), 0, 0.01) << "closed on time, not started again";
    wait(0.35);
    EXPECT_EQ(hostCallCount("showSplash"), 1u);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_LOGO);
}

TEST_F(Launch, DisagreeAsksTheHostToExitAndStoresNothing) {
    AppDelegate::launchGame();
    wait(0.5);
    tapNode(find("di/disagree"));
    EXPECT_EQ(hostCallCount("onExit"), 1u);
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("yinsi_agree", false));
    restartProcess();
    AppDelegate::launchGame();
    EXPECT_TRUE(consent()) << "asked again on the next launch";
}

TEST_F(Launch, TheDragBlockerSwallowsTouchesOnlyWhileACopyIsCarried) {
    AppDelegate::launchGame();
    wait(0.5);
    auto copy = Node::create();
    // The name is what counts: a plain node called "drop_view" on the effect layer is enough to
    // turn the blocker on, and taking it away turns it off.
    EffectLayer::getInstance()->addChild(copy.get(), 0, "drop_view");
    tapNode(find("di/disagree"));
    EXPECT_EQ(hostCallCount("onExit"), 0u) << "the second finger is swallowed";
    copy->removeFromParent();
    tapNode(find("di/disagree"));
    EXPECT_EQ(hostCallCount("onExit"), 1u);
}

TEST_F(Launch, BackKeyOpensOneExitDialogEvenOverTheConsent) {
    // A bare node stands for the dialog; the name looked for below is given by the game, not by
    // this factory.
    setExitDialogFactory([] { return Node::create(); });
    AppDelegate::launchGame();
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    // The second press finds the first dialog still open and must not add another.
    for (int i = 0; i < 2; ++i) {
        events->keyPressed(KeyCode::Back);
        events->keyReleased(KeyCode::Back);
    }
    int dialogs = 0;
    for (const auto& c : Director::getInstance()->getRunningScene()->getChildren())
        dialogs += c->getName() == "tuichu_view";
    EXPECT_EQ(dialogs, 1);
    // The factory is not part of the fixture, so the test takes it back itself.
    setExitDialogFactory(nullptr);
}

TEST_F(Launch, LogoLeadsToTheTitleBehindTheLoadingScreen) {
    // Consent is stored beforehand, so the launch skips the dialog and starts at the logo.
    UserDefault::getInstance()->setBoolForKey("yinsi_agree", true);
    AppDelegate::launchGame();
    EXPECT_EQ(hostCallCount("onAllInit"), 1u);
    wait(0.5);
    // The scene number has already changed while the loading screen still covers the view.
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_HOME);
    int loading = 0;
    for (const auto& c : EffectLayer::getInstance()->getChildren())
        loading += std::string(c->typeName()) == "LoadingView";
    EXPECT_EQ(loading, 1);
    wait(3.0);
    loading = 0;
    for (const auto& c : EffectLayer::getInstance()->getChildren())
        loading += std::string(c->typeName()) == "LoadingView";
    EXPECT_EQ(loading, 0) << "gone 3 s after the change";
}
