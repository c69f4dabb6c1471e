#include "workshops/steps/PressButton.h"

#include "kit/HeadManager.h"
#include "state/SoundManager.h"
#include "workshops/WorkshopView.h"

void PressButton::enter(WorkshopView& shop) const {
    if (guide) HeadManager::getInstance()->addClickHead(shop.part(button), HEAD_CENTER);
}

void PressButton::pressed(WorkshopView& shop) const {
    if (guide) HeadManager::getInstance()->removeClickHead();
    if (*sound) SoundManager::getInstance()->playEffect(sound);
    shop.changeStep(next);
}
