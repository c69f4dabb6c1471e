#include "kit/HeadManager.h"

#include <string>

#include "app/Layers.h"

namespace {
void removeEveryChildNamed(const std::string& name) {
    eng::Node* layer = EffectLayer::getInstance();
    while (eng::Node* child = layer->getChildByName(name)) child->removeFromParent();
}
}  // namespace

HeadManager* HeadManager::getInstance() {
    static HeadManager* instance = new HeadManager();
    return instance;
}

void HeadManager::removeClickHead() { EffectLayer::getInstance()->removeChildByName("click_head"); }

void HeadManager::removeMoveHead() { removeEveryChildNamed("move_head"); }

void HeadManager::removeGuideHead() { removeEveryChildNamed("tishiquan_head"); }
