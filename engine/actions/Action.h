#pragma once
// Actions change a node over time. Time is carried exactly: `step` returns the
// part of dt left over after the action finished, and sequences hand that to
// their next action in the same frame, so chained timings add up without drift.

#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds; returns the unused remainder once done, else 0.
    virtual double step(double dt) = 0;
    bool isDone() const { return done_; }
    // A fresh, unstarted copy (repeats and reuse of one description on many nodes).
    virtual RefPtr<Action> clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    virtual double getDuration() const { return 0; }

protected:
    Node* target_ = nullptr;
    bool done_ = false;
    int tag_ = kInvalidTag;
};

// An action with a length; update(t) receives progress 0..1 (eases bend it).
class ActionInterval : public Action {
public:
    explicit ActionInterval(double duration) : duration_(duration < 0 ? 0 : duration) {}
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    virtual void update(float t) = 0;
    double getDuration() const override { return duration_; }
    double getElapsed() const { return elapsed_; }

protected:
    double duration_;
    double elapsed_ = 0;
};

// Time below this counts as reached: keeps 36 frames of 1/60 s equal to 0.6 s.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace eng
