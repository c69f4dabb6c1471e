/*
 * Scrolls a container child by changing its position, which is the content offset. Touch handlers
 * turn finger movement into steps while dragging_ is set; on release, endTouch leaves the content
 * at rest, starts a glide or springs it back. Once per update, motion_ picks the tween or the
 * glide to advance, and a glide that slows down passes through settle, which may start a tween.
 * These paths all change the offset through moveContainerTo, which notifies the subclass hook and
 * then the delegate. Those callbacks can call back into the view, so state is set before the move
 * or checked again after it.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {
// Feel of the scrolling; per-frame factors are for frames of 1/60 s and scale with dt.
constexpr float kAnimatedScrollTime = 0.15f;
constexpr float kSpringBackTime = 0.2f;
constexpr float kOverscrollResistance = 0.5f;  // share of the finger's movement past an end
constexpr float kGlideFriction = 0.95f;        // speed kept per frame while gliding
constexpr float kOverscrollFriction = 0.6f;    // speed kept per frame while gliding past an end
constexpr float kMinFlickSpeed = 120.0f;       // pixels per second needed to start gliding
constexpr float kStopSpeed = 20.0f;            // gliding ends below this
constexpr unsigned long kFlickFrames = 2;      // a release this soon after a move still flicks
constexpr double kTimeTolerance = 1e-4;        // far below a frame: rounding never costs one

// Starts fast and slows towards the end: halfway through the time, 0.5 * 1.5 = 0.75 of the way is
// done.
float easeOutQuad(float t) { return t * (2 - t); }

// Valid offsets of one axis. Content shorter than the view has a single resting
// place: its left edge at the view's left, its top edge at the view's top.
struct AxisRange {
    float lo, hi;
    float clamp(float v) const { return std::min(std::max(v, lo), hi); }
};
// A 100 wide view on 300 wide content has minX = -200, so x runs from -200 to 0. With 60 wide
// content minX is 40 and x stays at 0.
AxisRange rangeX(float minX) { return minX <= 0 ? AxisRange{minX, 0} : AxisRange{0, 0}; }
// Differs from rangeX for short content: y grows upwards, so resting at minY, not 0, puts the top
// edges together.
AxisRange rangeY(float minY) { return minY <= 0 ? AxisRange{minY, 0} : AxisRange{minY, minY}; }

// Moves `value` by `delta`, with resistance on the part that goes past the range.
float resistedStep(float value, float delta, const AxisRange& r) {
    // From -10 with delta 30 and hi = 0, the first 10 count in full and the other 20 at half,
    // giving 10. A value already past the end has no inside part, so the whole step is halved.
    // Steps back towards the range match neither branch and keep full length.
    float next = value + delta;
    if (delta > 0 && next > r.hi) {
        float inside = std::max(0.0f, r.hi - value);
        return value + inside + (delta - inside) * kOverscrollResistance;
    }
    if (delta < 0 && next < r.lo) {
        float inside = std::min(0.0f, r.lo - value);
        return value + inside + (delta - inside) * kOverscrollResistance;
    }
    return next;
}
}  // namespace

RefPtr<ScrollView> ScrollView::create(Size viewSize, Node* container) {
    auto view = makeRef<ScrollView>();
    view->init();
    RefPtr<Node> content = container ? RefPtr<Node>(container) : Node::create();
    view->setContainer(content.get());
    view->setViewSize(viewSize);
    return view;
}

ScrollView::ScrollView() = default;

// --- geometry ---

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    // While a finger or a motion drives the offset, clamping here would make the content jump
    // under it.
    if (container_ && !dragging_ && motion_ == Motion::None) moveContainerTo(clampOffset(getContentOffset()));
}

void ScrollView::setContainer(Node* container) {
    if (!container) {
        log("scroll view: a container is required; kept the old one");
        return;
    }
    if (container == container_.get()) return;
    if (container_) removeChild(container_.get(), true);
    stopScrolling();
    // The reference is taken before the node leaves its old parent, which may hold the last other
    // one.
    container_ = container;
    if (container->getParent()) container->removeFromParentAndCleanup(false);
    container->setAnchorPoint(Vec2(0, 0));
    addChild(container);
    // The base version is called on purpose: the override would write the size back to the
    // container and clamp once more.
    Node::setContentSize(container->getContentSize());
    moveContainerTo(clampOffset(container->getPosition()));
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (!container_) return;
    container_->setContentSize(size);
    if (!dragging_ && motion_ == Motion::None) moveContainerTo(clampOffset(getContentOffset()));
}

Rect ScrollView::getViewRect() const {
    return getNodeToWorldTransform().apply(Rect(0, 0, viewSize_.width, viewSize_.height));
}

// --- offset ---

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

Vec2 ScrollView::maxContainerOffset() const { return Vec2(0, 0); }

Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2(0, 0);
    const Size& c = container_->getContentSize();
    // The scale counts: 300 wide content at scale 2 in a 100 wide view gives 100 - 600 = -500.
    // Content smaller than the view gives a positive value, which rangeX and rangeY turn into a
    // single resting place.
    return Vec2(viewSize_.width - c.width * container_->getScaleX(),
                viewSize_.height - c.height * container_->getScaleY());
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    Vec2 m = minContainerOffset();
    return Vec2(rangeX(m.x).clamp(offset.x), rangeY(m.y).clamp(offset.y));
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        // The empty ease makes stepTween run linearly.
        startTween(clampOffset(offset), kAnimatedScrollTime, {});
        return;
    }
    stopScrolling();
    moveContainerTo(clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds, std::function<float(float)> ease) {
    // Written as a negation so that NaN is caught along with zero and negative times; stepTween
    // divides by this duration.
    if (!(seconds > 0)) {
        setContentOffset(offset, false);
        return;
    }
    startTween(clampOffset(offset), seconds, std::move(ease));
}

void ScrollView::stopScrolling() {
    motion_ = Motion::None;
    velocity_ = Vec2();
}

void ScrollView::moveContainerTo(Vec2 offset) {
    // An unchanged offset returns early, so the hook and the delegate hear of real changes only.
    if (!container_ || container_->getPosition() == offset) return;
    RefPtr<ScrollView> keep(this);  // the delegate may drop the view
    container_->setPosition(offset);
    onScrolled();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// --- motion ---

void ScrollView::startTween(Vec2 target, float seconds, std::function<float(float)> ease) {
    motion_ = Motion::Tween;
    // Starting from the current offset lets a new tween take over from a running motion without a
    // jump.
    tweenFrom_ = getContentOffset();
    tweenTo_ = target;
    tweenTime_ = seconds;
    tweenElapsed_ = 0;
    tweenEase_ = std::move(ease);
}

void ScrollView::stepTween(float dt) {
    tweenElapsed_ += dt;
    // Summed frame times can land just short of the duration; without the tolerance a 0.2 s tween
    // could need a 13th frame at 60 frames per second.
    if (tweenElapsed_ + kTimeTolerance >= tweenTime_) {
        // Cleared before the last move, so a callback sees the scrolling as finished and can start
        // a new motion that nothing here overwrites. The move goes to tweenTo_ itself, whatever
        // the ease would return at 1.
        motion_ = Motion::None;
        moveContainerTo(tweenTo_);
        return;
    }
    float t = static_cast<float>(tweenElapsed_ / tweenTime_);
    float e = tweenEase_ ? tweenEase_(t) : t;
    moveContainerTo(tweenFrom_ + (tweenTo_ - tweenFrom_) * e);
}

void ScrollView::stepGlide(float dt) {
    float frames = dt * 60;
    Vec2 next = getContentOffset() + velocity_ * dt;
    Vec2 inside = clampOffset(next);
    // Raising to the number of frames makes the slowdown independent of frame rate: a step of 1/30
    // s keeps 0.95 * 0.95 = 0.9025 of the speed. Each axis is judged alone, so one can brake past
    // its end while the other glides on.
    float keepX = std::pow(inside.x == next.x ? kGlideFriction : kOverscrollFriction, frames);
    float keepY = std::pow(inside.y == next.y ? kGlideFriction : kOverscrollFriction, frames);
    if (!bounceable_) {
        // Without bouncing the ends are walls.
        if (inside.x != next.x) keepX = 0;
        if (inside.y != next.y) keepY = 0;
        next = inside;
    }
    velocity_ = Vec2(velocity_.x * keepX, velocity_.y * keepY);
    moveContainerTo(next);
    // The move may have run a callback that stopped the glide or started a tween, hence the second
    // look at motion_. A glide at 600 pixels per second inside the range falls below 20 after 67
    // frames.
    if (motion_ == Motion::Glide && velocity_.length() < kStopSpeed) settle();
}

void ScrollView::settle() {
    Vec2 here = getContentOffset();
    Vec2 target = clampOffset(here);
    velocity_ = Vec2();
    // Content in bounds simply comes to rest; anything past an end gets the spring-back tween.
    if (target == here) {
        motion_ = Motion::None;
        return;
    }
    startTween(target, kSpringBackTime, easeOutQuad);
}

void ScrollView::update(float dt) {
    if (motion_ == Motion::Tween)
        stepTween(dt);
    else if (motion_ == Motion::Glide)
        stepGlide(dt);
}

// --- touches ---

bool ScrollView::shownOnStage() const {
    if (!isRunning()) return false;
    // A hidden ancestor hides this view too, so the whole parent chain must be visible.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

Vec2 ScrollView::localDelta(Vec2 fromWorld, Vec2 toWorld) const {
    AffineTransform toLocal = getWorldToNodeTransform();
    // Subtracting two converted points cancels the view's position and leaves its scale and
    // rotation: at scale 2, 20 world pixels become 10 local ones.
    Vec2 d = toLocal.apply(toWorld) - toLocal.apply(fromWorld);
    if (direction_ == ScrollDirection::Vertical) d.x = 0;
    if (direction_ == ScrollDirection::Horizontal) d.y = 0;
    return d;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // One finger at a time: a second touch is refused until the first has ended.
    if (!touch || dragging_ || !container_ || !shownOnStage()) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    stopScrolling();  // a finger on gliding content holds it
    touchId_ = touch->getId();
    dragging_ = true;
    touchMoved_ = false;
    touchStart_ = touchLast_ = touch->getLocation();
    // With no step recorded, a touch that never moves the content has speed 0 at release and
    // cannot glide.
    lastStep_ = Vec2();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!touch || !dragging_ || touch->getId() != touchId_) return;
    followTouch(touch->getLocation());
}

void ScrollView::followTouch(Vec2 at) {
    if (!touchMoved_) {
        // The distance covers both axes, so a sideways drag on a vertical view still stops being a
        // tap, though localDelta then yields no movement.
        if (at.distance(touchStart_) <= kTapSlop) return;
        touchMoved_ = true;  // from here on the content follows the finger, counted from the start
    }
    Vec2 delta = localDelta(touchLast_, at);
    touchLast_ = at;
    if (delta == Vec2()) return;  // a release where the last move ended keeps that move's speed
    // Stored before resistance or clamping, so a flick takes the finger's speed, not the
    // content's.
    lastStep_ = delta;
    lastStepFrame_ = Director::getInstance()->getTotalFrames();
    Vec2 here = getContentOffset();
    Vec2 next;
    if (bounceable_) {
        Vec2 m = minContainerOffset();
        next = Vec2(resistedStep(here.x, delta.x, rangeX(m.x)), resistedStep(here.y, delta.y, rangeY(m.y)));
    } else {
        next = clampOffset(here + delta);
    }
    moveContainerTo(next);
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (!touch || !dragging_ || touch->getId() != touchId_) return;
    followTouch(touch->getLocation());  // the release point may lie beyond the last move
    endTouch(true);
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (!touch || !dragging_ || touch->getId() != touchId_) return;
    endTouch(false);
}

void ScrollView::endTouch(bool allowGlide) {
    dragging_ = false;
    touchId_ = -1;
    Vec2 here = getContentOffset();
    // Being past an end comes before any flick. It also covers content that a finger caught in
    // mid-bounce and released without moving.
    if (clampOffset(here) != here) {
        settle();
        return;
    }
    // With the last step in frame 100, a release in frame 102 still flicks and one in frame 103
    // does not.
    bool recent = lastStepFrame_ + kFlickFrames >= Director::getInstance()->getTotalFrames();
    // The last step is taken as one frame's movement, so 2 pixels give 120 per second, just enough
    // to glide.
    Vec2 speed = lastStep_ * 60.0f;
    if (allowGlide && touchMoved_ && recent && speed.length() >= kMinFlickSpeed) {
        velocity_ = speed;
        motion_ = Motion::Glide;
    }
}

void ScrollView::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    if (on) {
        registerListener();
    } else if (listener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
}

void ScrollView::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

void ScrollView::registerListener() {
    // Called from both setTouchEnabled and onEnter, in either order and repeatedly: the listener
    // is made once and added only while it is not registered.
    if (!touchEnabled_) return;
    if (!listener_) {
        listener_ = EventListenerTouchOneByOne::create();
        // The listener dies with the node's registration, so `this` is safe here.
        listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
        listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
        listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
        listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    }
    listener_->setSwallowTouches(swallow_);
    if (!listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

// --- stage and drawing ---

void ScrollView::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // again after a clean-up took it away
    registerListener();
}

void ScrollView::onExit() {
    // A drag left open would make onTouchBegan refuse every later touch.
    if (dragging_) endTouch(false);
    Node::onExit();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                       const Color3B& parentColor) {
    if (!isVisible() || !isDrawn()) return;
    if (!clipping_) {
        Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
        return;
    }
    // Needed for the clip alone; Node::visit gets the parent's transform, as in the branch without
    // clipping.
    AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(toWorld.apply(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
    // Each push needs its pop, or what is drawn after this view would be clipped to it as well.
    renderer.popClip();
}

void ScrollView::describe(JsonWriter& out) const {
    Vec2 offset = getContentOffset();
    out.key("viewSize");
    out.beginArray();
    out.value(static_cast<double>(viewSize_.width));
    out.value(static_cast<double>(viewSize_.height));
    out.endArray();
    out.key("offset");
    out.beginArray();
    out.value(static_cast<double>(offset.x));
    out.value(static_cast<double>(offset.y));
    out.endArray();
}

}  // namespace eng
