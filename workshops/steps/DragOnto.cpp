/*
 * Carries one drag from entry to landing: `works` tests the working point against the target and
 * applies all the effects of the drop, and `released` only checks whether a drop has landed. The
 * two share no field here; the landing is recorded through the workshop helpers.
 */
#include "workshops/steps/DragOnto.h"

#include "kit/EffectManager.h"
#include "kit/HeadManager.h"
#include "state/SoundManager.h"
#include "workshops/SlotState.h"
#include "workshops/WorkshopView.h"

using namespace eng;

namespace {

void settleInto(Node* target, Settle settle) {
    if (settle == Settle::Flatten) EffectManager::getInstance()->playToFlatToInit(target, 1, 1);
    if (settle == Settle::FallIn) workshop::fallIn(target);
}

}  // namespace

void DragOnto::enter(WorkshopView& shop) const {
    if (bring) workshop::bringTool(shop, tool.pick);
    if (guide) HeadManager::getInstance()->addMoveHead(shop.part(tool.pick), shop.part(target));
}

void DragOnto::picked(WorkshopView& shop) const {
    if (*pickSound) SoundManager::getInstance()->playEffect(pickSound);
    workshop::attachRiding(shop, riding);
}

void DragOnto::works(WorkshopView& shop, Vec2 point) const {
    Node* onto = shop.part(target);
    // A `reach` of 0 tests the target itself; a positive one tests the wider square instead.
    if (!(reach > 0 ? shop.getIsClickNodeRect(onto, point, reach) : shop.getIsClickNode(onto, point))) return;
    workshop::finishDrop(shop, tool.pick);
    if (shadow) workshop::useUp(shop.getYingZi(shop.part(tool.pick)));
    if (guide) HeadManager::getInstance()->removeMoveHead();
    if (*landSound) SoundManager::getInstance()->playEffect(landSound);
    if (fill) {
        onto->setOpacity(workshop::kFilledSlot);
        workshop::burst(onto, sparkle);
    }
    if (settle != Settle::None) settleInto(onto, settle);
    if (*show)
        if (Node* shown = shop.part(show)) shown->setVisible(true);
    // Comes after every effect on the target, so the next step finds the piece already in place.
    if (advance == Advance::AtOnce) shop.changeStep(next);
}

void DragOnto::released(WorkshopView& shop) const {
    // Letting go short of the target leaves the step waiting for another try.
    if (advance == Advance::OnRelease && workshop::dropDone(shop)) shop.changeStep(next);
}
