// The bracelet workshop played step by step on the game's own layouts: the
// crusher's buttons, the guide to the mould, the drops blown off one by one,
// the dust sanded away, tools only in their own steps, and the piece kept for
// the gift box only on the way to packaging.

#include <gtest/gtest.h>

#include <utility>

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/render/RenderTexture.h"
#include "game/SceneTable.h"
#include "kit/NodePlace.h"
#include "state/DataManager.h"
#include "workshops/ShouZhuoStage.h"
#include "workshops/SlotState.h"
#include "workshops/steps/BlowDrops.h"

using namespace eng;

namespace {

using ShouZhuo = ShouZhuoStage;

TEST_F(ShouZhuo, PlaysFromThePebblesToTheConfirmation) {
    open();
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_DONE));
    EXPECT_EQ(view->getChoice("mould"), mould);
    EXPECT_EQ(at("tai/hui")->getOpacity(), 0);
    EXPECT_EQ(at("tai/shouzhuo")->getOpacity(), 255);
    EXPECT_EQ(dynamic_cast<Sprite*>(at("tai/shouzhuo"))->getTexture()->getPath(), "ygt_3/tai/ygt_shouzhuo3.png");
}

// The start and the stop count on release, wherever the finger has gone by then.
TEST_F(ShouZhuo, ThePebblesAndTheFlaskStandOnTheirShadowsWhenTheirSlidesEnd) {
    open();
    for (auto [step, piece] : {std::pair{SHOUZHUO_LOAD_CRUSHER, "shitou"}, std::pair{SHOUZHUO_SAND_TO_FLASK, "shaoping"}}) {
        SCOPED_TRACE(piece);
        ASSERT_NO_FATAL_FAILURE(playTo(step));
        wait(0.3);
        Node* shadow = view->getYingZi(at(piece));
        ASSERT_TRUE(shadow);
        EXPECT_TRUE(shadow->isVisible());
        EXPECT_NEAR(shadow->getPositionX(), at(piece)->getPositionX(), 0.5f);
    }
}

TEST_F(ShouZhuo, ThePebblesLetGoInsideTheHopperFallIn) {
    open();
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_LOAD_CRUSHER));
    Rect hopper = at("sui/tou")->getWorldBoundingBox();
    // Their middle low in the hopper, well under the heap's place at its rim.
    carry("shitou", Vec2(hopper.midX(), hopper.minY() + 0.35f * hopper.size.height), work());
    EXPECT_EQ(view->getStep(), SHOUZHUO_START_CRUSHER);
    EXPECT_EQ(at("sui/tou/shitou")->getOpacity(), 255);
}

TEST_F(ShouZhuo, TheCrusherButtonsFireOnReleaseEvenWhenTheFingerSlidOff) {
    open();
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_START_CRUSHER));
    struct Press {
        const char* button;
        int next;
    };
    for (const Press& p : {Press{"sui/kai", SHOUZHUO_CRUSH}, Press{"sui/guan", SHOUZHUO_FLASK_IN}}) {
        if (p.next == SHOUZHUO_FLASK_IN) {
            ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_STOP_CRUSHER));
        }
        down(centre(at(p.button)));
        frames(1);
        move({20, 700});
        frames(1);
        EXPECT_NE(view->getStep(), p.next) << p.button << " does nothing until the finger lets go";
        up({20, 700});
        frames(1);
        EXPECT_EQ(view->getStep(), p.next) << p.button;
    }
}

TEST_F(ShouZhuo, AButtonOrToolOutsideItsOwnStepIsIgnored) {
    open();
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_LOAD_CRUSHER));
    EXPECT_FALSE(pick("panzi")) << "the plate waits for step 7";
    letGo();
    tapNode(at("sui/guan"));
    tapNode(at("sui/kai"));
    EXPECT_EQ(view->getStep(), SHOUZHUO_LOAD_CRUSHER) << "the crusher's buttons wait for the stones";
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_START_CRUSHER));
    tapNode(at("sui/guan"));
    EXPECT_EQ(view->getStep(), SHOUZHUO_START_CRUSHER) << "stop before start does nothing";
}

TEST_F(ShouZhuo, TheGuideToTheMouldPointsAtMouldOneWhicheverWasChosen) {
    for (int chosen : {1, 4}) {
        mould = chosen;
        view = nullptr;
        MainLayer::getInstance()->removeAllChildren();
        EffectLayer::getInstance()->removeAllChildren();
        open();
        ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_POUR_GLASS));
        wait(2.0);  // the hand glides from the basin towards its target
        Node* hand = EffectLayer::getInstance()->getChildByName("move_head");
        ASSERT_TRUE(hand) << "mould " << chosen;
        Vec2 target = kit::worldPositionOf(at("moju/1/ye"));
        EXPECT_NEAR(hand->getPositionX(), target.x, 8) << "mould " << chosen;
        EXPECT_NEAR(hand->getPositionY(), target.y, 8) << "mould " << chosen;
        EXPECT_EQ(at("moju/1")->isVisible(), chosen == 1);
    }
}

