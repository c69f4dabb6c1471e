/*
 * Gives views their touch handling, hit tests and popup animations. On entering the stage, a view
 * that listens to touches gets one swallowing listener, which forwards to its virtual touch
 * handlers. A parent opens a popup with addSUINode and closes it with removeSUINode, which mutes
 * the popup's listener, shrinks its layout and then detaches it. Popups built on SUIView take
 * their listener priority from the counter in SUIManager.
 */
#include "app/BaseView.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "app/DesignSize.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "state/SoundManager.h"

using namespace eng;

const char* BaseView::typeName() const { return className(); }

// typeid(*this) gives the dynamic type, so the first call must come after construction: inside a
// base constructor it would cache the base's name for good.
const char* BaseView::className() const {
    if (typeName_.empty()) {
        int status = 0;
        char* readable = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
        typeName_ = status == 0 && readable ? readable : typeid(*this).name();
        // __cxa_demangle allocates with malloc, so free releases it; on failure it is null, which
        // free accepts.
        std::free(readable);
    }
    return typeName_.c_str();
}

bool BaseView::init() {
    onRun();
    return true;
}

RefPtr<EventListenerTouchOneByOne> BaseView::makeTouchListener() {
    auto l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    return l;
}

void BaseView::onEnter() {
    if (listensToTouches()) {
        if (!listener_) listener_ = makeTouchListener();
        // A view that was cleaned up and added again needs its listener back; one that
        // registered it at a fixed priority before calling here keeps that.
        if (!listener_->isRegistered())
            Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                                 this);
    }
    Node::onEnter();
}

void BaseView::onExit() { Node::onExit(); }

bool BaseView::onTouchBegan(Touch*, Event*) { return false; }
void BaseView::onTouchMoved(Touch*, Event*) {}
void BaseView::onTouchEnded(Touch*, Event*) {}
// A cancelled touch ends like a lifted one, so a subclass that overrides onTouchEnded alone still
// gets to finish what it began.
void BaseView::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

bool BaseView::getIsClickNode(Node* node, Vec2 point) const {
    if (!node || !node->isVisible() || node->getOpacity() == 0) return false;
    Node* parent = node->getParent();
    if (parent && parent->getOpacity() == 0) return false;
    if (!ScreenManager::getInstance()->getScreenNodeVisible(node)) return false;
    Vec2 local = parent ? parent->convertToNodeSpace(point) : point;
    return node->getBoundingBox().containsPoint(local);
}

bool BaseView::getIsClickNodeRect(Node* node, Vec2 point, float size) const {
    if (!node || !node->isVisible() || node->getOpacity() == 0) return false;
    if (!ScreenManager::getInstance()->getScreenNodeVisible(node)) return false;
    Node* parent = node->getParent();
    Vec2 local = parent ? parent->convertToNodeSpace(point) : point;
    // A size of 40 at screen scale 2 gives a side of 80, reaching 40 each way from the point.
    float side = size * ScreenManager::getInstance()->getScreenSmallScale(kDesignWidth, kDesignHeight);
    Rect square(local.x - side / 2, local.y - side / 2, side, side);
    return node->getBoundingBox().intersectsRect(square);
}

Node* BaseView::getFingerNode(const std::vector<Node*>& nodes, Vec2 point) const {
    float side = kFingerSide * ScreenManager::getInstance()->getScreenSmallScale(kDesignWidth, kDesignHeight);
    Node* nearest = nullptr;
    float best = 0;
    for (Node* node : nodes) {
        // A direct hit returns at once, so of overlapping boxes the first in the list wins,
        // whichever middle is nearer.
        if (getIsClickNode(node, point)) return node;
        // Asked with its own middle: whether it could be hit at all.
        Rect box = node ? node->getWorldBoundingBox() : Rect();
        if (!node || !getIsClickNode(node, box.center())) continue;
        // At scale 1 a 60 x 140 box centred on (200, 300) grows to 100 x 140: a tap at (160, 300)
        // misses the box but lands in the finger area, at distance 40.
        float w = std::max(box.size.width, side), h = std::max(box.size.height, side);
        Rect finger(box.midX() - w / 2, box.midY() - h / 2, w, h);
        float d = (point - box.center()).length();
        if (finger.containsPoint(point) && (!nearest || d < best)) nearest = node, best = d;
    }
    return nearest;
}

