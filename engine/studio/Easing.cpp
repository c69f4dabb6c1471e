#include "engine/studio/Easing.h"

#include "engine/actions/Ease.h"

namespace eng {

namespace {

// The curves are the action eases' own, so a timeline moves like the same ease action would.
template <typename E>
float actionCurve(float t) {
    static const RefPtr<E> ease = E::create(nullptr);
    return ease->ease(t);
}

float straight(float t) { return t; }

// clang-format off
const Easing kEasings[] = {
    {"linear", straight, false},
    {"quadIn", actionCurve<EaseQuadIn>, false},
    {"quadOut", actionCurve<EaseQuadOut>, false},
    {"quadInOut", actionCurve<EaseQuadInOut>, false},
    {"sineIn", actionCurve<EaseSineIn>, false},
    {"sineOut", actionCurve<EaseSineOut>, false},
    {"sineInOut", actionCurve<EaseSineInOut>, false},
    {"backIn", actionCurve<EaseBackIn>, false},
    {"backOut", actionCurve<EaseBackOut>, false},
    {"step", straight, true},
};
// clang-format on

}  // namespace

const Easing* findEasing(const std::string& name) {
    for (const auto& e : kEasings)
        if (name == e.name) return &e;
    return nullptr;
}

const Easing& linearEasing() { return kEasings[0]; }

}  // namespace eng
