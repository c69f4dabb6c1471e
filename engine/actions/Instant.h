/*
 * Actions that do their work in a single call instead of over time. The shared `step` runs
 * `execute` once and ignores later steps; subclasses supply `execute` and a `clone` that yields a
 * fresh, not yet run copy.
 */
#pragma once
// Actions that happen at once, on the frame they are stepped.

#include <functional>

#include "engine/actions/Action.h"

namespace eng {

class ActionInstant : public Action {
public:
    // Marks the action done before executing, so a nested step cannot run it twice. Returns dt
    // whole, since the action uses up no time.
    double step(double dt) override;
    virtual void execute() = 0;
};

class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override;
    // The clone gets its own copy of the callable, including anything it captured by value.
    RefPtr<Action> clone() const override { return create(fn_); }

private:
    std::function<void()> fn_;
};

class Show : public ActionInstant {
public:
    static RefPtr<Show> create() { return makeRef<Show>(); }
    void execute() override;
    RefPtr<Action> clone() const override { return create(); }
};

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create() { return makeRef<Hide>(); }
    void execute() override;
    RefPtr<Action> clone() const override { return create(); }
};

// Removes the target from its parent, with clean-up.
class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create() { return makeRef<RemoveSelf>(); }
    void execute() override;
    RefPtr<Action> clone() const override { return create(); }
};

}  // namespace eng
