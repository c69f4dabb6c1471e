/*
 * Lets the player drag a stone to a place on the workshop's piece. A press on a stone starts the
 * drag and lights a guide on the place; letting go there records the stone's tag, previews it and
 * leaves, while letting go elsewhere only ends the drag. The idle hint traces the same gesture
 * with the same scale and working point.
 */
#include "kit/pickers/XiangLianYuanShiView.h"

#include "kit/HeadManager.h"
#include "kit/pickers/PickerPreview.h"

using namespace eng;

Node* XiangLianYuanShiView::getPlace() const {
    // Casts the parent itself instead of calling getPickerHost, which would log a line on each
    // failed lookup.
    auto* host = dynamic_cast<PickerHost*>(getParent());
    return host ? host->getPickerNode(getRow().preview.path) : nullptr;
}

bool XiangLianYuanShiView::onToolDropBegan(Touch* touch) {
    Node* stone = getClickNode();
    if (!stone || stone->getName() != getRow().optionKey) return false;
    setDropNode(stone);
    onDropBegin(touch, {.scale = kDragScale});
    if (Node* place = getPlace()) HeadManager::getInstance()->addParticleGuideHead(place, 1);
    return true;
}

void XiangLianYuanShiView::onToolDropMoved(Touch* touch) {
    if (getDropNode()) onDropMove(touch);
}

void XiangLianYuanShiView::onToolDropEnded(Touch* touch) {
    Node* stone = getDropNode();
    if (!stone) return;
    HeadManager::getInstance()->removeGuideHead();
    // The stone lands in the vise when the finger lets it go there.
    Sprite* image = getDropingView();
    Node* place = getPlace();
    PickerHost* host = place ? getPickerHost() : nullptr;
    if (host && image && image->isVisible() && getIsClickNode(place, getDropWorkingPoint(touch, kWorkX, kWorkY))) {
        // Opacity 0 marks the stone as used, and hintGesture skips such stones.
        stone->setOpacity(0);
        image->setVisible(false);
        host->setChoice(choiceField(*host), stone->getTag());
        showPickerPreview(getRow().preview, *host, stone->getTag());
        leave();
    }
    // Runs after a hit and a miss alike, so no drag stays open.
    onDropEnd(touch, false);
}

bool XiangLianYuanShiView::hintGesture(HintPath& path) const {
    Node* group = getGroup();
    Node* place = getPlace();
    if (!group || !place || !isVisible()) return false;
    for (const auto& stone : group->getChildren()) {
        if (stone->getName() != getRow().optionKey || !stone->isVisible() || stone->getOpacity() == 0) continue;
        Rect from = stone->getWorldBoundingBox();
        Rect to = place->getWorldBoundingBox();
        // The hint's end is shifted back by the working offset at the dragged size, so the working
        // point, not the finger, meets the centre of the place.
        Vec2 carried(from.size.width * kDragScale, from.size.height * kDragScale);
        path = {from.center(), to.center() - Vec2(kWorkX * carried.x, kWorkY * carried.y), to};
        return true;
    }
    return false;
}
