/*
 * Lets one parent action drive its children from a single step call. Sequence and the two repeats
 * pass a child's unused time on to the next run, while Spawn gives every unfinished child the full
 * dt and works out the remainder itself. A child's step may stop the parent, so each parent holds
 * a reference to itself and checks target_ after the call, because stop() clears it. Cloning
 * copies the children too, so copies share no progress.
 */
#include "engine/actions/Composite.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<RefPtr<Action>> cloneAll(const std::vector<RefPtr<Action>>& actions) {
    std::vector<RefPtr<Action>> out;
    out.reserve(actions.size());
    for (const auto& a : actions) out.push_back(a->clone());
    return out;
}

// Dropping nulls once here lets the loops below call each child without a check.
std::vector<RefPtr<Action>> withoutNulls(std::vector<RefPtr<Action>> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return actions;
}
}  // namespace

// --- Sequence ---

RefPtr<Sequence> Sequence::create(std::vector<RefPtr<Action>> actions) { return makeRef<Sequence>(std::move(actions)); }

Sequence::Sequence(std::vector<RefPtr<Action>> actions) : actions_(withoutNulls(std::move(actions))) {}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the current child can need stopping: step has stopped the earlier ones, and the later
    // ones have not started.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    Action::stop();
}

double Sequence::step(double dt) {
    if (done_) return dt;
    RefPtr<Sequence> self(this);  // a call-back inside may stop and drop us
    while (current_ < actions_.size()) {
        Action* a = actions_[current_].get();
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        // With children of 0.2 s and 0.3 s, step(0.25) ends the first, gets 0.05 back and gives it
        // to the second in the same call.
        dt = a->step(dt);
        if (!target_) return 0;  // stopped from inside (node removed, actions stopped)
        if (!a->isDone()) return 0;
        a->stop();
        currentStarted_ = false;
        ++current_;
    }
    // An empty sequence comes straight here and returns its whole dt.
    done_ = true;
    return dt;
}

double Sequence::getDuration() const {
    double d = 0;
    for (const auto& a : actions_) d += a->getDuration();
    return d;
}

RefPtr<Action> Sequence::clone() const { return create(cloneAll(actions_)); }

// --- Spawn ---

RefPtr<Spawn> Spawn::create(std::vector<RefPtr<Action>> actions) { return makeRef<Spawn>(std::move(actions)); }

Spawn::Spawn(std::vector<RefPtr<Action>> actions) : actions_(withoutNulls(std::move(actions))) {}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (auto& a : actions_)
        if (!a->isDone()) a->stop();
    Action::stop();
}

double Spawn::step(double dt) {
    if (done_) return dt;
    RefPtr<Spawn> self(this);
    elapsed_ += dt;
    bool all = true;
    for (auto& a : actions_) {
        if (a->isDone()) continue;
        // The child's remainder is ignored, as other children may still be running.
        a->step(dt);
        if (!target_) return 0;
        if (a->isDone())
            a->stop();
        else
            all = false;
    }
    if (!all) return 0;
    done_ = true;
    // Children of 0.2 s and 0.5 s with 0.6 s elapsed leave 0.1 s, counted from the longest child.
    return std::max(0.0, elapsed_ - getDuration());
}

double Spawn::getDuration() const {
    double d = 0;
    for (const auto& a : actions_) d = std::max(d, a->getDuration());
    return d;
}

RefPtr<Action> Spawn::clone() const { return create(cloneAll(actions_)); }

// --- Repeat ---

RefPtr<Repeat> Repeat::create(Action* inner, unsigned times) { return makeRef<Repeat>(inner, times); }

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    count_ = 0;
    if (inner_) inner_->startWithTarget(target);
    // Done before the first step, which then hands back all of dt and never touches a null inner_.
    if (!inner_ || times_ == 0) done_ = true;
}

void Repeat::stop() {
    if (inner_ && !inner_->isDone()) inner_->stop();
    Action::stop();
}

double Repeat::step(double dt) {
    if (done_) return dt;
    RefPtr<Repeat> self(this);
    while (true) {
        dt = inner_->step(dt);
        if (!target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        // A 0.3 s body run twice, given 0.7 s, leaves 0.4 s after the first run and 0.1 s after
        // the second, which is returned.
        if (++count_ >= times_) break;
        inner_->startWithTarget(target_);
        // A zero-length body repeats once per frame instead of spinning here.
        if (inner_->getDuration() <= 0) return 0;
    }
    done_ = true;
    return dt;
}

// The temporary clone lives until the end of this statement, long enough for the new Repeat to
// take its own reference.
RefPtr<Action> Repeat::clone() const { return create(inner_ ? inner_->clone().get() : nullptr, times_); }

// --- RepeatForever ---

RefPtr<RepeatForever> RepeatForever::create(Action* inner) { return makeRef<RepeatForever>(inner); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && !inner_->isDone()) inner_->stop();
    Action::stop();
}

double RepeatForever::step(double dt) {
    // With nothing to repeat it ends at once; with an inner action done_ stays false and only
    // stop() ends it.
    if (!inner_) {
        done_ = true;
        return dt;
    }
    RefPtr<RepeatForever> self(this);
    while (true) {
        dt = inner_->step(dt);
        if (!target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        inner_->startWithTarget(target_);
        // A zero-length body would hand back the same dt each time and loop here without end, so
        // it runs once per frame. When the time is used up exactly, the restarted body waits for
        // the next frame.
        if (inner_->getDuration() <= 0 || dt <= 0) return 0;
    }
}

RefPtr<Action> RepeatForever::clone() const { return create(inner_ ? inner_->clone().get() : nullptr); }

}  // namespace eng
