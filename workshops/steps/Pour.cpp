/*
 * Runs pouring as a loop of two steps. The drag picks the waiting target the vessel touches and
 * changes to that target's step, which fades the filling in, plays the pour and then returns to
 * the drag or moves on.
 */
#include "workshops/steps/Pour.h"

#include "app/ReaderManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "kit/HeadManager.h"
#include "state/SoundManager.h"
#include "workshops/SlotState.h"
#include "workshops/WorkshopView.h"
#include "workshops/steps/StepParts.h"

using namespace eng;

namespace {

// List order decides which target the guide points to; null once all are filled. The result points
// into `targets`.
const PourTarget* firstWaiting(WorkshopView& shop, const std::vector<PourTarget>& targets) {
    for (const PourTarget& target : targets)
        if (!workshop::isFilled(shop.part(target.filled))) return &target;
    return nullptr;
}

}  // namespace

void PourOnto::enter(WorkshopView& shop) const {
    if (!guide) return;
    if (const PourTarget* waiting = firstWaiting(shop, targets))
        HeadManager::getInstance()->addMoveHead(shop.part(tool.pick), shop.part(waiting->hit));
}

void PourOnto::works(WorkshopView& shop, Vec2 point) const {
    for (const PourTarget& target : targets) {
        if (workshop::isFilled(shop.part(target.filled)) || !shop.getIsClickNode(shop.part(target.hit), point))
            continue;
        if (guide) HeadManager::getInstance()->removeMoveHead();
        workshop::finishDrop(shop, tool.pick);
        shop.changeStep(target.step);
        return;
    }
}

void Pouring::enter(WorkshopView& shop) const {
    if (Node* filling = *fill ? shop.part(fill) : nullptr) {
        // `PourTarget` counts a target as waiting below opacity 2, so the fade starts where it no
        // longer waits.
        filling->setOpacity(2);
        filling->runAction(FadeTo::create(seconds, workshop::kFilledSlot).get());
    }
    for (const char* path : show)
        if (Node* node = shop.part(path)) node->setVisible(true);
    if (*loop) SoundManager::getInstance()->playLoopEffect(loop);

    WorkshopView* view = &shop;
    // Runs after the pour, so this step and the view must outlive it. With two moulds, the first
    // pour finds the second unfilled and goes to `again`; the second goes to `next`.
    auto done = [this, view] {
        if (*loop) SoundManager::getInstance()->stopLoopEffect(loop);
        for (const char* path : waiting)
            if (!workshop::isFilled(view->part(path))) {
                if (Node* full = view->part(vessel)) full->setOpacity(workshop::kFilledSlot);
                view->changeStep(again);
                return;
            }
        view->changeStep(next);
    };
    RefPtr<Node> pour =
        ReaderManager::getInstance()->getActionNodeFromStudio(animation, {ALIGN_NONE, SCALE_NONE}, Timeline::Once);
    // Without an animation the same ending runs after the same time, so the step still moves on.
    if (!pour) {
        shop.after(seconds, done);
        return;
    }
    if (*place)
        if (Node* slid = pour->getChildByName(place)) slid->setPositionX(at);
    Node* work = shop.getUINode();
    if (Node* target = *onto ? shop.part(onto) : nullptr) {
        Rect box = target->getWorldBoundingBox();
        // Both points are in work area units: a vessel at (340, 200) over a middle of (300, 180)
        // shifts the pour by (40, 20).
        Vec2 off = work->convertToNodeSpace(shop.workingPoint()) - work->convertToNodeSpace({box.midX(), box.midY()});
        pour->setPosition(pour->getPosition() + off);
    }
    work->addChild(pour.get());
    pour->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(done), RemoveSelf::create()).get());
}
