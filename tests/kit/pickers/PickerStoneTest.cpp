/*
 * Drives the stone picker with one finger and checks what the workshop is told. A press makes a
 * copy of the stone on the effect layer, and on release the copy's working point decides between
 * placing the stone and flying home. A placed stone is recorded as a choice, and the step changes
 * once the panel has slid out. Waits matter throughout, since results arrive at the end of an
 * animation.
 */
#include <gtest/gtest.h>

#include "app/Layers.h"
#include "engine/scene/Sprite.h"
#include "host/RewardVideoManager.h"
#include "kit/pickers/PanelFixture.h"
#include "kit/pickers/Pickers.h"

using namespace eng;

class PickerStoneTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        workshop = addWorkshop();
        workshop->step = 1;
        picker = workshop->open<XiangLianYuanShiView>();
        // Gives the panel time to slide in, so that stones are pressed at their resting places.
        wait(0.5);
        place = workshop->getPickerNode("yuanshi/yuanshi");
        ASSERT_TRUE(place);
    }
    Node* stone(int tag) {
        for (const auto& child : picker->getGroup()->getChildren())
            if (child->getName() == "yuanshi" && child->getTag() == tag) return child.get();
        // ADD_FAILURE marks the test as failed but does not stop it, so a null still has to be
        // returned.
        ADD_FAILURE() << "no stone " << tag;
        return nullptr;
    }
    Sprite* dragged() { return dynamic_cast<Sprite*>(EffectLayer::getInstance()->getChildByName("drop_view")); }
    // Where the finger must be for the stone's working point to land on `target`.
    Vec2 fingerFor(Vec2 target) {
        Sprite* image = dragged();
        const Size& size = image->getContentSize();
        // The working point lies 0.3 of the picture to the left of the finger and 0.3 above it.
        // For a copy 100 by 80 at scale 1 that is (-30, 24), so the finger goes 30 right of the
        // target and 24 below.
        return target - Vec2(-0.3f * size.width * image->getScaleX(), 0.3f * size.height * image->getScaleY());
    }

    PickerTestWorkshop* workshop = nullptr;
    XiangLianYuanShiView* picker = nullptr;
    Node* place = nullptr;
};

TEST_F(PickerStoneTest, AStoneOnTheClampIsPlacedAndClosesThePanel) {
    Node* second = stone(2);
    // The panel is destroyed within this test; the weak reference can tell so, while the plain
    // picker pointer would dangle.
    WeakRef<Node> alive(picker);
    press(centre(second));
    EXPECT_EQ(onEffectLayer("tishiquan_head"), 1) << "the guide ring marks the clamp";
    ASSERT_TRUE(dragged());
    wait(0.5);
    // The finger itself stays off the clamp: only the working point counts.
    Vec2 finger = fingerFor(centre(place));
    ASSERT_FALSE(place->getWorldBoundingBox().containsPoint(finger));
    move(finger);
    EXPECT_EQ(place->getOpacity(), 1) << "the stone lands when the finger lets go, not on the way";
    release(finger);

    EXPECT_EQ(second->getOpacity(), 0);
    EXPECT_FALSE(dragged()) << "its copy flies off, done";
    EXPECT_EQ(workshop->getChoice("stone"), 2);
    EXPECT_EQ(place->getOpacity(), 255);
    EXPECT_EQ(dynamic_cast<Sprite*>(place)->getFile(), "ygt_1/sy/ygt_shi2.png");
    EXPECT_TRUE(workshop->getPickerNode("yuanshi/yuanshi_yingzi")->isVisible());
    EXPECT_EQ(onEffectLayer("tishiquan_head"), 0);

    // At 0.4 s the panel is still sliding and may be read. By 0.5 s the step has changed and the
    // panel is gone, so picker must not be used after that.
    wait(0.4);
    EXPECT_GT(picker->getPositionX(), 0) << "slides out to the right";
    EXPECT_TRUE(workshop->steps.empty());
    wait(0.1);
    EXPECT_EQ(workshop->steps, std::vector<int>{2});
    EXPECT_FALSE(alive.get());
}

TEST_F(PickerStoneTest, AStoneDroppedElsewhereReturnsAndCanBeTriedAgain) {
    Node* first = stone(1);
    Node* shadow = picker->getYingZi(first);
    ASSERT_TRUE(shadow);
    press(centre(first));
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(shadow->isVisible());
    move(Vec2(600, 150));
    release(Vec2(600, 150));
    EXPECT_EQ(onEffectLayer("tishiquan_head"), 0) << "the ring goes at the end of every drag";
    EXPECT_FALSE(first->isVisible()) << "back only after the flight home";
    wait(0.3);
    EXPECT_FALSE(dragged());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_TRUE(workshop->choices.empty());
    EXPECT_EQ(picker->getPosition(), Vec2(0, 0)) << "the panel stays";

    press(centre(first));
    EXPECT_EQ(onEffectLayer("tishiquan_head"), 1) << "and comes back with the next drag";
    // Letting go on the stone's own place is a miss too, so no step may follow.
    release(centre(first));
    wait(1);
    EXPECT_TRUE(workshop->steps.empty());
}

TEST_F(PickerStoneTest, ALockedStoneIsNeverDragged) {
    RewardVideoManager::getInstance()->setTestNodeLock("yuanshi", 2, true);
    press(centre(stone(2)));
    EXPECT_FALSE(dragged());
    EXPECT_EQ(onEffectLayer("tishiquan_head"), 0);
    release(centre(stone(2)));
    // The tap on a locked stone ends as a request to unlock that very stone.
    EXPECT_EQ(RewardVideoManager::getInstance()->getOpenLock(), stone(2));
    EXPECT_EQ(effectsPlayed("click_btn.mp3"), 1);
}