TEST_F(ShouZhuo, EachDropBlownOffRaisesTheGaugeByItsShareOnce) {
    open();
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_DRY));
    Node* all = drops();
    const auto n = static_cast<float>(all->getChildrenCount());
    ASSERT_GE(n, 2);
    EXPECT_FLOAT_EQ(bar(), 0);
    Node* first = all->getChildren()[0].get();
    Node* second = all->getChildren()[1].get();
    ASSERT_TRUE(pick("tool/chuifengji"));
    Vec2 there = centre(first);
    aim(there, kDryer);
    EXPECT_EQ(first->getTag(), workshop::kBlownDrop);
    EXPECT_NEAR(bar(), 100 / n, 1e-3);
    for (int pass = 0; pass < 3; ++pass) aim(there + Vec2(pass, 0), kDryer);
    EXPECT_NEAR(bar(), 100 / n, 1e-3) << "a drop blown away is not blown again";
    aim(centre(second), kDryer);
    EXPECT_NEAR(bar(), 200 / n, 1e-3);
    letGo();
    EXPECT_EQ(view->getStep(), SHOUZHUO_DRY) << "drops are left";
    EXPECT_FALSE(workshop::isUsedUp(at("tool/chuifengji")));

    ASSERT_TRUE(pick("tool/chuifengji"));
    for (const auto& drop : all->getChildren()) aim(centre(drop.get()), kDryer);
    EXPECT_FLOAT_EQ(bar(), 100);
    letGo();
    EXPECT_EQ(view->getStep(), SHOUZHUO_POLISH);
    wait(0.7);
    EXPECT_FLOAT_EQ(bar(), 0) << "the sanding starts again from nothing";
}

int blownDrops(const Node* all) {
    int n = 0;
    for (const auto& drop : all->getChildren()) n += drop->getTag() == workshop::kBlownDrop;
    return n;
}

// A drop is small: while it can be blown it stays where it rests in full sight (a drop that ran off and faded
// left the gauge short with nothing to see), and the air takes it there and from just beside it; not from two
// sizes away.
TEST_F(ShouZhuo, TheDryerTakesADropWhereItRestsInSightAndJustBesideIt) {
    open();
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_DRY));
    Node* all = drops();
    ASSERT_GE(all->getChildrenCount(), 2u);
    // The drops lie round the bracelet from left to right.
    Node* first = all->getChildren().front().get();
    Node* last = all->getChildren().back().get();
    ASSERT_TRUE(pick("tool/chuifengji"));
    Vec2 rest = centre(first);
    for (int frame = 0; frame < 240; frame += 20) {
        frames(20);
        for (const auto& drop : all->getChildren()) ASSERT_EQ(drop->getOpacity(), 255) << "in full sight";
        ASSERT_NEAR(centre(first).y, rest.y, 0.15f * first->getWorldBoundingBox().size.height) << "where it rests";
    }
    ASSERT_GE(first->getWorldBoundingBox().size.height, 45) << "big enough to see on a phone";
    Rect box = first->getWorldBoundingBox();
    aim(Vec2(box.minX() - 2 * box.size.width, box.midY()), kDryer);
    EXPECT_EQ(blownDrops(all), 0) << "two sizes beside a drop is too far";
    aim(rest, kDryer);
    EXPECT_EQ(first->getTag(), workshop::kBlownDrop) << "where it rests";
    EXPECT_EQ(blownDrops(all), 1);
    // Lifted and brought down again beside the last drop: the air passes over nothing on the way.
    letGo();
    ASSERT_TRUE(pick("tool/chuifengji"));
    box = last->getWorldBoundingBox();
    aim(Vec2(box.maxX() + 0.4f * box.size.width, box.midY()), kDryer);
    EXPECT_EQ(last->getTag(), workshop::kBlownDrop) << "just beside it";
    EXPECT_EQ(blownDrops(all), 2);
}

TEST_F(ShouZhuo, AChildSweepingTheDryerOverTheStandBlowsEveryDropOff) {
    open();
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_DRY));
    Rect stand = at("tai/shouzhuo")->getWorldBoundingBox();
    ASSERT_TRUE(pick("tool/chuifengji"));
    // Quick strokes, left and right across the bracelet, a few moves each, each a little lower.
    for (int stroke = 0; stroke < 4; ++stroke) {
        float y = stand.maxY() - stand.size.height * (0.2f + 0.2f * static_cast<float>(stroke));
        for (int i = 0; i <= 3; ++i) {
            float share = static_cast<float>(stroke % 2 ? 3 - i : i) / 3;
            aim(Vec2(stand.minX() + share * stand.size.width, y), kDryer);
        }
    }
    EXPECT_FLOAT_EQ(bar(), 100);
    letGo();
    EXPECT_EQ(view->getStep(), SHOUZHUO_POLISH);
}

