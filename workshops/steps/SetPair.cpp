/*
 * Two steps in a row can use this kind on the same holders, because what the first one set is
 * remembered in the slot's opacity. Guide rings, hint and drop all skip a slot that isFilled
 * reports, which sends the second stone to the other holder.
 */
#include "workshops/steps/SetPair.h"

#include "kit/HeadManager.h"
#include "workshops/SlotState.h"
#include "workshops/WorkshopView.h"

using namespace eng;

void SetPair::enter(WorkshopView& shop) const {
    if (Node* all = shop.part(holders); all && guide > 0)
        for (const auto& holder : all->getChildren())
            if (Node* empty = holder->getChildByName(slot); empty && !workshop::isFilled(empty))
                HeadManager::getInstance()->addParticleGuideHead(empty, guide);
    if (toolPicture) shop.setPicture(shop.part(tool.carried), toolPicture.of(shop));
    if (toolPartPicture) shop.setPicture(shop.part(toolPart), toolPartPicture.of(shop));
    // The second of the pair comes back on the tool that the first used up.
    if (Node* box = shop.part(tool.pick)) box->setOpacity(workshop::kFilledSlot);
    workshop::bringTool(shop, tool.pick);
}

Node* SetPair::hintTarget(WorkshopView& shop) const {
    if (Node* all = shop.part(holders))
        for (const auto& holder : all->getChildren())
            if (Node* empty = holder->getChildByName(slot); empty && !workshop::isFilled(empty)) return empty;
    return nullptr;
}

void SetPair::released(WorkshopView& shop) const {
    Node* empty = workshop::emptySlotUnder(shop, holders, slot, shop.workingPoint());
    if (!empty) return;
    workshop::finishDrop(shop, tool.pick);
    HeadManager::getInstance()->removeGuideHead(empty);
    empty->setOpacity(workshop::kFilledSlot);
    // The picture is given at the drop and to this slot alone, so the stone set by an earlier step
    // keeps its own.
    if (slotPicture) shop.setPicture(empty, slotPicture.of(shop));
    // The part is looked up beside the slot, in the same holder, so both pieces land on the same
    // one. An empty name skips the search.
    if (Node* with = *part ? empty->getParent()->getChildByName(part) : nullptr) {
        with->setOpacity(workshop::kFilledSlot);
        if (partPicture) shop.setPicture(with, partPicture.of(shop));
    }
    workshop::burst(empty, Burst::Small);
    shop.changeStep(next);
}
