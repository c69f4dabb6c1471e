/*
 * Checks EffectManager's ready-made animations by starting one, letting a measured time pass and
 * reading the node's position, scale, opacity or visibility. Some effects act on the option they
 * are given, while the curtain, the flash and the tick's sparkle are placed on EffectLayer, so the
 * tests look in both places. Effects that end by themselves must leave that layer empty, and loops
 * must still be running after a long wait.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/EffectManager.h"
#include "kit/EffectStage.h"

using namespace eng;

namespace {

class Effect : public EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        givePicture("option.png", 80, 60, {185, 160, 255, 255});
    }
    // The returned reference keeps the option alive for the test even after it has left the layer.
    RefPtr<Sprite> addOption(Vec2 at) {
        auto option = Sprite::create("option.png");
        option->setPosition(at);
        MainLayer::getInstance()->addChild(option.get());
        return option;
    }
    EffectManager* effects() { return EffectManager::getInstance(); }
};

TEST_F(Effect, AToolFliesInFromTheNearerSideThenWobbles) {
    struct Case {
        float x, startX;
    } cases[] = {{512, 1536}, {511, -513}, {900, 1924}, {100, -924}};
    // The start is one window width of 1024 away, on the side nearer to the tool. From the middle
    // onwards that is the right: 512 starts at 512 + 1024 = 1536, while 511 starts at 511 - 1024 =
    // -513.
    for (const Case& c : cases) {
        auto tool = addOption({c.x, 300});
        tool->setVisible(false);
        effects()->addToolEffect(tool.get());
        EXPECT_TRUE(tool->isVisible());
        EXPECT_FLOAT_EQ(tool->getPositionX(), c.startX) << "tool at x = " << c.x;
        wait(0.6);
        EXPECT_NEAR(tool->getPositionX(), c.x, 0.01f);
        EXPECT_FLOAT_EQ(tool->getPositionY(), 300);
        // The flight is over by 0.6 s. The wobble then reaches -15 degrees at 1.1 s and +15 at 1.6
        // s.
        wait(0.5);
        EXPECT_NEAR(tool->getRotation(), -15, 0.01f);
        wait(0.5);
        EXPECT_NEAR(tool->getRotation(), 15, 0.01f);
        wait(10);
        EXPECT_EQ(tool->getNumberOfRunningActions(), 1u) << "wobbles until stopped";
    }
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>(4, "daojuchuxian.mp3"));
}

TEST_F(Effect, TheSquashPopEndsAtTheAskedScaleAndStopsOtherActions) {
    auto option = addOption({300, 300});
    // Starts a fly-in that is still under way, so that the pop has something to stop.
    effects()->addToolEffect(option.get());
    effects()->playToFlatToInit(option.get(), 2.0f, 1.5f);
    // The factors apply to the asked scales of 2.0 and 1.5. After 0.1 s they are 1.1 and 0.7,
    // giving 2.2 and 1.05; after 0.2 s they are 0.9 and 1.1, giving 1.8 and 1.65; then both are 1.
    wait(0.1);
    EXPECT_FLOAT_EQ(option->getScaleX(), 2.2f);
    EXPECT_FLOAT_EQ(option->getScaleY(), 1.05f);
    wait(0.1);
    EXPECT_FLOAT_EQ(option->getScaleX(), 1.8f);
    EXPECT_FLOAT_EQ(option->getScaleY(), 1.65f);
    wait(0.1);
    EXPECT_FLOAT_EQ(option->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(option->getScaleY(), 1.5f);
    EXPECT_EQ(option->getNumberOfRunningActions(), 0u) << "the fly-in was stopped";
}

TEST_F(Effect, ATickStandsOnTheMiddleOfTheBottomEdgeWithASilentSparkle) {
    auto option = addOption({300, 300});
    effects()->addDuiGou(option.get(), 1.2f, 1.2f);
    auto* tick = dynamic_cast<Sprite*>(option->getChildByName("duigou"));
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->getFile(), "duigou.png");
    EXPECT_EQ(tick->getAnchorPoint(), Vec2(0.5f, 0));
    // The option is 80 wide, so the middle of its bottom edge is (40, 0) in its own coordinates.
    EXPECT_EQ(tick->getPosition(), Vec2(40, 0));
    bool sparkle = false;
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        sparkle = sparkle || dynamic_cast<ParticleSystem*>(child.get());
    EXPECT_TRUE(sparkle);
    wait(0.3);
    EXPECT_FLOAT_EQ(tick->getScaleX(), 1.2f);
    EXPECT_TRUE(effectsPlayed().empty());

    effects()->addDuiGou(option.get(), 1, 1);
    size_t ticks = 0;
    // The comparison adds 1 for a match and 0 otherwise. The second call adds another tick without
    // touching the first.
    for (const auto& child : option->getChildren()) ticks += child->getName() == "duigou";
    EXPECT_EQ(ticks, 2u) << "old ticks are the panel's to remove";
}

TEST_F(Effect, TheCurtainIsFullyBlackFromHalfASecondToOneAndAHalf) {
    effects()->addZhuanChang();
    ASSERT_EQ(EffectLayer::getInstance()->getChildrenCount(), 1u);
    auto* curtain = dynamic_cast<Sprite*>(EffectLayer::getInstance()->getChildren()[0].get());
    ASSERT_TRUE(curtain);
    EXPECT_EQ(curtain->getLocalZOrder(), 200);
    // The picture is only 8 x 8, so covering the window takes a separate scale for width and
    // height, 128 and 85.
    EXPECT_EQ(curtain->getWorldBoundingBox(), Rect(0, 0, 1024, 680));
    EXPECT_EQ(curtain->getOpacity(), 0);
    wait(0.5);
    EXPECT_EQ(curtain->getOpacity(), 255);
    Color4B middle = Director::getInstance()->captureScreen().pixelAt(512, 340);
    EXPECT_EQ(middle.r + middle.g + middle.b, 0);
    wait(1.0);
    EXPECT_EQ(curtain->getOpacity(), 255);
    // 1.9 s have now passed and the fade-out is under way. The last 0.1 s ends it at 2 s and
    // removes the curtain, so its pointer must not be used after that.
    wait(0.4);
    EXPECT_LT(curtain->getOpacity(), 255);
    wait(0.1);
    EXPECT_EQ(EffectLayer::getInstance()->getChildrenCount(), 0u);
}

TEST_F(Effect, TheFlashBlinksTwiceWithTheShutterSoundAndGoes) {
    Director::getInstance()->setWinSize(Size(1920, 1080));
    effects()->addPrintScreen();
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"printscreen/xiangji.mp3"});
    auto* flash = dynamic_cast<Sprite*>(EffectLayer::getInstance()->getChildren().at(0).get());
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->getWorldBoundingBox(), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(flash->getOpacity(), 100);
    // The opacity changes between 100 and 255 every 3 frames, or 0.05 s. Four such steps make 12
    // frames, after which the flash is gone.
    frames(3);
    EXPECT_EQ(flash->getOpacity(), 255);
    frames(3);
    EXPECT_EQ(flash->getOpacity(), 100);
    frames(3);
    EXPECT_EQ(flash->getOpacity(), 255);
    frames(3);
    EXPECT_EQ(EffectLayer::getInstance()->getChildrenCount(), 0u);
}

TEST_F(Effect, AnEyeBlinksForATenthOfASecondAtItsOwnPace) {
    for (int pace = 0; pace < 3; ++pace) {
        // A seed whose first draw gives this pace: open for 1.5, 1.6 or 1.7 s.
        unsigned seed = 1;
        for (std::srand(seed); std::rand() % 3 != pace; std::srand(++seed)) {
        }
        // The search has used up the first draw, so the seed is set again to let addZhaYan receive
        // that same draw.
        std::srand(seed);
        unsigned open = 90 + static_cast<unsigned>(pace) * 6;
        auto lid = addOption({300, 300});
        effects()->addZhaYan(lid.get());
        // Looked at in the middle of each phase, away from the frame where it switches.
        frames(open - 3);
        EXPECT_FALSE(lid->isVisible()) << "pace " << pace;
        frames(6);
        EXPECT_TRUE(lid->isVisible()) << "pace " << pace;
        frames(6);
        EXPECT_FALSE(lid->isVisible()) << "pace " << pace;
        // For pace 0 the lid is hidden for 90 frames and shown for 6. The checks fall at frames
        // 87, 93 and 99, then at 183 and 189, on either side of the second blink's start at 186.
        frames(open - 6);
        EXPECT_FALSE(lid->isVisible()) << "pace " << pace;
        frames(6);
        EXPECT_TRUE(lid->isVisible()) << "the pause stays the same for this eye, pace " << pace;
        lid->removeFromParent();
    }
}

TEST_F(Effect, TwoBlinkCallsRunTwoLoops) {
    auto lid = addOption({300, 300});
    effects()->addZhaYan(lid.get());
    effects()->addZhaYan(lid.get());
    // A second call does not replace the first loop, so a caller that wants a single blink must
    // not start it twice on one node.
    EXPECT_EQ(lid->getNumberOfRunningActions(), 2u);
    wait(30);
    EXPECT_EQ(lid->getNumberOfRunningActions(), 2u);
}

}  // namespace
