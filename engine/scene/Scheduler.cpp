/*
 * Holds timed callbacks keyed by target and name, and fires the due ones on each update.
 * Unscheduling only marks an entry; update erases marked entries after its loop, so callbacks may
 * schedule or unschedule freely while it runs.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace eng {

// Scheduling a live key again swaps interval and callback but keeps its elapsed time and pause
// state.
void Scheduler::schedule(const void* target, const std::string& key, float interval, Callback cb, bool paused) {
    for (auto& e : entries_) {
        if (e.target == target && e.key == key && !e.removed) {
            e.interval = interval;
            e.cb = std::move(cb);
            return;
        }
    }
    entries_.push_back({target, key, interval, 0, std::move(cb), paused, false});
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    for (auto& e : entries_)
        if (e.target == target && e.key == key) e.removed = true;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& e : entries_)
        if (e.target == target) e.removed = true;
}

void Scheduler::unscheduleAll() {
    for (auto& e : entries_) e.removed = true;
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    for (const auto& e : entries_)
        if (e.target == target && e.key == key && !e.removed) return true;
    return false;
}

void Scheduler::pauseTarget(const void* target) {
    for (auto& e : entries_)
        if (e.target == target) e.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& e : entries_)
        if (e.target == target) e.paused = false;
}

void Scheduler::update(float dt) {
    // Entries added by a callback start on the next frame.
    size_t count = entries_.size();
    // Goes by index because a callback that schedules more can reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || entries_[i].paused) continue;
        Entry& e = entries_[i];
        float step = dt;
        if (e.interval > 0) {
            e.elapsed += dt;
            // The small margin absorbs float rounding in the sum. With interval 0.1 and dt 0.04
            // the third frame fires with step 0.12, and counting restarts from 0.
            if (e.elapsed + 1e-6f < e.interval) continue;
            step = e.elapsed;
            e.elapsed = 0;
        }
        Callback cb = e.cb;  // the entry may move if the callback schedules more
        cb(step);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
}

}  // namespace eng
