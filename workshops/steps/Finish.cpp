#include "workshops/steps/Finish.h"

#include "kit/ParManager.h"
#include "story/QueDingView.h"
#include "workshops/WorkshopView.h"

void Finish::enter(WorkshopView& shop) const {
    if (particle) ParManager::getInstance()->addParticle(particle, shop.part(piece));
    QueDingView::addToRootScene();
}
