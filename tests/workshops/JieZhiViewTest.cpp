// The ring workshop on its real layouts: the raw stone dragged from the tool
// place between the clamps, the cut across several laser drags, the diamond
// set on the chosen base only, the ring body left out of the decorations, and
// the finished ring saved for the gift box on the way to packaging only.

#include <gtest/gtest.h>

#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/studio/SceneReader.h"
#include "engine/widgets/ProgressBar.h"
#include "game/SceneTable.h"
#include "host/RewardVideoManager.h"
#include "kit/lists/Lists.h"
#include "kit/pickers/Pickers.h"
#include "state/DataManager.h"
#include "workshops/WorkshopStage.h"
#include "workshops/jiezhi/JieZhiView.h"

using namespace eng;

namespace {

constexpr Vec2 kStone{-0.3f, 0.3f}, kHammer{-0.67f, 0.2f}, kLaser{-0.75f, -0.1f}, kDiamond{-0.3f, 0.3f};
// Counted on the effect layer: one is expected for each decoration slot, and none between the
// clamps.
const char* const kGuideRing = "tishiquan_head";

class JieZhi : public BuiltWorkshopStage {
protected:
    // The ring workshop as the scene manager enters it, from an order for a ring.
    void enter() {
        registerSceneViews();
        // Order 4 is the ring's. It is set before the scene changes, so that it already holds when
        // the workshop is made.
        DataManager::getInstance()->setGuanKa(4);
        ScreenManager::getInstance()->changeScene(SCENE_JIEZHI, false);
        // If the scene manager showed some other view, the cast gives null and the assertion stops
        // the test here.
        shop = dynamic_cast<JieZhiView*>(MainLayer::getInstance()->getUINode());
        ASSERT_TRUE(shop);
    }
    Node* stone() const { return at("yuanshi/yuanshi"); }
    // Bases are found by tag, and the tag is the number chosen in the base picker.
    Node* base(int tag) const { return at("jiezhi/jiezhi")->getChildByTag(tag); }
    std::string pictureOf(const std::string& path) const { return static_cast<Sprite*>(at(path))->getFile(); }

    // Plays from the start up to the first moment of `step` with the choices below.
    void playTo(int step);

    int shape = 7, chosenBase = 2;
};

// Enters the workshop if the test has not done so, then does one action for each step until the
// wanted one is reached. Call it through ASSERT_NO_FATAL_FAILURE, because a failed assertion in
// here returns only from this method.
void JieZhi::playTo(int step) {
    if (!shop) {
        ASSERT_NO_FATAL_FAILURE(enter());
    }
    wait(WorkshopView::kFirstStepDelay + 0.6);
    while (shop->getStep() < step) {
        int was = shop->getStep();
        switch (was) {
            case JIEZHI_PLACE_STONE: carry("tool/yuanshi", stone(), kStone); break;
            case JIEZHI_CLAMP: wait(0.7); break;
            case JIEZHI_HAMMER:
                wait(0.6);
                carry("tool/chuizi", stone(), kHammer);
                break;
            case JIEZHI_HAMMERING: wait(2.6); break;
            case JIEZHI_PICK_SHAPE:
                wait(0.6);  // it slides in
                choose(panel<JieZhiXingZhuangView>(), "jiezhi_xingzhuang", shape);
                wait(0.6);
                break;
            case JIEZHI_CUT:
                wait(0.7);
                // Each move takes 2 from the stone's opacity of 255. 127 moves leave 1, so it
                // needs the 128th.
                rub("tool/qiegeqi", stone(), kLaser, 128);
                break;
            case JIEZHI_PICK_BASE:
                wait(2.7);
                choose(panel<JieZhiDiZuoView>(), "jiezhi_dizuo", chosenBase);
                wait(0.6);
                break;
            case JIEZHI_SET_GEM:
                wait(0.7);
                carry("tool/baoshi", base(chosenBase)->getChildByName("zhushi"), kDiamond);
                break;
            case JIEZHI_DECORATE: {
                auto* list = panel<JieZhiZhuangShiListView>();
                ASSERT_TRUE(list);
                wait(1.0);
                // Two children of a base are not slots: the setting and the ring body. A base with
                // five children gets three taps. Adding 2 to i, not taking 2 from the unsigned
                // count, avoids wrapping round when there are fewer than two.
                for (size_t i = 0; i + 2 < base(chosenBase)->getChildrenCount(); ++i) tapNode(list->iconAt(0));
                frames(1);
                tapNode(list->getSure());
                frames(1);
                break;
            }
            default: FAIL() << "no way on from step " << was;
        }
        // Here every action must lead to a higher step, so a refused drag or tap fails at once and
        // names the step it happened in.
        ASSERT_GT(shop->getStep(), was) << "stuck at step " << was;
    }
}

}  // namespace

