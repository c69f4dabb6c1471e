/*
 * Declares actions that own references to other actions and are actions themselves, so they can be
 * nested. A child is started, stepped and stopped by its parent. Starting a parent again resets
 * its progress, which is how a Repeat can run a whole Sequence several times.
 */
#pragma once
// Actions made of actions: one after another, together, repeated.

#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

class Sequence : public Action {
public:
    static RefPtr<Sequence> create(std::vector<RefPtr<Action>> actions);
    // Accepts RefPtrs of different action types and converts each to RefPtr<Action> for the vector
    // version.
    template <typename... A>
    static RefPtr<Sequence> create(A... actions) {
        return create(std::vector<RefPtr<Action>>{RefPtr<Action>(actions)...});
    }
    explicit Sequence(std::vector<RefPtr<Action>> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    double getDuration() const override;
    RefPtr<Action> clone() const override;

private:
    std::vector<RefPtr<Action>> actions_;
    // Index of the child whose turn it is; equal to the number of children once all have finished.
    size_t current_ = 0;
    // False between two children: step then starts the current one first, and stop() leaves it
    // alone.
    bool currentStarted_ = false;
};

class Spawn : public Action {
public:
    static RefPtr<Spawn> create(std::vector<RefPtr<Action>> actions);
    template <typename... A>
    static RefPtr<Spawn> create(A... actions) {
        return create(std::vector<RefPtr<Action>>{RefPtr<Action>(actions)...});
    }
    explicit Spawn(std::vector<RefPtr<Action>> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    double getDuration() const override;
    RefPtr<Action> clone() const override;

private:
    std::vector<RefPtr<Action>> actions_;
    // All the time received since the start; step subtracts the longest child's duration from it
    // to get the remainder.
    double elapsed_ = 0;
};

class Repeat : public Action {
public:
    static RefPtr<Repeat> create(Action* inner, unsigned times);
    // Unwraps a typed RefPtr; inner_ then holds its own reference, so the caller may let go of
    // theirs.
    template <typename A>
    static RefPtr<Repeat> create(const RefPtr<A>& inner, unsigned times) {
        return create(static_cast<Action*>(inner.get()), times);
    }
    Repeat(Action* inner, unsigned times) : inner_(inner), times_(times) {}
    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    // A body of 0.5 s repeated 3 times reports 1.5 s.
    double getDuration() const override { return inner_ ? inner_->getDuration() * times_ : 0; }
    RefPtr<Action> clone() const override;

private:
    RefPtr<Action> inner_;
    unsigned times_;
    // Completed runs so far; step finishes when this reaches times_.
    unsigned count_ = 0;
};

// Does not override getDuration, so it reports 0, and a parent adding up durations counts nothing
// for it.
class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(Action* inner);
    template <typename A>
    static RefPtr<RepeatForever> create(const RefPtr<A>& inner) {
        return create(static_cast<Action*>(inner.get()));
    }
    explicit RepeatForever(Action* inner) : inner_(inner) {}
    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    RefPtr<Action> clone() const override;

private:
    RefPtr<Action> inner_;
};

}  // namespace eng
