#pragma once
// A window onto a larger content node that the finger scrolls. The content lives
// in a container child whose position is the content offset; only the part inside
// the view rectangle is drawn. Past the ends the content follows the finger with
// resistance and springs back on release; a flick keeps it gliding for a while.
// Everything moves on the engine's frame clock.
//
// Touches come either from the view's own listener (setTouchEnabled(true)) or
// from an owner that claims them and hands them in through onTouchBegan/Moved/Ended.

#include <functional>

#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

namespace eng {

class ScrollView;
class Touch;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // The content offset changed (dragging, gliding, springing back or set by code).
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    // This scroll view does not zoom; kept so list views can declare the pair.
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollView : public Node {
public:
    // Without a container an empty one is made.
    static RefPtr<ScrollView> create(Size viewSize, Node* container = nullptr);
    ScrollView();
    const char* typeName() const override { return "ScrollView"; }

    // --- geometry ---
    // The visible window, from the view's origin in its own space.
    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_.get(); }
    // Replaces the container (null is refused); the offset is kept in bounds.
    void setContainer(Node* container);
    // The size of the scrolled content: it is the container's size.
    void setContentSize(const Size& size) override;
    virtual void setDirection(ScrollDirection d) { direction_ = d; }
    ScrollDirection getDirection() const { return direction_; }
    // Clipping to the view rectangle is on by default.
    void setClippingToBounds(bool on) { clipping_ = on; }
    bool isClippingToBounds() const { return clipping_; }

    // --- offset ---
    // The container's position. Offsets run from minContainerOffset() (content's
    // far end in view) to maxContainerOffset() (0, 0). Content smaller than the
    // view rests against the view's top-left corner.
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // Brought into bounds first. Animated moves take a short fixed time.
    void setContentOffset(Vec2 offset, bool animated = false);
    // Moves there over `seconds` of frame time; `ease` bends progress 0..1 (linear when empty).
    void setContentOffsetInDuration(Vec2 offset, float seconds, std::function<float(float)> ease = {});
    // Ends gliding, springing back and timed moves where they stand.
    void stopScrolling();
    // Gliding, springing back or a timed move is under way.
    bool isScrolling() const { return motion_ != Motion::None; }

    // --- behaviour ---
    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // --- touches ---
    // Own listener at scene-graph priority; off by default (owners usually forward).
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Whether the own listener swallows the touches it claims (default true).
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }
    // Claims a touch that starts inside the view rectangle of a visible, running view.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // A claimed touch is down.
    bool isDragging() const { return dragging_; }
    // The current (or last) touch went further than a tap may.
    bool isTouchMoved() const { return touchMoved_; }
    // The view rectangle in world space.
    Rect getViewRect() const;

    // A tap may wander this far (window pixels) and still be a tap.
    static constexpr float kTapSlop = 8.0f;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
               const Color3B& parentColor) override;
    void describe(JsonWriter& out) const override;

protected:
    // Runs after every change of the offset, before the delegate hears of it.
    virtual void onScrolled() {}
    // Finger movement from world points, in the view's own space, kept to the allowed axes.
    Vec2 localDelta(Vec2 fromWorld, Vec2 toWorld) const;

private:
    enum class Motion { None, Tween, Glide };

    void moveContainerTo(Vec2 offset);
    Vec2 clampOffset(Vec2 offset) const;
    Vec2 dragStep(Vec2 delta) const;
    void startTween(Vec2 target, float seconds, std::function<float(float)> ease);
    void stepTween(float dt);
    void stepGlide(float dt);
    void settle();
    void followTouch(Vec2 at);
    void endTouch(bool allowGlide);
    void registerListener();
    bool shownOnStage() const;

    RefPtr<Node> container_;
    Size viewSize_;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool clipping_ = true;
    bool bounceable_ = true;
    ScrollViewDelegate* delegate_ = nullptr;

    bool touchEnabled_ = false;
    bool swallow_ = true;
    RefPtr<EventListenerTouchOneByOne> listener_;

    // The touch being followed.
    int touchId_ = -1;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 touchStart_, touchLast_;
    Vec2 lastStep_;  // local movement of the last move event
    unsigned long lastStepFrame_ = 0;

    Motion motion_ = Motion::None;
    Vec2 tweenFrom_, tweenTo_;
    float tweenTime_ = 0;
    double tweenElapsed_ = 0;
    std::function<float(float)> tweenEase_;
    Vec2 velocity_;  // gliding speed, local pixels per second
};

}  // namespace eng
