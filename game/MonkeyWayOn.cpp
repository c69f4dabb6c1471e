/*
 * Picks the driver's next gesture in two stages. Scene layers are searched from the top down for a
 * close button that is really on show, and its centre becomes one tap line. When no popup offers
 * one, the current hint lines are handed back unchanged.
 */
#include "game/MonkeyWayOn.h"

#include <sstream>

#include "app/Layers.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "kit/HintLines.h"

using namespace eng;

namespace {

// A node counts as shown when neither it nor an ancestor is hidden or at opacity 0, so a button
// inside a hidden panel is passed over.
bool shown(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible() || n->getOpacity() == 0) return false;
    return true;
}

// The visible "close" under `popup`, or null.
Node* closeOf(Node* popup) {
    return popup->findDescendant([](Node* n) { return n->getName() == "close" && shown(n); });
}

// Popups stand over the scene's own layer: on the scene itself and on UiLayer, the newest last.
Node* topmostClose() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    const auto& layers = scene->getChildren();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Node* layer = it->get();
        if (layer == MainLayer::getInstance() || !shown(layer)) continue;
        if (layer == UiLayer::getInstance()) {
            // UiLayer's children are searched one by one, newest first, so an older popup's button
            // cannot win over a newer one's.
            const auto& popups = layer->getChildren();
            for (auto p = popups.rbegin(); p != popups.rend(); ++p)
                if (Node* close = shown(p->get()) ? closeOf(p->get()) : nullptr) return close;
            continue;
        }
        if (Node* close = closeOf(layer)) return close;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> monkeyWayOn() {
    if (Node* close = topmostClose()) {
        Vec2 at = close->getWorldBoundingBox().center();
        std::ostringstream line;
        // The cast drops the fraction: a centre at 120.7, 64.2 gives "tap 120 64".
        line << "tap " << static_cast<int>(at.x) << " " << static_cast<int>(at.y);
        return {line.str()};
    }
    return currentHintLines();
}
