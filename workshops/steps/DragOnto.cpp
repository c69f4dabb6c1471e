/*
 * Carries out a drag in which a tool or a piece lands on a target. Moves and the release both test
 * the working point through one check, and `fill` decides which of them may land the drop. Landing
 * uses up the tool, dresses the target and, depending on `advance`, changes the step itself or
 * leaves that to the release.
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

bool DragOnto::over(WorkshopView& shop, Vec2 point, const char* path) const {
    Node* onto = shop.part(path);
    return reach > 0 ? shop.getIsClickNodeRect(onto, point, reach) : shop.getIsClickNode(onto, point);
}

void DragOnto::works(WorkshopView& shop, Vec2 point) const {
    // A piece the target takes lands when the finger lets go; a tool works the moment it touches.
    if (!fill && over(shop, point, target)) land(shop);
}

void DragOnto::released(WorkshopView& shop) const {
    // `landsOver` replaces the target only in this test; landing still fills and settles `target`.
    if (fill && over(shop, shop.workingPoint(), *landsOver ? landsOver : target)) land(shop);
    // Checked after the landing above, so the release that lands a piece also moves on; a tool has
    // already landed during a move.
    if (advance == Advance::OnRelease && workshop::dropDone(shop)) shop.changeStep(next);
}

void DragOnto::land(WorkshopView& shop) const {
    Node* onto = shop.part(target);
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
    // Comes last, so the target is dressed before the step changes; `released` then skips its own
    // change, as it asks for `OnRelease`.
    if (advance == Advance::AtOnce) shop.changeStep(next);
}
