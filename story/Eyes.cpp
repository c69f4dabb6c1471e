/*
 * Finds the figure's "yanpi" child and hands it to EffectManager to blink.
 */
#include "story/Eyes.h"

#include "kit/EffectManager.h"
#include "story/LayoutChild.h"

void startBlinking(eng::Node* figure) {
    if (eng::Node* eyelids = layoutChild(figure, "yanpi")) EffectManager::getInstance()->addZhaYan(eyelids);
}
