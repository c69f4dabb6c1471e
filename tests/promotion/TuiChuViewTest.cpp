// The exit dialog the back key opens.

#include <gtest/gtest.h>

#include <string>

#include "app/Layers.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "promotion/MoreGamesPanel.h"
#include "promotion/PromotionFixture.h"
#include "promotion/TuiChuView.h"
#include "host/SDKManager.h"
#include "privacy/JiaZhangView.h"

using namespace eng;

namespace {

// Drives the exit dialog as a player would, with the back key and taps, and checks its app slots,
// its spinners, the banner and the grown-ups' gate over it. The helpers look the dialog up by name
// in the running scene each time, so they follow it as it opens and closes. A typical test
// launches, answers the app list, opens the dialog and then alternates waiting with answering
// icons. The spinner and slot counts need an open dialog, as they use it without a null check.
class ExitDialog : public PromotionTest {
protected:
    TuiChuView* dialog() const {
        return dynamic_cast<TuiChuView*>(Director::getInstance()->getRunningScene()->getChildByName("tuichu_view"));
    }
    // Gives null when the back key opened something else or nothing, which tests use as their
    // check.
    TuiChuView* openDialog() {
        key(KeyCode::Back);
        return dialog();
    }
    int spinners() const {
        Node* loading = dialog()->getUINode()->getChildByName("loading_node");
        // -1 tells a missing spinner node apart from one with no spinners left.
        return loading ? static_cast<int>(loading->getChildren().size()) : -1;
    }
    int shownSlots() const {
        int n = 0;
        // Unfilled slots stay in the list but are hidden, so visibility is what gets counted.
        for (Node* slot : dialog()->getSlots()) n += slot->isVisible();
        return n;
    }
};

}  // namespace

TEST_F(ExitDialog, FillsOneSlotPerAppAndKeepsTheSpinnerWhereThereIsNone) {
    // Three slots are the limit: 7 apps still show 3, and 2 apps leave one slot with its spinner.
    const struct {
        int apps;
        int shown;
    } cases[] = {{2, 2}, {3, 3}, {7, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apps);
        // Each case starts from a clean run, so the list of the case before cannot fill the slots.
        apps()->resetRun();
        launch();
        answerList("http_tuichu_app", names("exit", c.apps));
        ASSERT_NE(openDialog(), nullptr);
        // The list is already here, yet all three spinners turn until the icons come.
        EXPECT_EQ(spinners(), 3);
        // Waiting and answering alternate, so icons asked for on later frames are answered too.
        for (int round = 0; round < 4; ++round) {
            wait(0.2);
            answerIcons();
        }
        wait(0.3);
        EXPECT_EQ(shownSlots(), c.shown);
        EXPECT_EQ(spinners(), 3 - c.shown);
        std::vector<Node*> slots = dialog()->getSlots();
        for (int i = 0; i < c.shown; ++i) {
            Node* slot = slots[static_cast<size_t>(i)];
            // Only the prefix is checked, because which of the 7 apps get a slot is left open.
            EXPECT_EQ(slot->getName().rfind("exit", 0), 0u) << slot->getName();
            EXPECT_EQ(dynamic_cast<Label*>(slot->getChildByName("name"))->getString(), slot->getName());
        }
        if (c.shown < 3) {
            // A spinner carries the tag of the slot it stands for, which is how the one left over
            // is identified.
            EXPECT_NE(dialog()->getUINode()->getChildByName("loading_node")->getChildByTag(slots[2]->getTag()), nullptr)
                << "the third slot keeps its spinner";
        }
    }
}

TEST_F(ExitDialog, WaitsWithSpinnersWhileTheListIsAwayAndFillsWhenItComes) {
    launch();
    ASSERT_NE(openDialog(), nullptr);
    wait(1);
    EXPECT_EQ(shownSlots(), 0);
    EXPECT_EQ(spinners(), 3);
    // The list comes while the dialog is open, which must fill itself without being reopened.
    answerList("http_tuichu_app", names("late", 3));
    for (int round = 0; round < 4; ++round) {
        wait(0.2);
        answerIcons();
    }
    wait(0.3);
    EXPECT_EQ(shownSlots(), 3);
    EXPECT_EQ(spinners(), 0);
}

