/*
 * Drives a necklace workshop with simulated drags and timed waits, and reads the result from its
 * nodes, its step number and the sounds and lines it logs. A test reaches its step either by
 * playTo(), which plays through the earlier steps, or by open() followed by chooseAndEnter(),
 * which skips them. From there it picks up a tool, aims its working point and lets go, in that
 * order, since aiming needs a tool in the hand. The fixture's `stone`, `shape` and `chain` are the
 * choices made on the way, so expected pictures and tags are derived from them. Waits within a
 * test add up.
 */
#include <gtest/gtest.h>

#include "app/Layers.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ProgressBar.h"
#include "kit/DropWorkingPoint.h"
#include "kit/lists/Lists.h"
#include "kit/pickers/Pickers.h"
#include "state/SoundManager.h"
#include "story/QueDingView.h"
#include "workshops/XiangLianStage.h"

using namespace eng;

namespace {

// Adds readers for the progress bar, the sounds and the chains to the stage, and the laser strokes
// several tests share.
class XiangLian : public XiangLianStage {
protected:
    // The cast is unchecked, so this is only for layouts where jindu/bar really is a ProgressBar.
    float barPercent() const { return static_cast<ProgressBar*>(at("jindu/bar"))->getPercentage(); }
    // Each comparison adds 0 or 1, so this counts the exact file name, repeats included.
    int timesPlayed(const std::string& file) const {
        int n = 0;
        for (const std::string& f : effectsPlayed()) n += f == file;
        return n;
    }
    // Asks the sound manager which loops are running now, unlike timesPlayed(), which counts what
    // has been started; a stopped loop must be gone from here.
    bool looping(const std::string& file) const {
        for (const LOOPEFFECT& loop : SoundManager::getInstance()->getLoopEffects())
            if (loop.name == file) return true;
        return false;
    }
    // A chain's tag is the number chosen for it, so chainTagged(chain) is the one the player
    // picked.
    Node* chainTagged(int tag) const { return at("xianglian/xianglian")->getChildByTag(tag); }
    // Moves over the stone (or, with `miss`, beside it) with the laser held.
    void cutMoves(int n, bool miss = false) {
        // The laser must already be in the hand. Moves alternate 10 left and 10 right of the
        // target point; with `miss` that point is 60 past the stone's right edge, so the moves
        // land 50 and 70 outside it and none touches the stone.
        Rect stoneBox = at("yuanshi/yuanshi")->getWorldBoundingBox();
        Vec2 point = miss ? Vec2(stoneBox.maxX() + 60, stoneBox.midY()) : stoneBox.center();
        for (int i = 0; i < n; ++i) aim(point + Vec2(i % 2 ? 10.0f : -10.0f, 0), kLaser);
    }
};

TEST_F(XiangLian, OpensWithEverythingWaitingAndTheStonePickerAfterADelay) {
    open();
    for (const auto& tool : at("tool")->getChildren()) EXPECT_FALSE(tool->isVisible()) << tool->getName();
    EXPECT_EQ(at("yuanshi/yuanshi")->getOpacity(), 1) << "an empty place a stone can still be dropped on";
    EXPECT_EQ(at("yuanshi/xingzhuang")->getOpacity(), 1);
    EXPECT_FALSE(at("yuanshi/yuanshi_yingzi")->isVisible());
    EXPECT_FALSE(at("jindu")->isVisible());
    EXPECT_FALSE(at("xianglian")->isVisible());
    for (const auto& chain : at("xianglian/xianglian")->getChildren()) {
        EXPECT_FALSE(chain->isVisible());
        for (const auto& slot : chain->getChildren()) EXPECT_EQ(slot->getOpacity(), 1);
    }

    // Checks both sides of the delay: 0.05 s before it the step is still 0, and 0.1 s later, 0.05
    // s past it, the picker is up.
    wait(XiangLianView::kFirstStepDelay - 0.05);
    EXPECT_EQ(view->getStep(), 0);
    wait(0.1);
    EXPECT_EQ(view->getStep(), XIANGLIAN_PICK_STONE);
    EXPECT_TRUE(panel<XiangLianYuanShiView>());
}

TEST_F(XiangLian, TheStoneBetweenTheClampsClosesThemOnItAndBringsTheHammer) {
    ASSERT_NO_FATAL_FAILURE(playTo(XIANGLIAN_CLAMP));
    EXPECT_EQ(view->getChoice("stone"), stone);
    // The picture's number is the stone chosen: the stage's default 2 gives ygt_shi2.png.
    EXPECT_EQ(static_cast<Sprite*>(at("yuanshi/yuanshi"))->getFile(), "ygt_1/sy/ygt_shi2.png");
    EXPECT_TRUE(played("ygt_1/jiaziyidong.mp3"));
    // The jaws need time to slide; their end positions and the next step are checked only after
    // it.
    wait(0.65);
    EXPECT_FLOAT_EQ(at("yuanshi/jia_zuo")->getPositionX(), XiangLianView::kLeftJawX);
    EXPECT_FLOAT_EQ(at("yuanshi/jia_you")->getPositionX(), XiangLianView::kRightJawX);
    EXPECT_EQ(at("yuanshi/jia_zuo")->getChildren().front()->getLocalZOrder(), -1)
        << "the jaw's first piece goes behind";
    EXPECT_EQ(view->getStep(), XIANGLIAN_HAMMER);
    EXPECT_TRUE(at("tool/chuizi")->isVisible());
}

// Entering the stone's box is what triggers the blow, not the release, so the step is checked
// after every single move.
TEST_F(XiangLian, TheHammerActsTheMomentItsWorkingPointEntersTheStone) {
    ASSERT_NO_FATAL_FAILURE(playTo(XIANGLIAN_HAMMER));
    wait(0.6);
    ASSERT_TRUE(pick("tool/chuizi"));
    Rect stoneBox = at("yuanshi/yuanshi")->getWorldBoundingBox();
    Vec2 from = dropWorkingPoint(finger, carried(), kHammer), to = stoneBox.center();
    bool entered = false;
    // Walks the working point to the stone's centre in twentieths of the way and stops at the
    // first point inside the box. The twentieth point is the centre itself, so the walk cannot end
    // short of the stone.
    for (int i = 1; i <= 20 && !entered; ++i) {
        Vec2 point = from + (to - from) * (i / 20.0f);
        aim(point, kHammer);
        entered = stoneBox.containsPoint(point);
        EXPECT_EQ(view->getStep(), entered ? XIANGLIAN_HAMMERING : XIANGLIAN_HAMMER) << "move " << i;
    }
    ASSERT_TRUE(entered);
    EXPECT_EQ(at("tool/chuizi")->getOpacity(), 0) << "used up before the finger is lifted";
    // Fetched before the release, because the picture is followed after it has left the hand.
    Node* image = carried();
    EXPECT_FALSE(image->isVisible());
    float x = image->getPositionX();
    up(finger);
    wait(0.2);
    EXPECT_LT(image->getPositionX(), x - 300) << "the hidden picture is thrown off to the left";

    // Long enough for the whole animation: its three blows are counted by their sounds, and only
    // then may the shape picker's step have begun.
    wait(2.4);
    EXPECT_EQ(view->getStep(), XIANGLIAN_PICK_SHAPE);
    EXPECT_EQ(timesPlayed("ygt_1/chuizi.mp3"), 3);
    EXPECT_FALSE(view->getUINode()->getChildByName("Node_2")) << "no leftover of the hammer animation";
    EXPECT_FALSE(at("yuanshi/yuanshi")->getChildren().front()->isVisible()) << "the crust is knocked off";
}

TEST_F(XiangLian, AHammerDroppedBesideTheStoneFliesBackForAnotherTry) {
    ASSERT_NO_FATAL_FAILURE(playTo(XIANGLIAN_HAMMER));
    wait(0.6);
    // The laser's place on the shelf serves merely as a spot away from the stone.
    carry("tool/chuizi", at("tool/qiegeqi"), kHammer);
    EXPECT_EQ(view->getStep(), XIANGLIAN_HAMMER);
    EXPECT_EQ(at("tool/chuizi")->getOpacity(), 255);
    EXPECT_TRUE(at("tool/chuizi")->isVisible());
    EXPECT_FALSE(carried());
    // The second try proves that the returned hammer can still be picked up and used.
    carry("tool/chuizi", at("yuanshi/yuanshi"), kHammer);
    EXPECT_EQ(view->getStep(), XIANGLIAN_HAMMERING);
}

// Each hit takes 2 from the stone's opacity of 255: 127 hits leave 255 - 254 = 1, and the 128th
// stops at 0. The gem shows the complement, 254 and then 255, and the bar reaches 100 only with
// that last hit.
TEST_F(XiangLian, TheLaserCutsOnThe128thMoveOverTheStoneAndTheBarFillsExactlyThen) {
    open();
    ASSERT_NO_FATAL_FAILURE(chooseAndEnter(XIANGLIAN_CUT));
    EXPECT_EQ(static_cast<Sprite*>(at("yuanshi/xingzhuang"))->getFile(), XiangLianView::gemPicture(stone, shape));
    EXPECT_EQ(barPercent(), 0);
    ASSERT_TRUE(pick("tool/qiegeqi"));
    EXPECT_TRUE(looping("ygt_1/jiguang.mp3"));

    cutMoves(127);
    EXPECT_EQ(at("yuanshi/yuanshi")->getOpacity(), 1);
    EXPECT_EQ(at("yuanshi/yuanshi_yingzi")->getOpacity(), 1) << "the shadow fades with the stone";
    EXPECT_EQ(at("yuanshi/xingzhuang")->getOpacity(), 254);
    EXPECT_LT(barPercent(), 100);
    EXPECT_FALSE(played("wancheng.mp3"));

    cutMoves(1);
    EXPECT_EQ(at("yuanshi/yuanshi")->getOpacity(), 0);
    EXPECT_EQ(at("yuanshi/xingzhuang")->getOpacity(), 255);
    EXPECT_EQ(barPercent(), 100);
    EXPECT_EQ(timesPlayed("wancheng.mp3"), 1);
    // Further moves over the finished stone must not play the completion sound again.
    cutMoves(3);
    EXPECT_EQ(timesPlayed("wancheng.mp3"), 1) << "a cut stone can no longer be hit";
    EXPECT_EQ(view->getStep(), XIANGLIAN_CUT) << "the cut completes on release";

    letGo();
    EXPECT_EQ(view->getStep(), XIANGLIAN_PICK_CHAIN);
    EXPECT_FALSE(looping("ygt_1/jiguang.mp3"));
    EXPECT_EQ(at("tool/qiegeqi")->getOpacity(), 0);
}

// Progress lives in the stone's opacity, not in the drag. 100 hits remove 200 and leave 55, five
// misses remove nothing, 27 hits in a second drag bring the total to 254, and one more in a third
// finishes the cut.
TEST_F(XiangLian, ReleasingTheLaserEarlyKeepsTheProgressForTheNextDrag) {
    open();
    ASSERT_NO_FATAL_FAILURE(chooseAndEnter(XIANGLIAN_CUT));
    ASSERT_TRUE(pick("tool/qiegeqi"));
    // The sparks are a child of the carried picture, so they can be looked up only once the laser
    // is picked.
    Node* sparks = nullptr;
    for (const auto& child : carried()->getChildren())
        if (dynamic_cast<ParticleSystem*>(child.get())) sparks = child.get();
    ASSERT_TRUE(sparks) << "sparks ride on the laser's picture";
    EXPECT_FALSE(sparks->isVisible());
    cutMoves(100);
    EXPECT_TRUE(sparks->isVisible()) << "shown while cutting";
    cutMoves(5, true);
    EXPECT_FALSE(sparks->isVisible()) << "hidden on a move that misses";
    EXPECT_EQ(at("yuanshi/yuanshi")->getOpacity(), 55) << "moves beside the stone cut nothing";
    letGo();
    EXPECT_EQ(view->getStep(), XIANGLIAN_CUT);
    EXPECT_EQ(at("tool/qiegeqi")->getOpacity(), 255) << "not used up";
    EXPECT_NEAR(barPercent(), 200.0f / 255 * 100, 1e-3);

    rub("tool/qiegeqi", at("yuanshi/yuanshi"), kLaser, 27);
    EXPECT_EQ(view->getStep(), XIANGLIAN_CUT) << "released at 99 percent";
    rub("tool/qiegeqi", at("yuanshi/yuanshi"), kLaser, 1);
    EXPECT_EQ(view->getStep(), XIANGLIAN_PICK_CHAIN);
}

// The waits add up to 0.6, 1.1 and 2.1 s after the cut: the bar has shrunk while the stone still
// shows, then stone and chain have changed places, and last the picker opens.
TEST_F(XiangLian, TheChainAppearsUnderTheCurtainAndItsPickerFollows) {
    open();
    ASSERT_NO_FATAL_FAILURE(chooseAndEnter(XIANGLIAN_CUT));
    rub("tool/qiegeqi", at("yuanshi/yuanshi"), kLaser, 128);
    ASSERT_EQ(view->getStep(), XIANGLIAN_PICK_CHAIN);
    wait(0.6);
    EXPECT_FLOAT_EQ(at("jindu")->getScaleX(), 0);
    EXPECT_TRUE(at("yuanshi")->isVisible());
    wait(0.5);
    EXPECT_FALSE(at("yuanshi")->isVisible());
    EXPECT_TRUE(at("xianglian")->isVisible());
    EXPECT_FALSE(panel<XiangLianLianTiaoView>());
    wait(1.0);
    EXPECT_TRUE(panel<XiangLianLianTiaoView>());
}

TEST_F(XiangLian, OnlyTheVisibleChainsPendantTakesTheGem) {
    open();
    ASSERT_NO_FATAL_FAILURE(chooseAndEnter(XIANGLIAN_SET_GEM));
    Node* shown = chainTagged(chain)->getChildByName("zhushi");
    // The chains are tagged 1 and 2, so 3 - chain is always the other one: for chain 1 it is 2.
    Node* hidden = chainTagged(3 - chain)->getChildByName("zhushi");
    ASSERT_FALSE(chainTagged(3 - chain)->isVisible());
    EXPECT_EQ(static_cast<Sprite*>(shown)->getFile(), XiangLianView::gemPicture(stone, shape));
    EXPECT_EQ(shown->getOpacity(), 1) << "the gem waits unseen on its slot";

    // The hidden chain has a slot of its own; dropping the gem there must change neither that slot
    // nor the step.
    carry("tool/baoshi", hidden, kGem);
    EXPECT_EQ(view->getStep(), XIANGLIAN_SET_GEM);
    EXPECT_EQ(hidden->getOpacity(), 1);
    EXPECT_EQ(at("tool/baoshi")->getOpacity(), 255);
    EXPECT_TRUE(at("tool/baoshi/baoshi")->isVisible()) << "back on the shelf";

    carry("tool/baoshi", shown, kGem);
    EXPECT_EQ(view->getStep(), XIANGLIAN_DECORATE);
    EXPECT_EQ(shown->getOpacity(), 255);
    EXPECT_EQ(at("tool/baoshi")->getOpacity(), 0);
    EXPECT_TRUE(panel<XiangLianZhuangShiListView>());
}

TEST_F(XiangLian, TheFinishedNecklaceAsksForConfirmationAboveTheWorkshop) {
    ASSERT_NO_FATAL_FAILURE(playTo(XIANGLIAN_DONE));
    for (const auto& slot : chainTagged(chain)->getChildren()) EXPECT_EQ(slot->getOpacity(), 255) << slot->getName();
    Scene* root = Director::getInstance()->getRunningScene();
    int popups = 0;
    // Adds 1 for each direct child of the scene that is a confirmation popup, so a second popup
    // would fail the test too.
    for (const auto& child : root->getChildren()) popups += dynamic_cast<QueDingView*>(child.get()) != nullptr;
    EXPECT_EQ(popups, 1) << "on the running scene, above every layer";
    // The popup must not also hang inside the workshop's own tree.
    EXPECT_FALSE(view->findDescendant([](Node* n) { return dynamic_cast<QueDingView*>(n) != nullptr; }));
}

TEST_F(XiangLian, AToolOutsideItsOwnStepCannotBePicked) {
    open();
    ASSERT_NO_FATAL_FAILURE(chooseAndEnter(XIANGLIAN_CUT));
    Node* hammer = at("tool/chuizi");
    // Shown by hand, so that the refusal can only come from the step and not from the hammer being
    // hidden.
    hammer->setVisible(true);
    EXPECT_FALSE(pick("tool/chuizi"));
    up(finger);
    EXPECT_TRUE(pick("tool/qiegeqi"));
    letGo();
}

// Two cases in turn: no work area file at all, where the workshop stays at step 0, and a layout
// lacking the nodes, where every step is still entered.
TEST_F(XiangLian, AMissingOrBareLayoutLogsOnceAndNeverStops) {
    FileUtils::getInstance()->setResourceRoot(std::string(TRINKETTA_TEST_DATA) + "/workshops/none");
    open();
    wait(2);
    EXPECT_EQ(view->getStep(), 0);
    EXPECT_TRUE(logged("no work area ygt_csb/1.csb"));
    tap({512, 340});

    // A layout without any of the workshop's nodes: every step still runs.
    FileUtils::getInstance()->setResourceRoot(std::string(TRINKETTA_TEST_DATA) + "/workshops/bare");
    // The old workshop leaves the layer before open() points `view` at a new one, which loads from
    // the root set above.
    view->removeFromParent();
    open();
    // Steps are set directly, since there are no nodes to drag; the wait lets each step's timed
    // actions run against the missing nodes.
    for (int step = XIANGLIAN_PICK_STONE; step <= XIANGLIAN_DONE; ++step) {
        view->changeStep(step);
        wait(3);
        tap({880, 360});
    }
    view->onSaveXiangLian();
    EXPECT_TRUE(logged("XiangLianView: no node tool/qiegeqi in its layout"));
    // Counted after all the steps have run, so a lookup that logged again would show as a second
    // line.
    int lines = 0;
    for (const std::string& line : logLines_) lines += line.find("no node jindu/bar") != std::string::npos;
    EXPECT_EQ(lines, 1) << "one line per missing node";
}

}  // namespace
