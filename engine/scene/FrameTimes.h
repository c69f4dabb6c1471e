#pragma once
// How long the engine thread took over each frame since the last scene change:
// the longest, in wall time and in the thread's own processor time. The driver's
// `print frames` reads it; it is never part of what a frame does.

#include <ctime>

namespace eng {

class FrameTimes {
public:
    struct Longest {
        unsigned frames = 0;  // counted since the last restart
        double wallMs = 0;    // the longest frame's wall time
        double threadMs = 0;  // its processor time on the engine thread
    };
    void frameStarted();
    void frameEnded();
    // A new scene: only frames from here on count.
    void restart() { longest_ = {}; }
    const Longest& longest() const { return longest_; }

private:
    timespec wall_{}, thread_{};
    bool inFrame_ = false;
    Longest longest_;
};

}  // namespace eng