TEST_F(ExitDialog, BackOpensItOverEveryScreenOnlyOnce) {
    const CURRENTSCENE scenes[] = {SCENE_LOGO,   SCENE_HOME,       SCENE_JUQING, SCENE_DATING,
                                   SCENE_ERHUAN, SCENE_XIONGZHEN,  SCENE_DABAO,  SCENE_JIAOHUO};
    launch();
    for (CURRENTSCENE scene : scenes) {
        SCOPED_TRACE(scene);
        ScreenManager::getInstance()->changeScene(scene, false);
        wait(0.1);
        key(KeyCode::Back);
        // The second press comes with the dialog already open and must not stack another one.
        key(KeyCode::Back);
        EXPECT_EQ(countNamed("tuichu_view"), 1);
        tapNode(find("tuichu_view/close"));
        wait(0.6);
        EXPECT_EQ(countNamed("tuichu_view"), 0);
    }
}

TEST_F(ExitDialog, BackOpensItOverTheConsentDialogAndItsButtonsWork) {
    launch(false);
    wait(0.6);
    // The button is looked up before the dialog covers it, and the same node is tapped both under
    // the dialog and after it has gone.
    Node* agree = find("di/agree");
    ASSERT_NE(openDialog(), nullptr);
    key(KeyCode::Back);
    EXPECT_EQ(countNamed("tuichu_view"), 1);
    wait(0.6);
    tapNode(agree);
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("yinsi_agree", false))
        << "the dialog takes every touch before the consent below";
    tapNode(find("tuichu_view/tuichu"));
    EXPECT_EQ(hostCallCount("onExit"), 1u);
    // The exit button reports to the host but leaves the dialog open, so it still has to be
    // closed.
    tapNode(find("tuichu_view/close"));
    wait(0.6);
    EXPECT_EQ(countNamed("tuichu_view"), 0);
    tapNode(agree);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("yinsi_agree", false)) << "the consent works again";
}

TEST_F(ExitDialog, CloseDuringTheSlideInStillCloses) {
    launch();
    ASSERT_NE(openDialog(), nullptr);
    frames(6);  // well inside the 0.5 s slide
    tapNode(find("tuichu_view/close"));
    // Either outcome is fine: the dialog is already gone, or it is still sliding out with its
    // touches off.
    EXPECT_FALSE(dialog() && dialog()->isTouchEnabled());
    tapNode(find("tuichu_view/tuichu"));
    EXPECT_EQ(hostCallCount("onExit"), 0u) << "closing, it takes no more taps";
    wait(0.6);
    EXPECT_EQ(countNamed("tuichu_view"), 0);
    // Nothing may linger under this other name either.
    EXPECT_EQ(countNamed("removed_tuichu_view"), 0);
}

TEST_F(ExitDialog, ASlotOrItsPlayButtonOpensItsStorePage) {
    launch();
    answerList("http_tuichu_app", {"solo"});
    ASSERT_NE(openDialog(), nullptr);
    wait(0.2);
    answerIcons();
    wait(0.5);
    Node* slot = dialog()->getSlots()[0];
    ASSERT_EQ(slot->getName(), "solo");
    tapNode(slot);
    tapNode(slot->getChildByName("wan"));
    // One call from the slot and one from its play button; a button tap that also reached the slot
    // would make it 3.
    EXPECT_EQ(hostCallCount("onApp market://details?id=com.test.solo"), 2u);
    tapNode(dialog()->getSlots()[1]);  // hidden, not filled: nothing
    EXPECT_EQ(hostCallCount("onApp market://details?id=com.test.solo"), 2u);
}

