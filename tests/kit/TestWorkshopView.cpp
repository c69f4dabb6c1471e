/*
 * Runs a small workshop from a step table: a hammer drag onto the stone, a sanding rub over its
 * dust, then a particle effect. The layout comes from kind(), and onRun enters the first step once
 * that layout is in place. During sanding, onToolWorks sorts each reported working point into a
 * hit or a miss that tests can read back.
 */
#include "kit/TestWorkshopView.h"

#include "app/ReaderManager.h"
#include "kit/ParManager.h"
#include "workshops/JewelleryKinds.h"
#include "workshops/steps/DragOnto.h"
#include "workshops/steps/RubAway.h"

using namespace eng;

namespace {

// Celebrates the sanded stone.
struct Celebrate {
    void enter(WorkshopView& shop) const { ParManager::getInstance()->addWanChengParticle(shop.part("yuanshi"), true); }

    static constexpr StepHooks<Celebrate> hooks{.enter = &Celebrate::enter};
};

}  // namespace

void TestWorkshopView::onRun() {
    RefPtr<Node> layout =
        ReaderManager::getInstance()->getNodeFromStudio(kind().workArea, {ALIGN_CENTER, SCALE_FIT});
    // A layout that does not load leaves the view empty, with no step entered.
    if (!layout) return;
    setUINode(layout.get());
    addChild(layout.get());
    changeStep(KNOCK);
}

const JewelleryKind& TestWorkshopView::kind() const {
    static const JewelleryKind test{0, SCENE_XIANGLIAN, "", "", "test_workshop.csb", "yuanshi", nullptr};
    return test;
}

const StepTable& TestWorkshopView::steps() const {
    static const StepTable table{
        {KNOCK, DragOnto{.tool = {"tool/chuizi", "", "", {-0.67f, 0.2f}},
                         .target = "yuanshi",
                         .advance = Advance::AtOnce,
                         .next = SAND}},
        {SAND, RubAway{.tool = {"tool/shazhi", "", "", {-0.3f, 0.3f}},
                       .layers = {{"yuanshi/hui"}},
                       .perMove = 5,
                       .burst = Burst::Small,
                       .rubSound = "shua.mp3",
                       .next = DONE}},
        {DONE, Celebrate{}},
    };
    return table;
}

void TestWorkshopView::onToolWorks(Vec2 point) {
    lastWorkingPoint = point;
    // The point is kept in any step, but the counters move in SAND alone, so hammer moves leave
    // both at 0.
    if (getStep() != SAND) return;
    if (getIsClickNode(part("yuanshi/hui"), point))
        ++sandingHits;
    else
        ++sandingMisses;
}
