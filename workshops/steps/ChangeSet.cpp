/*
 * Starts the curtain effect and hangs two nested timers on it: nodes are swapped at 1 s, the panel
 * opens at 2 s. Both callbacks read this step's fields, so it must outlive them.
 */
#include "workshops/steps/ChangeSet.h"

#include "kit/EffectManager.h"
#include "workshops/steps/RubAway.h"

using namespace eng;

void ChangeSet::enter(WorkshopView& shop) const {
    if (*gaugeAway) workshop::hideGauge(shop, gaugeAway);
    EffectManager::getInstance()->addZhuanChang();
    WorkshopView* view = &shop;
    shop.after(kCurtainHalf, [this, view] {
        for (const char* path : hide)
            if (Node* node = view->part(path)) node->setVisible(false);
        for (const char* path : show)
            if (Node* node = view->part(path)) node->setVisible(true);
        view->after(kCurtainHalf, [this, view] {
            if (panel) panel(*view);
        });
    });
}
