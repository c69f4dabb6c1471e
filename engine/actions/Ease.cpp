/*
 * Feeds a reshaped progress value to another interval action: each update passes t through the
 * curve's `ease` and hands the result to the inner action, while start and stop go to both.
 */
#include "engine/actions/Ease.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

// The wrapper lasts as long as what it wraps, so progress runs over the same span. A null inner
// gives a duration of 0.
ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner ? inner->getDuration() : 0), inner_(inner) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Passed on because an inner action such as Blink puts its node back in order in its own stop.
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (inner_) inner_->update(ease(t));
}

float EaseBackIn::ease(float t) const {
    if (t >= 1) return 1;
    // Dips below 0 before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088, so the
    // inner action first moves backwards.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float EaseBackOut::ease(float t) const {
    if (t >= 1) return 1;
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

float EaseExponentialOut::ease(float t) const { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
// The power never reaches 0 (it is about 0.001 at t = 0), so the start is pinned.
float EaseExponentialIn::ease(float t) const { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
float EaseSineIn::ease(float t) const { return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2); }
float EaseSineOut::ease(float t) const { return t >= 1 ? 1 : std::sin(t * kPi / 2); }
float EaseSineInOut::ease(float t) const { return t >= 1 ? 1 : -0.5f * (std::cos(kPi * t) - 1); }
float EaseQuadIn::ease(float t) const { return t * t; }
float EaseQuadOut::ease(float t) const { return t * (2 - t); }
// Both halves give 0.5 at t = 0.5, so there is no jump where they meet.
float EaseQuadInOut::ease(float t) const { return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t; }

}  // namespace eng
