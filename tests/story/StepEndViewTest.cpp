/*
 * Checks what the view at the end of a step sets off and that it lets touches through. The bursts
 * are looked up in EffectLayer, not in the view, which is why they can still be there after the
 * view is removed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/particles/ParticleSystem.h"
#include "story/ConfirmFixture.h"
#include "story/StepEndView.h"

using namespace eng;

using StepEnd = ConfirmTest;

TEST_F(StepEnd, AFanfareAndThreeBurstsFromTheBottomCentreThatOutliveTheView) {
    auto view = BaseView::createView<StepEndView>();
    workshop()->addChild(view.get());
    EXPECT_EQ(soundPlays("guankajieshu.mp3"), 1);
    std::set<std::string> bursts;
    for (const auto& child : EffectLayer::getInstance()->getChildren()) {
        auto* p = dynamic_cast<ParticleSystem*>(child.get());
        if (!p) continue;
        bursts.insert(p->getPlistFile());
        EXPECT_EQ(p->getPosition(), Vec2(640, 0)) << p->getPlistFile();
        EXPECT_FLOAT_EQ(p->getScale(), fitScale());
    }
    // A set drops repeated names, so a burst started twice passes here; the count of 3 further
    // down catches it.
    EXPECT_EQ(bursts, (std::set<std::string>{"particle/jieshu/particle_cg1.plist", "particle/jieshu/particle_cg2.plist",
                                             "particle/jieshu/particle_cg3.plist"}));
    view->removeFromParent();
    frames(1);
    size_t alive = 0;
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        alive += dynamic_cast<ParticleSystem*>(child.get()) != nullptr;
    EXPECT_EQ(alive, 3u);
}

TEST_F(StepEnd, TouchesPassThroughToTheViewBelow) {
    auto view = BaseView::createView<StepEndView>();
    // Made as large as the window, so the tap is not passed on merely because the view is too
    // small to be hit.
    view->setContentSize(Director::getInstance()->getWinSize());
    workshop()->addChild(view.get());
    tap({640, 360});
    EXPECT_EQ(counts_->touches, 1);
}