TEST_F(ExitDialog, TheGrownUpsGateOverItAnswersBeforeIt) {
    useParentalGate();
    launch();
    answerList("http_tuichu_app", {"solo"});
    ASSERT_NE(openDialog(), nullptr);
    wait(0.2);
    answerIcons();
    wait(0.5);
    tapNode(dialog()->getSlots()[0]);
    auto* gate = dynamic_cast<JiaZhangView*>(Director::getInstance()->getRunningScene()->getChildByName("jiazhang_view"));
    ASSERT_NE(gate, nullptr);
    // Types the answer digit by digit, so 12 would tap key1 and then key2. The last digit is
    // enough, with no confirming tap.
    for (char digit : std::to_string(gate->getAnswer())) tapNode(find(std::string("jiazhang_view/key") + digit));
    EXPECT_EQ(hostCallCount("onApp market://details?id=com.test.solo"), 1u) << "the gate takes the taps, not the dialog";
    EXPECT_EQ(countNamed("jiazhang_view"), 0);
    EXPECT_NE(dialog(), nullptr);
    // Takes the gate off again, so that links go straight out afterwards.
    setLinkGate(nullptr);
}

TEST_F(ExitDialog, BackClosesTheGrownUpsGateFirstAndOpensNothing) {
    useParentalGate();
    launch();
    answerList("http_tuichu_app", {"solo"});
    // Asks for the link directly, so the gate stands over the plain screen with no exit dialog
    // below.
    SDKManager::getInstance()->onApp("market://details?id=com.test.solo");
    ASSERT_EQ(countNamed("jiazhang_view"), 1);
    key(KeyCode::Back);
    EXPECT_EQ(countNamed("jiazhang_view"), 0) << "back closes the gate";
    EXPECT_EQ(dialog(), nullptr) << "and nothing opens under it";
    // Closing the gate with back drops the link instead of following it.
    EXPECT_EQ(hostCallCount("onApp market://details?id=com.test.solo"), 0u);
    ASSERT_NE(openDialog(), nullptr) << "the next back does what it does on the screen";

    // Over the exit dialog the gate goes and the dialog stays.
    wait(0.2);
    answerIcons();
    wait(0.5);
    tapNode(dialog()->getSlots()[0]);
    ASSERT_EQ(countNamed("jiazhang_view"), 1);
    key(KeyCode::Back);
    EXPECT_EQ(countNamed("jiazhang_view"), 0);
    EXPECT_NE(dialog(), nullptr);
    EXPECT_EQ(hostCallCount("onApp market://details?id=com.test.solo"), 0u);
    setLinkGate(nullptr);
}

TEST_F(ExitDialog, ClosingItBringsTheBannerBackWhereTheScreenHasOne) {
    const struct {
        CURRENTSCENE scene;
        size_t shown;
    } cases[] = {{SCENE_HOME, 0}, {SCENE_DATING, 1}, {SCENE_JIAOHUO, 1}};
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ScreenManager::getInstance()->changeScene(c.scene, false);
        wait(0.1);
        // Changing the screen can call the host too, so the counts are taken after it and only the
        // difference is checked.
        size_t hidden = hostCallCount("hideBanner"), shown = hostCallCount("showBanner");
        ASSERT_NE(openDialog(), nullptr);
        // Opening hides the banner on every screen here, even on the home screen, where closing
        // does not bring it back.
        EXPECT_EQ(hostCallCount("hideBanner"), hidden + 1);
        tapNode(find("tuichu_view/close"));
        wait(0.6);
        EXPECT_EQ(hostCallCount("showBanner"), shown + c.shown);
    }
}

TEST_F(ExitDialog, TheMoreGamesPanelOverItLeavesTheBannerToTheDialog) {
    launch();
    ScreenManager::getInstance()->changeScene(SCENE_DATING, false);
    wait(0.1);
    ASSERT_NE(openDialog(), nullptr);
    wait(0.6);
    // Counted with the dialog open, so a banner call made when the upper panel closes would show
    // up.
    size_t shown = hostCallCount("showBanner");
    tapNode(find("tuichu_view/more_apps"));
    ASSERT_EQ(countNamed("app_view"), 1);
    wait(0.6);
    tapNode(find("app_view/close_bar/close"));
    wait(1);
    EXPECT_EQ(countNamed("app_view"), 0);
    EXPECT_EQ(hostCallCount("showBanner"), shown) << "the exit dialog is still open";
    tapNode(find("tuichu_view/close"));
    wait(0.6);
    // The banner returns exactly once, when the last of the two panels has closed.
    EXPECT_EQ(hostCallCount("showBanner"), shown + 1);
}