TEST_F(JieZhi, OpensWithTheRawStoneComingToTheToolPlaceAndTheRingBodiesDrawn) {
    ASSERT_NO_FATAL_FAILURE(enter());
    for (const auto& tool : at("tool")->getChildren()) EXPECT_FALSE(tool->isVisible()) << tool->getName();
    EXPECT_EQ(stone()->getOpacity(), 1) << "an empty place the stone can still be dropped on";
    EXPECT_FALSE(at("jiezhi")->isVisible());
    // All the bases are hidden at first. Inside each, the ring body is already at 255, while the
    // setting and the decoration slots wait at 1, so showing a base later shows a bare ring.
    for (const auto& each : at("jiezhi/jiezhi")->getChildren()) {
        EXPECT_FALSE(each->isVisible());
        for (const auto& part : each->getChildren())
            EXPECT_EQ(part->getOpacity(), part->getName() == "jiezhi" ? 255 : 1) << part->getName();
    }
    wait(WorkshopView::kFirstStepDelay + 0.05);
    EXPECT_EQ(shop->getStep(), JIEZHI_PLACE_STONE);
    EXPECT_TRUE(at("tool/yuanshi")->isVisible());
    EXPECT_FALSE(panel<XiangLianYuanShiView>()) << "no stone to choose";
    EXPECT_TRUE(onEffectLayer(kGuideRing).empty()) << "no guide ring between the clamps";
}

TEST_F(JieZhi, TheRawStoneDroppedBesideTheClampsFliesBackAndOnceInPlaceCannotBePickedAgain) {
    ASSERT_NO_FATAL_FAILURE(enter());
    wait(WorkshopView::kFirstStepDelay + 0.6);
    // Noted after the stone has had time to arrive, so that it is the resting place the stone must
    // fly back to.
    Vec2 home = at("tool/yuanshi")->getPosition();
    ASSERT_TRUE(pick("tool/yuanshi"));
    Rect clamps = at("yuanshi/jia_zuo")->getWorldBoundingBox();
    aim({clamps.midX(), clamps.maxY() + 40}, kStone);  // above the left jaw, clear of the stone's place
    letGo();
    EXPECT_EQ(shop->getStep(), JIEZHI_PLACE_STONE);
    EXPECT_EQ(at("tool/yuanshi")->getOpacity(), 255);
    EXPECT_EQ(at("tool/yuanshi")->getPosition(), home) << "back on the tool place";
    EXPECT_EQ(stone()->getOpacity(), 1);

    // Remembered before the drop, to show that placing the stone changes its opacity and not its
    // picture.
    std::string drawn = pictureOf("yuanshi/yuanshi");
    carry("tool/yuanshi", stone(), kStone);
    EXPECT_EQ(shop->getStep(), JIEZHI_CLAMP);
    EXPECT_EQ(stone()->getOpacity(), 255);
    EXPECT_EQ(pictureOf("yuanshi/yuanshi"), drawn) << "it keeps the layout's picture";
    EXPECT_TRUE(stone()->getChildren().front()->isVisible()) << "still in its crust";
    EXPECT_TRUE(at("yuanshi/yuanshi_yingzi")->isVisible());
    EXPECT_EQ(at("tool/yuanshi")->getOpacity(), 0);
    EXPECT_FALSE(pick("tool/yuanshi")) << "its empty place on the tool shelf cannot be picked";
}

