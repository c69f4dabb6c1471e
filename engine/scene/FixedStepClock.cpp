#include "engine/scene/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Frame times are measured; 1/120 s twice should make one step of 1/60 s, not miss it by a rounding.
constexpr double kTolerance = 1e-9;
}

FixedStepClock::FixedStepClock(double step, unsigned maxSteps) : step_(step), maxSteps_(maxSteps ? maxSteps : 1) {
    restart(step);
}

void FixedStepClock::restart(double seconds) {
    step_ = seconds > 0 ? seconds : 1.0 / 60;
    // Half a step counted to start with: a display at the step's own rate then lands
    // mid-way between two step boundaries, and its frame-to-frame jitter does not
    // turn one step a frame into none and then two.
    remainder_ = step_ / 2;
}

unsigned FixedStepClock::advance(double elapsed) {
    if (!(elapsed > 0)) return 0;  // the clock went back, or no time passed (NaN too)
    remainder_ += elapsed;
    double whole = std::floor((remainder_ + kTolerance) / step_);
    if (whole > maxSteps_) {
        remainder_ = step_ / 2;  // a stall: the backlog is dropped, the game goes on from here
        return maxSteps_;
    }
    remainder_ = std::max(0.0, remainder_ - whole * step_);
    return static_cast<unsigned>(whole);
}

}  // namespace eng
