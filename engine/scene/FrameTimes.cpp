#include "engine/scene/FrameTimes.h"

namespace eng {

namespace {
// Zero where the clock cannot be read (a start left at zero, as in a browser without a thread clock).
double msSince(const timespec& start, clockid_t clock) {
    timespec now{};
    if ((start.tv_sec == 0 && start.tv_nsec == 0) || clock_gettime(clock, &now) != 0) return 0;
    return static_cast<double>(now.tv_sec - start.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e6;
}
}  // namespace

void FrameTimes::frameStarted() {
    if (clock_gettime(CLOCK_MONOTONIC, &wall_) != 0) wall_ = {};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread_) != 0) thread_ = {};
    inFrame_ = true;
}

void FrameTimes::frameEnded() {
    if (!inFrame_) return;
    inFrame_ = false;
    double wall = msSince(wall_, CLOCK_MONOTONIC), thread = msSince(thread_, CLOCK_THREAD_CPUTIME_ID);
    ++longest_.frames;
    if (wall > longest_.wallMs) {
        longest_.wallMs = wall;
        longest_.threadMs = thread;
    }
}

}  // namespace eng
