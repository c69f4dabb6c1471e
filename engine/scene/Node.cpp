/*
 * Keeps the tree of nodes and walks it for placing, drawing and life on the stage. Every add goes
 * through insertChild, which only marks the order stale; the sort waits until getChildren is next
 * asked. Entering, leaving and cleanup run down the subtree, and pause, resume or drop what the
 * Director's action manager, scheduler and event dispatcher hold under this node's address.
 * Parents own children through RefPtr, while parent_ is a bare pointer that must be cleared
 * whenever the two part.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace eng {

RefPtr<Node> Node::create() {
    auto n = makeRef<Node>();
    n->init();
    return n;
}

Node::Node() = default;

Node::~Node() {
    // Children outlive nothing but their parent's reference: detach them first so
    // they never point back at a dead parent.
    for (auto& c : children_) c->parent_ = nullptr;
    // peekInstance may give null, so a node can die when there is no Director. The managers know a
    // node by its bare address, and the callback from scheduleUpdate captures `this`; an entry
    // left behind would call into freed memory.
    Director* d = Director::peekInstance();
    if (d) {
        d->getActionManager()->removeAllActionsFromTarget(this);
        d->getScheduler()->unscheduleAllForTarget(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// --- hierarchy ---

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZOrder) { insertChild(child, localZOrder); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

// Null, the node itself and a child that already has a parent are turned away, so a node sits in
// one children_ list at a time. To move a node, remove it from its old parent first.
void Node::insertChild(Node* child, int localZOrder) {
    if (!child || child == this) return;
    if (child->parent_) {
        log("addChild: node '%s' already has a parent; ignored", child->name_.c_str());
        return;
    }
    child->localZ_ = localZOrder;
    // The arrival number settles ties in z-order: children added with z 0, 0, -1 get arrivals 0,
    // 1, 2 and are drawn third, first, second.
    child->arrival_ = nextArrival_++;
    child->parent_ = this;
    children_.emplace_back(child);
    childrenDirty_ = true;
    // Last, because onEnter may look at the parent or siblings. Under a parent not yet running,
    // the child waits for the parent's own onEnter.
    if (running_) child->onEnter();
}

// arrival_ stays as it was, so a node raised from 0 to 5 and put back to 0 returns to its old
// place among its equals.
void Node::setLocalZOrder(int z) {
    if (localZ_ == z) return;
    localZ_ = z;
    if (parent_) parent_->childrenDirty_ = true;
}

// Const because the getters need it: children_ and childrenDirty_ are mutable, and only their
// order changes, not which children there are. The flag spares a sort on each lookup and each
// frame.
void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

// Order matters: the child leaves the stage and is cleaned up while parent_ is still set, so its
// overrides can still reach the parent. Without cleanup its actions and callbacks are only paused,
// and resume if it is added to a running node again.
void Node::detachChild(size_t index, bool cleanup) {
    RefPtr<Node> child = children_[index];  // keeps it alive through exit and cleanup
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<long>(index));
}

// If the parent held the last reference, this node is destroyed before the call returns; a caller
// must not touch it afterwards without a reference of its own.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<RefPtr<Node>> old;
    // The list is emptied before any callback runs, so an onExit or cleanup that changes children_
    // can't upset the loop. A child added meanwhile lands in the new list and stays.
    old.swap(children_);
    for (auto& child : old) {
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

// With duplicate names the first in drawing order wins, so a change of z-order can change the
// answer.
Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : getChildren())
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::getChildByPath(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Node* node = this;
    while (node) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        Node* child = name == "*" ? node->firstVisibleChild() : node->getChildByName(std::string(name));
        if (slash == std::string_view::npos) return child;
        node = child;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

Node* Node::firstVisibleChild() const {
    for (const auto& c : getChildren())
        if (c->isVisible()) return c.get();
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : getChildren())
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

// A child is tested before its own descendants, and its whole subtree before the next sibling; the
// first match ends the search.
Node* Node::findDescendant(const std::function<bool(Node*)>& match) const {
    for (const auto& c : getChildren()) {
        if (match(c.get())) return c.get();
        if (Node* found = c->findDescendant(match)) return found;
    }
    return nullptr;
}

// --- transform ---

AffineTransform Node::getNodeToParentTransform() const {
    // Asked through the virtual getter, not contentSize_, so a node that sizes itself lazily has
    // its size settled before the anchor is worked out.
    const Size& size = getContentSize();
    Vec2 anchorPx(anchor_.x * size.width, anchor_.y * size.height);
    constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
    // The factors act on a point from right to left: anchor to origin, scale, rotate, move. With
    // position (100, 50), size 40x20, anchor (0.5, 0.5) and scale 2, the corner (0, 0) goes to
    // (-20, -10), then (-40, -20), then (60, 30), while the anchor lands on the position itself.
    AffineTransform t = AffineTransform::translation(position_.x, position_.y);
    // Negated because rotation_ counts clockwise, against the usual mathematical sense.
    if (rotation_ != 0) t = t * AffineTransform::rotation(-rotation_ * kDegToRad);
    t = t * AffineTransform::scaling(scaleX_, scaleY_);
    return t * AffineTransform::translation(-anchorPx.x, -anchorPx.y);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so the node's own transform acts first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    const Size& size = getContentSize();
    return convertToWorldSpace(local + Vec2(anchor_.x * size.width, anchor_.y * size.height));
}

Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    const Size& size = getContentSize();
    return convertToNodeSpace(world) - Vec2(anchor_.x * size.width, anchor_.y * size.height);
}

Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    return getNodeToParentTransform().apply(Rect(0, 0, size.width, size.height));
}

// The rectangle goes through the combined transform once; boxing it anew at each level would make
// it grow under rotated ancestors.
Rect Node::getWorldBoundingBox() const {
    const Size& size = getContentSize();
    return getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
}

// --- look ---

uint8_t Node::getDisplayedOpacity() const {
    // Climbs until the first ancestor that doesn't cascade, which shuts off everything above it
    // too, as visit does on the way down. Opacity 128 under a parent of 128 gives 128 * 128 / 255
    // = 64.
    int value = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) value = value * p->opacity_ / 255;
    return static_cast<uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
    int r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// --- stage ---

void Node::onEnter() {
    // Set before the children are entered, so a child added by one of their onEnter calls is
    // entered at once by insertChild. The checks in the loop below skip those already running and
    // those taken away meanwhile.
    running_ = true;
    Director* d = Director::getInstance();
    d->getActionManager()->resumeTarget(this);
    d->getScheduler()->resumeTarget(this);
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<RefPtr<Node>> kids = getChildren();
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

// The reverse of onEnter: children leave first, and this node counts as running until they have.
// Actions and callbacks are paused, not dropped.
void Node::onExit() {
    std::vector<RefPtr<Node>> kids = getChildren();
    for (auto& c : kids)
        if (c->running_) c->onExit();
    Director* d = Director::getInstance();
    d->getActionManager()->pauseTarget(this);
    d->getScheduler()->pauseTarget(this);
    running_ = false;
}

void Node::cleanup() {
    Director* d = Director::getInstance();
    d->getActionManager()->removeAllActionsFromTarget(this);
    d->getScheduler()->unscheduleAllForTarget(this);
    d->getEventDispatcher()->removeEventListenersForTarget(this);
    // unscheduleAllForTarget dropped the per-frame update as well; with the flag still set, a
    // later scheduleUpdate would return early and do nothing.
    updateScheduled_ = false;
    std::vector<RefPtr<Node>> kids = children_;
    for (auto& c : kids) c->cleanup();
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node off the stage the action starts paused, and onEnter resumes it.
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    if (updateScheduled_) return;
    updateScheduled_ = true;
    Director::getInstance()->getScheduler()->scheduleUpdate(
        this, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() {
    if (!updateScheduled_) return;
    updateScheduled_ = false;
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                 const Color3B& parentColor) {
    // Either flag cuts off the whole subtree, children included.
    if (!visible_ || !drawn_) return;
    AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    uint8_t opacity = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    Color3B color{static_cast<uint8_t>(color_.r * parentColor.r / 255),
                  static_cast<uint8_t>(color_.g * parentColor.g / 255),
                  static_cast<uint8_t>(color_.b * parentColor.b / 255)};
    // What the children inherit: this node's displayed values, or (not cascading) none of them.
    uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    // White is the neutral tint: multiplying by 255 / 255 leaves the child's own colour as it is.
    Color3B childColor = cascadeColor_ ? color : Color3B::white();
    const auto& kids = getChildren();
    size_t i = 0;
    // Children below z 0 go behind this node's own drawing, the rest in front. The list is sorted,
    // so one index splits it, and since kids is a reference, children must not be added or removed
    // during the walk.
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->visit(renderer, toWorld, childOpacity, childColor);
    draw(renderer, toWorld, opacity, color);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, toWorld, childOpacity, childColor);
}

void Node::draw(Renderer&, const AffineTransform&, uint8_t, const Color3B&) {}

void Node::describe(JsonWriter&) const {}

// Splits the children at z 0 as visit does, but leaves out no hidden or undrawn nodes. Appends to
// `out` without clearing it.
void Node::collectInDrawOrder(std::vector<Node*>& out) {
    const auto& kids = getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->collectInDrawOrder(out);
    out.push_back(this);
    for (; i < kids.size(); ++i) kids[i]->collectInDrawOrder(out);
}

}  // namespace eng
