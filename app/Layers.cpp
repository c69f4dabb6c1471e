/*
 * Hands out the singleton layers and handles the input tied to them: the back key on the view
 * layer and the touch block on the effect layer. The exit dialog comes from a factory, which must
 * be set before the back key can open anything. Resetting detaches and empties the layers but
 * keeps the instances, ready for another root scene.
 */
#include "app/Layers.h"

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace eng;

namespace {

ExitDialogFactory g_exitDialog = nullptr;

}  // namespace

void setExitDialogFactory(ExitDialogFactory factory) { g_exitDialog = factory; }

MainLayer* MainLayer::getInstance() { return layerInstance<MainLayer>(); }
UiLayer* UiLayer::getInstance() { return layerInstance<UiLayer>(); }
XinShouLayer* XinShouLayer::getInstance() { return layerInstance<XinShouLayer>(); }
EffectLayer* EffectLayer::getInstance() { return layerInstance<EffectLayer>(); }

void MainLayer::addUINode(Node* view) {
    if (!view) return;
    addChild(view, 0);
    // Only a plain pointer is remembered; it is the child list that keeps the view alive.
    setUINode(view);
}

void MainLayer::onEnter() {
    Layer::onEnter();
    // The layer may enter again under another root scene; a second listener beside a registered
    // one would handle each key release twice.
    if (keys_ && keys_->isRegistered()) return;
    keys_ = EventListenerKeyboard::create();
    keys_->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys_.get(), this);
}

void MainLayer::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::Back) return;
    Scene* root = Director::getInstance()->getRunningScene();
    // The name given to the dialog below marks it as open, so pressing back again adds no second
    // one.
    if (!root || root->getChildByName("tuichu_view")) return;
    if (!g_exitDialog) {
        log("back key: no exit dialog to open yet");
        return;
    }
    RefPtr<Node> dialog = g_exitDialog();
    if (!dialog) return;
    dialog->setName("tuichu_view");
    root->addChild(dialog.get());
}

void EffectLayer::onEnter() {
    Layer::onEnter();
    if (blocker_ && blocker_->isRegistered()) return;
    blocker_ = EventListenerTouchOneByOne::create();
    blocker_->setSwallowTouches(true);
    // Looked up afresh at each touch, so blocking starts and ends with the child itself and no
    // flag has to be kept in step.
    blocker_->onTouchBegan = [this](Touch*, Event*) { return getChildByName("drop_view") != nullptr; };
    // A fixed-priority listener is not tied to a node, so onExit has to remove it by hand.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(blocker_.get(), -99);
}

void EffectLayer::onExit() {
    if (blocker_) Director::getInstance()->getEventDispatcher()->removeEventListener(blocker_.get());
    blocker_.reset();
    Layer::onExit();
}

void resetLayers() {
    Node* layers[] = {MainLayer::getInstance(), UiLayer::getInstance(), XinShouLayer::getInstance(),
                      EffectLayer::getInstance()};
    for (Node* layer : layers) {
        layer->removeFromParentAndCleanup(true);
        layer->removeAllChildren();
        layer->setPosition(0, 0);
        layer->setVisible(true);
    }
    // The children are gone by now, so the plain pointer to the last view must be cleared as well.
    MainLayer::getInstance()->setUINode(nullptr);
}
