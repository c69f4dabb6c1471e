#include "workshops/steps/StepParts.h"

#include "kit/EffectManager.h"
#include "kit/ParManager.h"
#include "workshops/SlotState.h"
#include "workshops/WorkshopView.h"

using namespace eng;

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

void bringTool(WorkshopView& shop, const char* path) { EffectManager::getInstance()->addToolEffect(shop.part(path)); }

void finishDrop(WorkshopView& shop, const char* pick) {
    useUp(shop.part(pick));
    if (Sprite* image = shop.getDropingView()) image->setVisible(false);
}

bool dropDone(const WorkshopView& shop) {
    Sprite* image = shop.getDropingView();
    return image && !image->isVisible();
}

}  // namespace workshop
