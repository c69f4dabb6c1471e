/*
 * Helpers that the step kinds call on entry, during a drag and at its release. finishDrop and
 * dropDone form a pair: the first hides the carried picture, the second reads that back, so no
 * separate flag is kept.
 */
#include "workshops/steps/StepParts.h"

#include <vector>

#include "engine/actions/Interval.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/EffectManager.h"
#include "kit/ParManager.h"
#include "workshops/SlotState.h"
#include "workshops/WorkshopView.h"

using namespace eng;

// Null fields are skipped and the underscore comes only between two values: {nullptr, "shape"}
// with shape 3 adds "3", not "_3". With no fields the name is the prefix and ".png".
std::string ChoicePicture::of(const WorkshopView& shop) const {
    if (!prefix) return "";
    std::string name = prefix;
    const char* separator = "";
    for (const char* field : fields) {
        if (!field) continue;
        name += separator + std::to_string(shop.getChoice(field));
        separator = "_";
    }
    return name + ".png";
}

namespace workshop {

void burst(Node* node, Burst kind) {
    if (!node || kind == Burst::None) return;
    if (kind == Burst::Small)
        ParManager::getInstance()->addWanChengXiaoParticle(node, true);
    else
        ParManager::getInstance()->addWanChengParticle(node, true);
}

// The place is read at the call, so the node has to be standing at its final position then; called
// in mid-fall, it would settle at the height reached.
void fallIn(Node* node) {
    constexpr float kHeight = 80;
    constexpr double kSeconds = 0.5;
    if (!node) return;
    Vec2 place = node->getPosition();
    node->setPosition(place + Vec2(0, kHeight));
    node->runAction(MoveTo::create(kSeconds, place).get());
}

void bringTool(WorkshopView& shop, const char* path) { EffectManager::getInstance()->addToolEffect(shop.part(path)); }

void finishDrop(WorkshopView& shop, const char* pick) {
    useUp(shop.part(pick));
    if (Sprite* image = shop.getDropingView()) image->setVisible(false);
}

// With no carried picture this is false, so a release without one does not count as a finished
// drop.
bool dropDone(const WorkshopView& shop) {
    Sprite* image = shop.getDropingView();
    return image && !image->isVisible();
}

void attachRiding(WorkshopView& shop, const RidingParticle& riding) {
    Sprite* image = shop.getDropingView();
    if (!riding || !image) return;
    // Stored before the null check, so when no particle comes back the workshop does not keep the
    // riding node of an earlier drag.
    shop.riding() = static_cast<Node*>(ParManager::getInstance()->addNodeParticle(riding.file, image));
    Node* node = shop.riding().get();
    if (!node) return;
    Size size = image->getContentSize();
    // As a share, {0, 0.8} on a picture of 200 by 100 gives the point (0, 80).
    node->setPosition(riding.share ? Vec2(riding.position.x * size.width, riding.position.y * size.height)
                                   : riding.position);
    node->setScaleX(riding.scale.x);
    node->setScaleY(riding.scale.y);
    node->setRotation(riding.rotation);
    node->setLocalZOrder(riding.z);
    node->setVisible(!riding.onlyWhileWorking);
}

Node* emptySlotUnder(WorkshopView& shop, const char* holders, const char* slot, Vec2 point) {
    Node* all = shop.part(holders);
    if (!all) return nullptr;
    std::vector<Node*> empty;
    // Hidden holders and filled slots are left out before the nearest is sought, so a filled slot
    // cannot win over an empty one beside it.
    for (const auto& holder : all->getChildren())
        if (Node* place = holder->isVisible() ? holder->getChildByName(slot) : nullptr; place && !isFilled(place))
            empty.push_back(place);
    // A small slot takes a piece let go a fingertip beside it too.
    return shop.getFingerNode(empty, point);
}

}  // namespace workshop
