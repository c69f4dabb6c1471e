/*
 * Builds the containers that span the window; each takes its size from the director once, in init,
 * and does not follow later changes.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace eng {

RefPtr<Scene> Scene::create() {
    auto s = makeRef<Scene>();
    s->init();
    return s;
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

RefPtr<Layer> Layer::create() {
    auto l = makeRef<Layer>();
    l->init();
    return l;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
