#pragma once
// Promoted-app icons decoded and shrunk away from the engine thread: a
// 4096 px picture takes tens of milliseconds, a hitch in every frame it lands
// in. A few decode at once; a few more wait their turn; the engine thread only
// takes the finished pictures.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

class IconDecodes {
public:
    // Runs one decode somewhere; the engine's worker pool unless set (a test runs it where it likes).
    using Runner = std::function<void(std::function<void()>)>;
    void setRunner(Runner run) { run_ = std::move(run); }

    struct Decoded {
        std::string tag;
        eng::Image picture;  // empty: the bytes were no picture
        int width = 0, height = 0;  // as it came, before any shrinking
    };

    // False when too many already wait: the icon is to be asked for again later.
    bool add(std::string tag, std::vector<char> bytes, int maxSide);
    // The finished ones, in the order they finished being taken; the next waiting ones start.
    std::vector<Decoded> take();
    bool idle() const { return running_.empty() && waiting_.empty(); }
    // Forgets every decode; those already running finish into nothing.
    void clear();

    static constexpr size_t kAtOnce = 2;
    static constexpr size_t kMostWaiting = 8;

private:
    struct Job;
    struct Waiting {
        std::string tag;
        std::vector<char> bytes;
        int maxSide;
    };
    void start();

    Runner run_;
    std::deque<Waiting> waiting_;
    std::vector<std::shared_ptr<Job>> running_;
};