TEST_F(ShouZhuo, SandingFromFullTakes51MovesOverTheDust) {
    open();
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_POLISH));
    Node* dust = at("tai/hui");
    ASSERT_EQ(dust->getOpacity(), 255);
    rub("tool/shazhi", dust, kCarry, 50);
    EXPECT_EQ(dust->getOpacity(), 5);
    EXPECT_NEAR(bar(), 250.0f / 255 * 100, 1e-3);
    EXPECT_EQ(view->getStep(), SHOUZHUO_POLISH) << "dust is left";
    rub("tool/shazhi", dust, kCarry, 1);
    EXPECT_EQ(dust->getOpacity(), 0);
    EXPECT_FLOAT_EQ(bar(), 100);
    EXPECT_EQ(view->getStep(), SHOUZHUO_DONE);
}

TEST_F(ShouZhuo, TheTweezersLiftTheCastBetweenTheirTipsWithTheFingerWellAboveTheBottomEdge) {
    open();
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_UNMOULD));
    ASSERT_TRUE(pick("tool/niezi"));
    Rect band = cast()->getWorldBoundingBox();
    // The tips on the cast's upper band, where a child takes it.
    Vec2 tips(band.midX(), band.maxY() - 0.15f * band.size.height);
    aim(tips, work());
    ASSERT_EQ(cast()->getOpacity(), 0) << "lifted";
    ASSERT_FALSE(carried()->getChildren().empty());
    // 100 design units: a finger's width on a phone, clear of the screen's edge.
    EXPECT_GE(finger.y, 100) << "the finger must reach down to the bottom edge";
    Node* lifted = carried()->getChildren().front().get();
    Rect held = lifted->getWorldBoundingBox();
    EXPECT_TRUE(held.containsPoint(tips)) << "the cast hangs away from the tips";
}

// A vessel brought a little off its target's middle (the chosen cast: "") pours from there, not from where the
// animation was drawn.
TEST_F(ShouZhuo, EveryPourGoesOnWhereTheVesselWasBrought) {
    struct Case {
        int step;
        const char* vessel;
        const char* target;
        const char* animation;
    };
    const Case cases[] = {{SHOUZHUO_SAND_TO_FLASK, "panzi", "shaoping", "ygt_csb/3_daosha_animate.csb"},
                          {SHOUZHUO_FLASK_TO_BASIN, "shaoping", "shao/pen", "ygt_csb/3_daoxisha_animate.csb"},
                          {SHOUZHUO_POUR_GLASS, "shao/pen", "", "ygt_csb/3_daomoju_animate.csb"},
                          {SHOUZHUO_COOL, "tool/shui", "", "ygt_csb/3_daoshui_animate.csb"}};
    const Vec2 off(-30, 25);
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vessel);
        ASSERT_NO_FATAL_FAILURE(playTo(c.step));
        ASSERT_TRUE(pick(c.vessel));
        aim(centre(*c.target ? at(c.target) : cast()) + off, work());
        ASSERT_EQ(view->getStep(), c.step + 1) << "it pours";
        const auto& children = view->getUINode()->getChildren();
        ASSERT_FALSE(children.empty());
        Node* pour = children.back().get();
        RefPtr<Node> drawn = ReaderManager::getInstance()->getActionNodeFromStudio(c.animation, {ALIGN_NONE, SCALE_NONE},
                                                                                    Timeline::Once);
        ASSERT_TRUE(drawn);
        Vec2 moved = pour->getPosition() - drawn->getPosition();
        EXPECT_NEAR(moved.x, off.x, 0.5f);
        EXPECT_NEAR(moved.y, off.y, 0.5f);
        letGo();
    }
}

TEST_F(ShouZhuo, TheCastLetGoOffTheStandGoesBackIntoItsMould) {
    open();
    ASSERT_NO_FATAL_FAILURE(playTo(SHOUZHUO_UNMOULD));
    ASSERT_TRUE(pick("tool/niezi"));
    aim(centre(cast()), work());
    EXPECT_EQ(cast()->getOpacity(), 0) << "lifted";
    ASSERT_FALSE(carried()->getChildren().empty());
    aim({40, 40}, work());
    letGo();
    EXPECT_EQ(cast()->getOpacity(), 255);
    EXPECT_EQ(view->getStep(), SHOUZHUO_UNMOULD);
}

TEST_F(ShouZhuo, OnlyTheWayToPackagingKeepsTheBracelet) {
    registerSceneViews();
    struct Leave {
        CURRENTSCENE to;
        bool saves;
    } cases[] = {{SCENE_HOME, false}, {SCENE_DATING, false}, {SCENE_SHOUZHUO, false}, {SCENE_DABAO, true}};
    for (const Leave& c : cases) {
        DataManager::getInstance()->setSaveFace(nullptr);
        ScreenManager::getInstance()->changeScene(SCENE_SHOUZHUO, false);
        ASSERT_TRUE(dynamic_cast<ShouZhuoView*>(MainLayer::getInstance()->getUINode()));
        wait(0.2);
        ScreenManager::getInstance()->changeScene(c.to, false);
        EXPECT_EQ(DataManager::getInstance()->getSaveFace() != nullptr, c.saves) << "to scene " << c.to;
    }
}

}  // namespace
