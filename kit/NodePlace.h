#pragma once
// Small placement helpers the kit's effects share: the fit scale for the
// design-size layouts, and where a node stands in the world.

#include "app/ScreenManager.h"
#include "app/DesignSize.h"
#include "engine/scene/Node.h"

namespace kit {

// The scale every hint, particle and dragged picture is drawn at.
inline float designScale() { return ScreenManager::getInstance()->getScreenSmallScale(kDesignWidth, kDesignHeight); }

// The node's position (its anchor point) converted to world space through its parent.
inline eng::Vec2 worldPositionOf(const eng::Node* node) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace kit
