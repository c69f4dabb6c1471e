#include "app/ButtonLayer.h"

#include "engine/base/Ref.h"

ButtonLayer* ButtonLayer::getInstance() {
    static eng::RefPtr<ButtonLayer> instance;
    if (!instance) {
        eng::RefPtr<ButtonLayer> made = eng::makeRef<ButtonLayer>();
        if (!made->init()) return nullptr;
        instance = made;
    }
    return instance.get();
}

bool ButtonLayer::init() {
    Layer::init();
    onRun();
    return true;
}

void ButtonLayer::onRun() {}

void ButtonLayer::changeScene() {}

void ButtonLayer::setNextVisible(bool visible) { nextVisible_ = visible; }
