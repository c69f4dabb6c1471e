/*
 * Shows a picked option on the workshop's piece. The plan names a node and a kind of preview; the
 * host resolves the node, and a function table indexed by the kind does the drawing. The functions
 * share one signature, so each ignores the arguments it has no use for.
 */
#include "kit/pickers/PickerPreview.h"

#include <string>

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "kit/EffectManager.h"
#include "kit/ParManager.h"

using namespace eng;

namespace {

std::string variantPicture(const char* prefix, int tag) { return prefix + std::to_string(tag) + ".png"; }

// A node that is not a sprite is left as it is, without a log line.
void setPicture(Node* node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setTexture(picture);
}

// Keeps the table aligned with the enum; showPickerPreview returns before ever calling it.
void showNothing(const PickerPreviewPlan&, Node*, PickerHost&, int) {}

void showByTag(const PickerPreviewPlan&, Node* parent, PickerHost&, int tag) {
    // Exactly the children with the picked tag stay visible; if none has it, all are hidden.
    for (const auto& child : parent->getChildren()) child->setVisible(child->getTag() == tag);
}

void showChildPicture(const PickerPreviewPlan& plan, Node* parent, PickerHost&, int tag) {
    for (const auto& child : parent->getChildren()) {
        Node* part = child->getChildByName(plan.child);
        if (!part) continue;
        part->setOpacity(255);
        setPicture(part, variantPicture(plan.picture, tag));
    }
}

// Finished areas stand at 255; the others blink between 100 and 254 in the new colour.
void blinkAreas(const PickerPreviewPlan& plan, Node* parent, PickerHost& host, int colour) {
    for (const auto& piece : parent->getChildren()) {
        if (!piece->isVisible()) continue;
        Node* areas = piece->getChildByName(plan.child);
        if (!areas) continue;
        for (const auto& area : areas->getChildren()) {
            // 255 is the mark of a finished area, so a new colour leaves it alone.
            if (area->getOpacity() == 255) continue;
            // Picking another colour comes back to areas that already blink; without the stop, two
            // fades would fight over the opacity.
            area->stopAllActions();
            // The blink peaks at 254 so that an unfinished area never reaches 255 and gets skipped
            // on the next pick.
            area->setOpacity(254);
            area->runAction(
                RepeatForever::create(Sequence::create(FadeTo::create(0.5, 100), FadeTo::create(0.5, 254))));
            host.addYanSe(area.get(), colour);
        }
    }
}

void placeStone(const PickerPreviewPlan& plan, Node* place, PickerHost& host, int tag) {
    place->setOpacity(255);
    ParManager::getInstance()->addWanChengXiaoParticle(place, true);
    EffectManager::getInstance()->playToFlatToInit(place, 1, 1);
    setPicture(place, variantPicture(plan.picture, tag));
    // The shadow is optional: a host that has no such node still gets the stone.
    if (Node* shadow = host.getPickerNode(plan.shadow)) shadow->setVisible(true);
}

using PreviewFn = void (*)(const PickerPreviewPlan&, Node*, PickerHost&, int);

// In the order of PickerPreview.
const PreviewFn kPreviews[] = {showNothing, showByTag, showChildPicture, blinkAreas, placeStone};

}  // namespace

void showPickerPreview(const PickerPreviewPlan& plan, PickerHost& host, int tag) {
    // Returns before the lookup, so a plan without a preview needs no valid path and logs nothing.
    if (plan.kind == PickerPreview::None) return;
    Node* node = host.getPickerNode(plan.path);
    if (!node) {
        log("picker: the workshop has no \"%s\" to preview on", plan.path);
        return;
    }
    kPreviews[static_cast<size_t>(plan.kind)](plan, node, host, tag);
}
