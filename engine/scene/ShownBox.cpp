/*
 * Walks the subtree and joins the world rectangles of nodes that have an area and enough displayed
 * opacity.
 */
#include "engine/scene/ShownBox.h"

#include "engine/scene/Node.h"

namespace eng {

namespace {

void collect(const Node* node, uint8_t leastOpacity, std::optional<Rect>& box) {
    // A hidden node ends its branch, but a faint or empty one doesn't: its children may still
    // show, for instance when opacity doesn't cascade.
    if (!node->isVisible()) return;
    const Size& size = node->getContentSize();
    if (size.width > 0 && size.height > 0 && node->getDisplayedOpacity() >= leastOpacity) {
        Rect world = node->getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
        box = box ? box->unionWith(world) : world;
    }
    for (const auto& child : node->getChildren()) collect(child.get(), leastOpacity, box);
}

}  // namespace

std::optional<Rect> shownWorldBox(const Node* node, uint8_t leastOpacity) {
    std::optional<Rect> box;
    if (node) collect(node, leastOpacity, box);
    return box;
}

}  // namespace eng