TEST_F(JieZhi, TheCutCompletesOnThe128thMoveOverTheStoneAcrossSeveralDrags) {
    ASSERT_NO_FATAL_FAILURE(playTo(JIEZHI_CUT));
    wait(0.7);
    EXPECT_EQ(pictureOf("yuanshi/xingzhuang"), JieZhiView::diamondPicture(shape));
    auto* bar = static_cast<ProgressBar*>(at("jindu/bar"));
    // The cut is made in three drags, of 100, 27 and 1 moves, so progress has to outlast each
    // release.
    rub("tool/qiegeqi", stone(), kLaser, 100);
    EXPECT_EQ(shop->getStep(), JIEZHI_CUT);
    // 100 moves at 2 each take 200 from 255. The bar shows the same progress, 200 / 255, about
    // 78.4 per cent.
    EXPECT_EQ(stone()->getOpacity(), 55);
    EXPECT_NEAR(bar->getPercentage(), 200.0f / 255 * 100, 0.01);
    rub("tool/qiegeqi", stone(), kLaser, 27);
    // 127 moves take 254 and leave 1, which is still not cut through.
    EXPECT_EQ(stone()->getOpacity(), 1);
    EXPECT_EQ(shop->getStep(), JIEZHI_CUT) << "127 moves are not enough";
    rub("tool/qiegeqi", stone(), kLaser, 1);
    // The last move has only 1 left to take, so the opacity stops at 0 and the bar at exactly 100.
    EXPECT_EQ(stone()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    EXPECT_EQ(at("yuanshi/xingzhuang")->getOpacity(), 255);
    EXPECT_EQ(shop->getStep(), JIEZHI_PICK_BASE);
}

TEST_F(JieZhi, OnlyTheChosenBaseShowsAndTheDiamondSetsOnItsSettingOnly) {
    ASSERT_NO_FATAL_FAILURE(playTo(JIEZHI_SET_GEM));
    wait(0.7);
    for (const auto& each : at("jiezhi/jiezhi")->getChildren())
        EXPECT_EQ(each->isVisible(), each->getTag() == chosenBase) << "base " << each->getTag();
    Node* setting = base(chosenBase)->getChildByName("zhushi");
    // The setting's picture depends on both choices, base and shape, while the diamond in the tool
    // place depends on the shape alone.
    EXPECT_EQ(static_cast<Sprite*>(setting)->getFile(), JieZhiView::setDiamondPicture(chosenBase, shape));
    EXPECT_EQ(pictureOf("tool/baoshi/baoshi"), JieZhiView::diamondPicture(shape));

    Rect band = base(chosenBase)->getChildByName("jiezhi")->getWorldBoundingBox();
    // Aimed 20 above the band's lower edge: on the chosen ring, but not on its setting. The
    // refused diamond must leave the setting at 1 and the step unchanged.
    carry("tool/baoshi", Vec2(band.midX(), band.minY() + 20), kDiamond);
    EXPECT_EQ(shop->getStep(), JIEZHI_SET_GEM) << "the band is no setting";
    EXPECT_EQ(setting->getOpacity(), 1);
    carry("tool/baoshi", setting, kDiamond);
    EXPECT_EQ(setting->getOpacity(), 255);
    // The other bases are hidden but have settings of their own, and those must stay empty.
    for (const auto& each : at("jiezhi/jiezhi")->getChildren()) {
        if (each->getTag() != chosenBase) {
            EXPECT_EQ(each->getChildByName("zhushi")->getOpacity(), 1);
        }
    }
    EXPECT_EQ(shop->getStep(), JIEZHI_DECORATE);
}

TEST_F(JieZhi, TheRingBodyIsNeverADecorationSlot) {
    ASSERT_NO_FATAL_FAILURE(playTo(JIEZHI_DECORATE));
    Node* ring = base(chosenBase);
    Node* body = ring->getChildByName("jiezhi");
    std::string bodyPicture = static_cast<Sprite*>(body)->getFile();
    // The setting and the ring body are left out, and the guide rings are counted against what
    // remains.
    size_t slots = ring->getChildrenCount() - 2;
    EXPECT_EQ(onEffectLayer(kGuideRing).size(), slots) << "a ring on every decoration slot, none on the body";
    auto* list = panel<JieZhiZhuangShiListView>();
    ASSERT_TRUE(list);
    wait(1.0);
    for (size_t i = 0; i < slots; ++i) {
        // The sure button stays hidden until the last slot is filled. Were the body counted as a
        // slot, it would still be hidden after the loop.
        EXPECT_FALSE(list->getSure()->isVisible()) << "before slot " << i + 1;
        // The same icon is tapped each time: one decoration may fill several slots, and each tap
        // goes on to the next.
        tapNode(list->iconAt(1));
    }
    EXPECT_TRUE(list->getSure()->isVisible()) << "the slots alone make the ring complete";
    // A tap that landed on the body would have changed its picture, so the picture is compared
    // with the one noted before the taps.
    EXPECT_EQ(static_cast<Sprite*>(body)->getFile(), bodyPicture);
    EXPECT_EQ(body->getOpacity(), 255);
}

TEST_F(JieZhi, OnlyTheWayToPackagingKeepsTheRing) {
    registerSceneViews();
    for (CURRENTSCENE to : {SCENE_HOME, SCENE_DATING, SCENE_JIEZHI}) {
        // Cleared before each way out, so that the check sees only what this change of scene
        // saved.
        DataManager::getInstance()->setSaveFace(nullptr);
        ScreenManager::getInstance()->changeScene(SCENE_JIEZHI, false);
        wait(0.2);
        ScreenManager::getInstance()->changeScene(to, false);
        EXPECT_FALSE(DataManager::getInstance()->getSaveFace()) << "to scene " << to;
    }
}

TEST_F(JieZhi, TheFinishedRingRidesInTheGiftBoxAtItsPlaceAndSize) {
    ASSERT_NO_FATAL_FAILURE(playTo(JIEZHI_DONE));
    // Measured while the workshop is still on screen, because the change of scene replaces it.
    Rect ring = at("jiezhi")->getWorldBoundingBox();
    ScreenManager::getInstance()->changeScene(SCENE_DABAO, false);
    ASSERT_TRUE(DataManager::getInstance()->getSaveFace());
    // A second copy of the packaging layout supplies the placeholder's place and size, since the
    // one on screen no longer has that node.
    RefPtr<Node> layout = SceneReader::loadNode("ygt_csb/dabao.csb");
    Node* place = layout->getChildByName("he")->getChildByName("wupin")->getChildByName("jiezhi");
    ASSERT_TRUE(place);
    auto* packaging = dynamic_cast<BaseView*>(MainLayer::getInstance()->getUINode());
    ASSERT_TRUE(packaging);
    Node* wupin = packaging->getUINode()->getChildByName("he")->getChildByName("wupin");
    ASSERT_TRUE(wupin);
    Node* face = wupin->getChildByName("saveface");
    ASSERT_TRUE(face) << "the ring is in the box";
    EXPECT_FALSE(wupin->getChildByName("jiezhi")) << "in place of the placeholder";
    // The ring's corners in the saved picture land on the placeholder's corners.
    auto inBox = [&](Vec2 window) { return wupin->convertToNodeSpace(face->convertToWorldSpace(window)); };
    // The saved picture uses window coordinates as its own, so a corner of the ring in the window
    // is also a point in the face node. It goes from there to world space and then into wupin's
    // space.
    Vec2 low = inBox({ring.minX(), ring.minY()}), high = inBox({ring.maxX(), ring.maxY()});
    // The bounding box is in the space of the placeholder's parent, wupin, the same space inBox()
    // gives, so the corners compare directly, with half a unit allowed for rounding.
    Rect expected = place->getBoundingBox();
    EXPECT_NEAR(low.x, expected.minX(), 0.5);
    EXPECT_NEAR(low.y, expected.minY(), 0.5);
    EXPECT_NEAR(high.x, expected.maxX(), 0.5);
    EXPECT_NEAR(high.y, expected.maxY(), 0.5);
}
