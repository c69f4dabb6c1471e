// What the idle hint of a workshop shows: the current step's tool gliding to
// where it works (and on from there, for a gesture in two parts), a tap on the
// button the step waits for, the open picker's own gesture, or a decoration
// from the list to the first empty slot, and then a tap on its "sure".

#include "kit/lists/DecorationListView.h"
#include "kit/lists/DecorationSlots.h"
#include "kit/pickers/PickerView.h"
#include "workshops/SlotState.h"
#include "workshops/WorkshopView.h"

using namespace eng;

namespace {

bool onStage(const Node* node) {
    if (!node || node->getOpacity() == 0) return false;
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The finger's end, so that the working point of a carried picture of
// `carried` size lands on the middle of `target`.
Vec2 fingerFor(const Rect& target, Size carried, Vec2 work) {
    return target.center() - Vec2(work.x * carried.width, work.y * carried.height);
}

Size carriedSize(const Node* source, float dragScale) {
    Size s = source->getWorldBoundingBox().size;
    return Size(s.width * dragScale, s.height * dragScale);
}

}  // namespace

bool WorkshopView::idleGesture(HintPath& path) {
    const WorkshopStep* step = row(getStep());
    if (step && step->tool()) return toolGesture(*step, path);
    if (const char* button = step ? step->button() : nullptr) {
        Node* node = part(button);
        if (!onStage(node)) return false;
        path = tapHint(*node);
        return true;
    }
    for (const auto& child : getChildren())
        if (auto* picker = dynamic_cast<PickerView*>(child.get()); picker && onStage(picker))
            return picker->hintGesture(path);
    return listGesture(path);
}

bool WorkshopView::toolGesture(const WorkshopStep& step, HintPath& path) {
    const WorkshopTool* tool = step.tool();
    Node* pick = part(tool->pick);
    Node* target = step.hintTarget(*this);
    if (!onStage(pick) || !target) return false;
    Node* carried = *tool->carried ? part(tool->carried) : pick;
    Rect at = target->getWorldBoundingBox();
    Size size = carriedSize(carried ? carried : pick, kDragScale);
    path = {pick->getWorldBoundingBox().center(), fingerFor(at, size, tool->work), at};
    if (Node* then = step.hintThen(*this)) {
        path.twoParts = true;
        path.via = path.to;
        path.target = then->getWorldBoundingBox();
        path.to = fingerFor(path.target, size, tool->work);
    }
    return true;
}

bool WorkshopView::listGesture(HintPath& path) {
    DecorationListView* list = nullptr;
    for (const auto& child : getChildren())
        if (auto* l = dynamic_cast<DecorationListView*>(child.get()); l && onStage(l)) list = l;
    if (!list || !list->getTable()) return false;
    Node* empty = nullptr;
    for (Node* slot : allDecorationSlots(list->getRow(), getUINode()))
        if (!empty && onStage(slot->getParent()) && slot->getOpacity() <= workshop::kEmptySlot) empty = slot;
    Node* icon = nullptr;
    for (const auto& candidate : list->getIcons())
        if (!icon && candidate->getParent() && onStage(candidate.get()) &&
            list->getTable()->getViewRect().containsPoint(candidate->getWorldBoundingBox().center()))
            icon = candidate.get();
    if (!empty) {
        Node* sure = list->getSure();
        if (!sure || !onStage(sure)) return false;
        path = tapHint(*sure);
        return true;
    }
    if (!icon) return false;
    Rect at = empty->getWorldBoundingBox();
    path = {icon->getWorldBoundingBox().center(),
            fingerFor(at, carriedSize(icon, kDragScale), {DecorationListView::kWorkA, DecorationListView::kWorkB}), at};
    return true;
}
