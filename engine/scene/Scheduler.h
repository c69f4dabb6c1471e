#pragma once
// Per-frame callbacks keyed by target. Actions run first, then these, in the order scheduled.

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // Runs `cb` every frame (interval 0) or every `interval` seconds of frame time.
    void schedule(const void* target, const std::string& key, float interval, Callback cb, bool paused);
    void unschedule(const void* target, const std::string& key);
    void scheduleUpdate(const void* target, Callback cb, bool paused) {
        schedule(target, "__update", 0, std::move(cb), paused);
    }
    void unscheduleUpdate(const void* target) { unschedule(target, "__update"); }
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const void* target, const std::string& key) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    void update(float dt);

private:
    struct Entry {
        const void* target;
        std::string key;
        float interval;
        float elapsed;
        Callback cb;
        bool paused;
        bool removed;
    };
    std::vector<Entry> entries_;
};

}  // namespace eng