Node* BaseView::getYingZi(Node* node) const {
    if (!node || !node->getParent()) return nullptr;
    for (const auto& sibling : node->getParent()->getChildren())
        if (sibling->getName() == "yingzi" && sibling->getTag() == node->getTag()) return sibling.get();
    return nullptr;
}

// True turns touches off. While the view has no listener yet, the call has no effect.
void BaseView::clearEvent(bool off) {
    if (listener_) listener_->setEnabled(!off);
}

void BaseView::addGrayLayer() {
    Size win = Director::getInstance()->getWinSize();
    auto gray = Sprite::create("common/hui.png");
    gray->setName("grayLayer");
    gray->setPosition(win.width / 2, win.height / 2);
    Size s = gray->getContentSize();
    // Covers three times the window each way: a picture 64 wide in a 1024 window gets scale 48.
    // The test keeps an empty picture from dividing by zero.
    if (s.width > 0 && s.height > 0) gray->setScale(win.width / s.width * 3, win.height / s.height * 3);
    gray->setOpacity(0);
    addChild(gray.get(), 0);
    gray->runAction(FadeTo::create(0.5, 255));
}

void BaseView::removeGrayLayer() { removeChildByName("grayLayer"); }

void BaseView::addSUINode(BaseView* popup) {
    if (!popup) return;
    SoundManager::getInstance()->playEffect("caidanchu.mp3");
    addChild(popup);
    Node* ui = popup->getUINode();
    if (!ui) return;
    // Read before the scale drops to 0, or the layout would have no size to grow back to.
    float sx = ui->getScaleX(), sy = ui->getScaleY();
    ui->setScale(0);
    ui->runAction(EaseBackOut::create(ScaleTo::create(0.5, sx, sy)));
}

void BaseView::removeSUINode(BaseView* popup, std::function<void()> completion) {
    if (!popup) return;
    SoundManager::getInstance()->playEffect("caidantui.mp3");
    // Muted at once, so a tap during the half-second shrink can't start something in a popup that
    // is leaving.
    popup->clearEvent(true);
    RefPtr<BaseView> keep(popup);
    // completion runs while the popup is still attached; keep holds the popup alive even if
    // completion detaches it.
    auto finish = [keep, completion = std::move(completion)] {
        if (completion) completion();
        keep->removeFromParent();
    };
    if (Node* ui = popup->getUINode())
        ui->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.5, 0.0f)), CallFunc::create(finish)));
    else
        popup->runAction(Sequence::create(DelayTime::create(0.5), CallFunc::create(finish)));
    if (Node* gray = popup->getChildByName("grayLayer")) gray->runAction(FadeTo::create(0.5, 0));
}

void SUIView::onEnter() {
    if (!listener_) {
        listener_ = makeTouchListener();
        SUIManager* counter = SUIManager::getInstance();
        // Index 0 gives priority -2, the next popup -3. This must precede BaseView::onEnter, which
        // would otherwise create a scene-graph listener and leave this block nothing to do.
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            listener_.get(), -counter->getSUIView_index() - 2);
        counter->setSUIView_index(counter->getSUIView_index() + 1);
    }
    BaseView::onEnter();
}

void SUIView::onExit() {
    // Dropping the listener makes the next enter take a fresh index, so a reopened popup counts as
    // the newest.
    if (listener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
    BaseView::onExit();
}

SUIManager* SUIManager::getInstance() {
    static SUIManager* instance = new SUIManager();
    return instance;
}
