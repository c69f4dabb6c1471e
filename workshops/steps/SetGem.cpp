/*
 * On entry one holder is left visible, and that visibility steers the rest of the step: released()
 * and hintTarget() look for slots in visible holders only. A slot's opacity is the record of its
 * being filled, so writing kFilledSlot there is what stops it from being offered again.
 */
#include "workshops/steps/SetGem.h"

#include "engine/base/Log.h"
#include "kit/HeadManager.h"
#include "kit/ParManager.h"
#include "workshops/SlotState.h"
#include "workshops/WorkshopView.h"

using namespace eng;

void SetGem::enter(WorkshopView& shop) const {
    Node* all = shop.part(holders);
    Node* chosen = all ? all->getChildByTag(shop.getChoice(choice)) : nullptr;
    if (all && !chosen) log("%s: nothing under %s tagged %d", shop.typeName(), holders, shop.getChoice(choice));
    // Runs even when no child has the chosen tag; then chosen is null, each holder is hidden and
    // no slot can take the gem.
    if (all)
        for (const auto& holder : all->getChildren()) holder->setVisible(holder.get() == chosen);
    if (chosen) {
        if (holderParticle) ParManager::getInstance()->addParticle(holderParticle, chosen);
        if (Node* empty = chosen->getChildByName(slot)) {
            HeadManager::getInstance()->addParticleGuideHead(empty, guide);
            if (slotPicture) shop.setPicture(empty, slotPicture.of(shop));
        }
    }
    if (toolPicture) shop.setPicture(shop.part(tool.carried), toolPicture.of(shop));
    workshop::bringTool(shop, tool.pick);
}

void SetGem::released(WorkshopView& shop) const {
    // Null stands for a miss, a filled slot or a hidden holder alike; the tool is then not used up
    // and the step keeps waiting.
    Node* empty = workshop::emptySlotUnder(shop, holders, slot, shop.workingPoint());
    if (!empty) return;
    workshop::finishDrop(shop, tool.pick);
    HeadManager::getInstance()->removeGuideHead(empty);
    empty->setOpacity(workshop::kFilledSlot);
    ParManager::getInstance()->addWanChengXiaoParticle(empty, true);
    shop.changeStep(next);
}

Node* SetGem::hintTarget(WorkshopView& shop) const {
    Node* all = shop.part(holders);
    if (!all) return nullptr;
    for (const auto& holder : all->getChildren()) {
        Node* empty = holder->isVisible() ? holder->getChildByName(slot) : nullptr;
        if (empty && !workshop::isFilled(empty)) return empty;
    }
    return nullptr;
}
