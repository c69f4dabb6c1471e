/*
 * Turns touches into button presses. A menu claims a touch only if it begins on a visible item,
 * remembers that item in pressed_ and calls its handler when the finger lifts over it. The
 * listener is made in onEnter and dropped in onExit, so a menu off the stage hears nothing.
 */
#include "app/ButtonLayerMenu.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace eng;

RefPtr<BarMenuItem> BarMenuItem::create(const std::string& picture, const std::string& name, Handler handler) {
    auto item = makeRef<BarMenuItem>();
    item->init();
    item->setTexture(picture);
    item->setName(name);
    item->handler_ = std::move(handler);
    return item;
}

void BarMenuItem::activate() {
    // The handler may remove the bar's scene; keep the item alive through it.
    RefPtr<BarMenuItem> keep(this);
    if (handler_) handler_(this);
}

RefPtr<BarMenu> BarMenu::create(const std::vector<BarMenuItem*>& items) {
    auto menu = makeRef<BarMenu>();
    menu->init();
    // Null entries are left out. The list order becomes the child order on which itemAt depends.
    for (BarMenuItem* item : items)
        if (item) menu->addChild(item);
    return menu;
}

void BarMenu::onEnter() {
    Node::onEnter();
    if (listener_ && listener_->isRegistered()) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) {
        pressed_ = itemAt(t->getLocation());
        return pressed_.get() != nullptr;
    };
    // The press follows the finger: sliding off an item clears it, and sliding onto another makes
    // that one the pressed item.
    listener_->onTouchMoved = [this](Touch* t, Event*) { pressed_ = itemAt(t->getLocation()); };
    listener_->onTouchEnded = [this](Touch* t, Event*) {
        BarMenuItem* item = pressed_.get();
        // Cleared before the handler runs, so a handler that changes the scene leaves no press
        // behind.
        pressed_.reset();
        if (item && itemAt(t->getLocation()) == item) item->activate();
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) { pressed_.reset(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void BarMenu::onExit() {
    if (listener_) Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
    pressed_.reset();
    Node::onExit();
}

// A hidden parent does not change an item's own visible flag, so the whole chain up to the root is
// checked.
bool BarMenu::shownOnScreen() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

BarMenuItem* BarMenu::itemAt(Vec2 world) const {
    if (!shownOnScreen()) return nullptr;
    Vec2 local = convertToNodeSpace(world);
    const auto& items = getChildren();
    // Last child first, so where boxes overlap the later item gets the press. Children that are
    // not BarMenuItem are passed over.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<BarMenuItem*>(it->get());
        if (item && item->isVisible() && item->getBoundingBox().containsPoint(local)) return item;
    }
    return nullptr;
}
