/*
 * Checks that drawing a group of translucent layers as one picture looks the same as drawing them
 * one by one, and that the layers come back afterwards. The first test captures the screen before
 * composing, after composing and after releasing, so nothing but StillLayers may touch the scene
 * between captures. The second moves its group five units off the origin and expects it to be left
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/StillLayers.h"
#include "engine/render/Image.h"
#include "engine/scene/LayerColor.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

void box(Node* parent, Color4B colour, Rect where) {
    RefPtr<LayerColor> b = LayerColor::create(colour, where.size);
    b->setPosition(where.origin);
    parent->addChild(b.get());
}

// Both images need equally many pixel values, because b is read at a's indices; two empty images
// give 0.
int largestDifference(const Image& a, const Image& b) {
    int most = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) most = std::max(most, std::abs(a.pixels()[i] - b.pixels()[i]));
    return most;
}

}  // namespace

// A still group over something live: its picture blends as its translucent
// layers did, stacked on one another and on what lies under the group.
TEST_F(EngineTest, StillLayersDrawTheirGroupAsItsLayersDidAndGiveItBack) {
    Size win = Director::getInstance()->getWinSize();
    box(scene(), {30, 90, 200, 255}, Rect(0, 0, win.width, win.height));  // live, under the group
    RefPtr<Node> group = Node::create();
    scene()->addChild(group.get());
    box(group.get(), {255, 255, 255, 200}, Rect(10, 10, 120, 80));
    box(group.get(), {58, 31, 74, 140}, Rect(0, 0, win.width, win.height));
    box(group.get(), {250, 200, 60, 90}, Rect(40, 30, 200, 100));
    box(group.get(), {255, 0, 0, 255}, Rect(300, 200, 50, 50));
    Image layerByLayer = Director::getInstance()->captureScreen();

    StillLayers still;
    still.compose(group.get());
    ASSERT_EQ(still.count(), 1u);
    int drawn = 0;
    for (const auto& child : group->getChildren()) {
        EXPECT_TRUE(child->isVisible()) << "still there for touches";
        drawn += child->isDrawn() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 1) << "only the picture draws";
    // Blending the layers into a picture first may round differently, so a value may be off by up
    // to 3. After release the match must be exact.
    EXPECT_LE(largestDifference(Director::getInstance()->captureScreen(), layerByLayer), 3);

    still.release();
    EXPECT_EQ(group->getChildrenCount(), 4u);
    for (const auto& child : group->getChildren()) EXPECT_TRUE(child->isDrawn());
    EXPECT_EQ(largestDifference(Director::getInstance()->captureScreen(), layerByLayer), 0);
}

TEST_F(EngineTest, StillLayersLeaveAGroupAwayFromTheWindowsOriginLayerByLayer) {
    RefPtr<Node> group = Node::create();
    group->setPosition(5, 0);
    scene()->addChild(group.get());
    box(group.get(), {255, 255, 255, 128}, Rect(0, 0, 40, 40));
    StillLayers still;
    still.compose(group.get());
    EXPECT_EQ(still.count(), 0u);
    EXPECT_EQ(group->getChildrenCount(), 1u);
}
