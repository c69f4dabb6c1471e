/*
 * Moves a trail across the screen frame by frame, then reads pixels from a screenshot to judge the
 * ribbon it left. The shared sweep adds the trail to the scene and drives it, so a test creates
 * its trail first, sweeps, then captures. Fading is checked without a texture, width and colour
 * with one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/MotionTrail.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

const Color4B kBlack(0, 0, 0, 255);

class WidgetsTrail : public EngineTest {
protected:
    // Moves the trail 10 px to the right each frame, from x = 110 to 500 along y = 300.
    void sweep(MotionTrail* trail) {
        trail->setPosition(100, 300);
        scene()->addChild(trail);
        for (int i = 1; i <= 40; ++i) {
            trail->setPosition(100.0f + 10.0f * static_cast<float>(i), 300);
            frames(1);
        }
    }
    Image shot() { return Director::getInstance()->captureScreen(); }
};

TEST_F(WidgetsTrail, FollowsItsNodeFadingFromTheTailAndVanishesOnceStill) {
    auto trail = MotionTrail::create(1.0f, 1, 10, Color3B::white(), "no_such_streak.png");
    EXPECT_TRUE(logged("no_such_streak.png"));
    sweep(trail.get());
    Image image = shot();
    // The sweep reached x = 150 on its 5th step and x = 480 on its 38th of 40, so these points are
    // 35 and 2 frames old.
    Color4B tail = image.pixelAt(150, 300), head = image.pixelAt(480, 300);
    EXPECT_GT(tail.r, 0);
    EXPECT_GT(head.r, tail.r + 80);  // younger segments are brighter
    EXPECT_EQ(head.r, head.g);       // a flat white ribbon without its texture
    EXPECT_EQ(head.g, head.b);
    EXPECT_EQ(image.pixelAt(300, 320), kBlack);

    frames(70);  // standing still for longer than the fade
    EXPECT_LE(trail->pointCount(), 1u);
    EXPECT_EQ(shot().pixelAt(300, 300), kBlack);
}

TEST_F(WidgetsTrail, DrawsItsTextureAcrossAStrokeOfTheGivenWidth) {
    auto trail = MotionTrail::create(1.0f, 1, 10, Color3B::white(),
                                     std::string(TRINKETTA_TEST_DATA) + "/widgets/red_streak.png");
    ASSERT_NE(trail->getTexture(), nullptr);
    sweep(trail.get());
    Image image = shot();
    // A stroke 10 px wide along y = 300 reaches from 295 to 305: these rows lie inside it, 291 and
    // 308 outside.
    for (int y : {296, 300, 303}) {
        Color4B c = image.pixelAt(450, y);
        EXPECT_GT(c.r, 150) << y;
        EXPECT_EQ(c.g, 0) << y;
        EXPECT_EQ(c.b, 0) << y;
    }
    EXPECT_EQ(image.pixelAt(450, 308), kBlack);
    EXPECT_EQ(image.pixelAt(450, 291), kBlack);
}

}  // namespace
