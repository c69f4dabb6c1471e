/*
 * Waits for one button, with an optional tapping hand that goes before the step changes.
 */
#include "workshops/steps/PressButton.h"

#include "kit/HeadManager.h"
#include "state/SoundManager.h"
#include "workshops/WorkshopView.h"

void PressButton::enter(WorkshopView& shop) const {
    if (guide) HeadManager::getInstance()->addClickHead(shop.part(button), HEAD_CENTER);
}

bool PressButton::presses(WorkshopView& shop, eng::Node* node, eng::Vec2 point) const {
    // `reach` widens the button only while it is visible and not fully transparent, so a hidden
    // button cannot be pressed through it.
    return workshopButtonHit(shop, node, point) ||
           (reach && node && node->isVisible() && node->getOpacity() != 0 && reach(shop, node, point));
}

void PressButton::pressed(WorkshopView& shop) const {
    if (guide) HeadManager::getInstance()->removeClickHead();
    if (*sound) SoundManager::getInstance()->playEffect(sound);
    shop.changeStep(next);
}
