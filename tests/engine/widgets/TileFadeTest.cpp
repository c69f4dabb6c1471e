/*
 * Runs a tile fade on a grid node holding one green layer and samples tile centres from
 * screenshots. SetUp puts the node into the scene, and each test starts the action, advances
 * frames and looks at the result. Whether the grid is active decides if the node draws through the
 * tiles or plainly.
 */
#include <gtest/gtest.h>

#include "engine/scene/LayerColor.h"
#include "engine/widgets/FadeOutTiles.h"
#include "engine/widgets/GridNode.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

const Color4B kBlack(0, 0, 0, 255);
const Color4B kGreen(0, 200, 0, 255);

// The window is 1024 × 680: 8 × 8 tiles of 128 × 85.
Color4B tileCentre(const Image& image, int col, int row) { return image.pixelAt(col * 128 + 64, row * 85 + 42); }

class WidgetsTiles : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        grid_ = GridNode::create();
        grid_->addChild(LayerColor::create(kGreen, Size(1024, 680)).get());
        scene()->addChild(grid_.get());
    }
    Image shot() { return Director::getInstance()->captureScreen(); }
    RefPtr<GridNode> grid_;
};

TEST_F(WidgetsTiles, FadeRunsFromTheTopRightCornerAndLeavesTheNodeFadedOut) {
    EXPECT_EQ(tileCentre(shot(), 7, 7), kGreen);  // no effect yet: plain drawing
    grid_->runAction(FadeOutTRTiles::create(1.5, 8, 8).get());
    frames(45);  // half the time
    Image half = shot();
    EXPECT_EQ(tileCentre(half, 7, 7), kBlack);
    EXPECT_EQ(tileCentre(half, 0, 0), kGreen);
    // Column plus row is 7, halfway between 0 at the bottom left and 14 at the top right, so the
    // front is here at half time. Half of 200 is 100, the middle of the accepted range.
    Color4B middle = tileCentre(half, 3, 4);  // on the wipe's front: half faded
    EXPECT_GT(middle.g, 50);
    EXPECT_LT(middle.g, 150);

    frames(45);
    EXPECT_EQ(tileCentre(shot(), 0, 0), kBlack);
    // A finished fade keeps the grid active, so the node stays hidden; stopping the action early
    // switches it off.
    EXPECT_TRUE(grid_->isGridActive());
}

TEST_F(WidgetsTiles, StoppingEarlyGoesBackToPlainDrawing) {
    grid_->runAction(FadeOutTRTiles::create(1.5, 8, 8).get());
    frames(45);
    grid_->stopAllActions();
    EXPECT_FALSE(grid_->isGridActive());
    EXPECT_EQ(tileCentre(shot(), 7, 7), kGreen);
}

TEST_F(WidgetsTiles, OnANodeWithoutAGridNothingFades) {
    auto plain = LayerColor::create(kGreen, Size(10, 10));
    scene()->addChild(plain.get());
    plain->runAction(FadeOutTRTiles::create(0.5, 8, 8).get());
    frames(40);
    EXPECT_TRUE(logged("no grid node"));
    EXPECT_EQ(plain->getOpacity(), 255);
}

}  // namespace
