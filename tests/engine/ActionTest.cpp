/*
 * Runs actions on nodes through the real frame loop and checks the results after a counted number
 * of frames. At 60 frames a second, 30 frames are half a second, and the expected values follow
 * from that. Most tests put a node on the running scene first, since a node off the stage does not
 * advance its actions. Timing, end values, easing, repetition, pausing, removal from within a
 * callback and picture animation are covered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace eng;

class Actions : public EngineTest {
protected:
    RefPtr<Node> onStage() {
        auto n = Node::create();
        scene()->addChild(n.get());
        return n;
    }
    // Frames since the director started counting. The expected numbers below hold only while that
    // count is zero when the action starts.
    unsigned frameNow() const { return static_cast<unsigned>(Director::getInstance()->getTotalFrames()); }
};

TEST_F(Actions, SequenceCallbacksFireOnTheFramesTheirTimesAreReached) {
    auto n = onStage();
    std::vector<unsigned> fired;
    auto mark = [&] { fired.push_back(frameNow()); };
    // The waits add up to 0.6, 1.0, 1.3 and 1.5 s, and time left over from one step has to pass to
    // the next. Restarting each wait from a rounded frame could shift the later marks.
    n->runAction(Sequence::create(DelayTime::create(0.6), CallFunc::create(mark), DelayTime::create(0.4),
                                  CallFunc::create(mark), DelayTime::create(0.3), CallFunc::create(mark),
                                  DelayTime::create(0.2), CallFunc::create(mark)));
    frames(120);
    // 0.6, 1.0, 1.3 and 1.5 s at 60 frames a second.
    EXPECT_EQ(fired, (std::vector<unsigned>{36, 60, 78, 90}));
}

TEST_F(Actions, IntervalsLandExactlyOnTheirEndValues) {
    auto n = onStage();
    n->runAction(Spawn::create(MoveTo::create(0.5, {300, 200}), ScaleTo::create(0.25, 2.0f), FadeTo::create(0.5, 100),
                               RotateBy::create(0.5, 90), TintTo::create(0.5, {10, 20, 30})));
    // A quarter of a second: the scaling is complete while the move is halfway, 300 * 0.5 = 150.
    frames(15);
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
    EXPECT_NEAR(n->getPositionX(), 150, 0.01);
    frames(15);
    EXPECT_EQ(n->getPosition(), Vec2(300, 200));
    EXPECT_EQ(n->getOpacity(), 100);
    EXPECT_FLOAT_EQ(n->getRotation(), 90);
    EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
    // A finished action must also leave the node, not just stop changing it.
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, EasesStartAndEndWhereTheirActionDoes) {
    auto n = onStage();
    n->setScale(0);
    n->runAction(EaseBackOut::create(ScaleTo::create(0.5, 1.0f)));
    // 24 of 30 frames is 80% of the time, where the back-out curve stands at about 1.05, above its
    // end value.
    frames(24);
    EXPECT_GT(n->getScaleX(), 1.0f) << "ease back out overshoots before settling";
    frames(6);
    EXPECT_FLOAT_EQ(n->getScaleX(), 1.0f);
    n->runAction(EaseBackIn::create(ScaleTo::create(0.5, 0.0f)));
    // A fifth of the way in, the back-in curve is still below zero, so a scale going from 1 to 0
    // first rises above 1.
    frames(6);
    EXPECT_GT(n->getScaleX(), 1.0f) << "ease back in pulls back first";
    frames(24);
    EXPECT_FLOAT_EQ(n->getScaleX(), 0.0f);
    n->runAction(EaseExponentialOut::create(MoveTo::create(1, {100, 0})));
    // 12 of 60 frames is 0.2 of the time: 1 - 2^(-10 * 0.2) = 0.75, so 75 of the 100 points.
    frames(12);
    EXPECT_NEAR(n->getPositionX(), 75, 0.5) << "exponential out covers most of the way early";
}

TEST_F(Actions, RepeatAndRepeatForeverCarryTimeAcrossRounds) {
    auto n = onStage();
    int count = 0;
    n->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.25), CallFunc::create([&] { ++count; })).get(), 3));
    // A round takes 0.25 s, or 15 frames: one call by frame 15, three by frame 45, and no fourth
    // after that.
    frames(15);
    EXPECT_EQ(count, 1);
    frames(30);
    EXPECT_EQ(count, 3);
    frames(60);
    EXPECT_EQ(count, 3);

    int ticks = 0;
    auto forever =
        RepeatForever::create(Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { ++ticks; })).get());
    forever->setTag(1200);
    n->runAction(forever.get());
    // A round of 0.1 s is 6 frames, so 60 frames make 10 rounds. Time lost at the joins would
    // leave fewer.
    frames(60);
    EXPECT_EQ(ticks, 10);
    n->stopActionByTag(1200);
    frames(60);
    EXPECT_EQ(ticks, 10);
}

TEST_F(Actions, ActionsWaitOffStageAndStopWithTheFrameLoop) {
    auto n = Node::create();
    n->runAction(MoveBy::create(1, {60, 0}));
    // The action is accepted off the stage but waits there. Once the node is added, half of the
    // one-second move gives 60 * 0.5 = 30, with nothing made up for the earlier frames.
    frames(30);
    EXPECT_EQ(n->getPositionX(), 0) << "not on the stage yet";
    scene()->addChild(n.get());
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 0.01);
    Director::getInstance()->stopAnimation();
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 0.01) << "background: nothing moves";
    Director::getInstance()->startAnimation();
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 60, 0.01) << "foreground: it goes on from where it stopped";
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNode) {
    auto parent = onStage();
    WeakRef<Node> watch;
    {
        auto child = Node::create();
        watch = child.get();
        parent->addChild(child.get());
        // The callback holds a plain pointer on purpose: a counted reference inside the node's own
        // action would keep the node alive after its removal.
        Node* raw = child.get();
        child->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([raw] { raw->removeFromParent(); }),
                                          MoveBy::create(1, {10, 10})));
    }
    // The callback is due at frame 6. The frames after it show that the MoveBy still waiting in
    // the sequence does no harm once its node is gone.
    frames(10);
    EXPECT_FALSE(watch);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(Actions, FrameAnimationShowsEachPictureAndRestoresTheFirst) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    // Different picture sizes let the test see that the sprite's content size follows the frame
    // shown.
    cache->addImage(Image(4, 4), "f1.png");
    cache->addImage(Image(8, 8), "f2.png");
    auto s = Sprite::create("f1.png");
    scene()->addChild(s.get());
    auto anim = Animation::create({"f1.png", "f2.png"}, 0.3);
    anim->setRestoreFirstFrame(true);
    auto action = RepeatForever::create(Animate::create(anim.get()).get());
    s->runAction(action.get());
    // A picture lasts 0.3 s, or 18 frames. The checks fall at frames 17, 19, 37 and 55, beside the
    // changes at 18, 36 and 54 and not on them, so rounding at a boundary does not matter.
    frames(17);
    EXPECT_EQ(s->getFile(), "f1.png");
    frames(2);
    EXPECT_EQ(s->getFile(), "f2.png");
    EXPECT_EQ(s->getContentSize(), Size(8, 8));
    frames(18);
    EXPECT_EQ(s->getFile(), "f1.png") << "forever: back to the first frame after 0.6 s";
    frames(18);
    ASSERT_EQ(s->getFile(), "f2.png");
    // Stopped while the second picture shows; otherwise the restored first frame could not be told
    // from the current one.
    s->stopAllActions();
    EXPECT_EQ(s->getFile(), "f1.png");
}
