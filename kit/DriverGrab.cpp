/*
 * Runs a press and reports whether it began a drag of the expected node. pressPicksUp compares the
 * carried picture before and after the press, then searches the running scene for the DropView
 * holding that picture and checks its source. Each failed check fills `error` with its own
 * message.
 */
#include "kit/DriverGrab.h"

#include "app/Layers.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/DropView.h"

using namespace eng;

namespace {

// The view whose drag carries `picture`, depth first under `node`.
DropView* carrierOf(Node* node, const Node* picture) {
    if (!node) return nullptr;
    if (auto* view = dynamic_cast<DropView*>(node); view && view->getDropingView() == picture) return view;
    for (const auto& child : node->getChildren())
        if (DropView* found = carrierOf(child.get(), picture)) return found;
    return nullptr;
}

bool within(const Node* node, const Node* around) {
    for (; node; node = node->getParent())
        if (node == around) return true;
    return false;
}

}  // namespace

Node* carriedPicture() { return EffectLayer::getInstance()->getChildByName("drop_view"); }

bool pressPicksUp(Node* source, const std::string& path, const std::function<void()>& press, std::string& error) {
    // Holding a reference keeps the earlier picture's memory from being freed during the press.
    // Otherwise a new picture could get the same address and look like the old one.
    RefPtr<Node> before = carriedPicture();
    press();
    Node* picture = carriedPicture();
    if (!picture) {
        error = "pressing " + path + " started no drag (nothing under the finger could be picked up)";
        return false;
    }
    if (picture == before.get()) {
        error = "pressing " + path +
                " started no drag: the copy of the drag before is still on its way home (wait 0.3 s after a "
                "missed drop)";
        return false;
    }
    DropView* view = carrierOf(Director::getInstance()->getRunningScene(), picture);
    Node* carried = view ? view->getDropNode() : nullptr;
    // Both directions count: the press may pick up a part inside the named node, or a group that
    // contains it.
    if (!carried || !(within(carried, source) || within(source, carried))) {
        error = "pressing " + path + " started a drag of " + (carried ? carried->getName() : "something else") +
                ", not of " + path;
        return false;
    }
    return true;
}
