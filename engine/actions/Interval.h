/*
 * Interval actions for position, scale, rotation, opacity, colour and visibility, plus a plain
 * wait. Each is built from a duration and an end value or an amount, captures the node's current
 * state in `startWithTarget`, and applies progress t in `update`. Start values therefore mean
 * nothing until the action has started. `clone` passes on only the constructor arguments, so a
 * copy captures its own start state and can run on another node.
 */
#pragma once
// Actions that change one property of their node over a length of time.

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

// Has no effect on the node; only its duration counts, for instance as a gap between other
// actions.
class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(double d) { return makeRef<DelayTime>(d); }
    explicit DelayTime(double d) : ActionInterval(d) {}
    void update(float) override {}
    RefPtr<Action> clone() const override { return create(duration_); }
};

// `to_` is an absolute position in the same space as the node's own `getPosition`.
class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(double d, Vec2 to) { return makeRef<MoveTo>(d, to); }
    MoveTo(double d, Vec2 to) : ActionInterval(d), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override { return create(duration_, to_); }

protected:
    Vec2 from_, to_;
};

// Overrides `clone` because the inherited one would build a MoveTo aimed at the end point of this
// particular run.
class MoveBy : public MoveTo {
public:
    static RefPtr<MoveBy> create(double d, Vec2 delta) { return makeRef<MoveBy>(d, delta); }
    // The delta handed to MoveTo is only a placeholder for `to_`, which is overwritten at start.
    MoveBy(double d, Vec2 delta) : MoveTo(d, delta), delta_(delta) {}
    void startWithTarget(Node* target) override;
    RefPtr<Action> clone() const override { return create(duration_, delta_); }

private:
    // Kept apart from `to_` so that the requested offset survives a start and can be used again.
    Vec2 delta_;
};

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(double d, float s) { return makeRef<ScaleTo>(d, s, s); }
    static RefPtr<ScaleTo> create(double d, float sx, float sy) { return makeRef<ScaleTo>(d, sx, sy); }
    ScaleTo(double d, float sx, float sy) : ActionInterval(d), toX_(sx), toY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override { return create(duration_, toX_, toY_); }

protected:
    // The end scales are absolute factors, not multiples of the current scale.
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

// Multiplies the scale found at start: a node at 2 scaled by 1.5 ends at 3. A factor of 1 leaves
// that axis unchanged.
class ScaleBy : public ScaleTo {
public:
    static RefPtr<ScaleBy> create(double d, float s) { return makeRef<ScaleBy>(d, s, s); }
    static RefPtr<ScaleBy> create(double d, float sx, float sy) { return makeRef<ScaleBy>(d, sx, sy); }
    ScaleBy(double d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
    void startWithTarget(Node* target) override;
    RefPtr<Action> clone() const override { return create(duration_, byX_, byY_); }

private:
    // The original factors, needed by each restart and by `clone`, since `toX_` and `toY_` hold
    // computed end scales once started.
    float byX_, byY_;
};

// Turns the short way round to the given angle (degrees, clockwise).
class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(double d, float degrees) { return makeRef<RotateTo>(d, degrees); }
    RotateTo(double d, float degrees) : ActionInterval(d), to_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override { return create(duration_, to_); }

protected:
    // `delta_` is the signed turn worked out at start; `update` uses it and never looks at `to_`.
    // The node therefore ends at `from_ + delta_`, which can differ from `to_` by full turns.
    float from_ = 0, to_, delta_ = 0;
};

// Keeps the sign and size of the requested turn, so amounts beyond 180 degrees are not shortened.
class RotateBy : public RotateTo {
public:
    static RefPtr<RotateBy> create(double d, float degrees) { return makeRef<RotateBy>(d, degrees); }
    RotateBy(double d, float degrees) : RotateTo(d, degrees), by_(degrees) {}
    void startWithTarget(Node* target) override;
    RefPtr<Action> clone() const override { return create(duration_, by_); }

private:
    float by_;
};

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(double d, uint8_t opacity) { return makeRef<FadeTo>(d, opacity); }
    FadeTo(double d, uint8_t opacity) : ActionInterval(d), to_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override { return create(duration_, to_); }

protected:
    // The 255 is overwritten by the node's real opacity at start.
    uint8_t from_ = 255, to_;
};

// Starts from the current opacity, not from 0: a node that is already fully opaque shows no
// change, so make it transparent first.
class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(double d) { return makeRef<FadeIn>(d); }
    explicit FadeIn(double d) : FadeTo(d, 255) {}
    RefPtr<Action> clone() const override { return create(duration_); }
};

// Ends at opacity 0 but does not touch the node's visible flag or detach it.
class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(double d) { return makeRef<FadeOut>(d); }
    explicit FadeOut(double d) : FadeTo(d, 0) {}
    RefPtr<Action> clone() const override { return create(duration_); }
};

// Blends red, green and blue separately and leaves opacity alone, so it can run alongside a fade.
class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(double d, Color3B to) { return makeRef<TintTo>(d, to); }
    TintTo(double d, Color3B to) : ActionInterval(d), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override { return create(duration_, to_); }

private:
    Color3B from_, to_;
};

// Toggles visibility `times` times over the duration, then restores it.
class Blink : public ActionInterval {
public:
    static RefPtr<Blink> create(double d, unsigned times) { return makeRef<Blink>(d, times); }
    Blink(double d, unsigned times) : ActionInterval(d), times_(times) {}
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    RefPtr<Action> clone() const override { return create(duration_, times_); }

private:
    // Number of hide-and-show cycles, not of single flips; 0 leaves visibility untouched during
    // updates.
    unsigned times_;
    // Captured at start, and put back both when progress reaches 1 and on `stop`, so a node that
    // was hidden beforehand ends hidden.
    bool originalVisible_ = true;
};

}  // namespace eng
