/*
 * Declares a wrapper that owns an inner interval action and a family of curves built on it. The
 * base forwards start, stop and update to the inner action; a concrete class supplies only `ease`,
 * which maps linear progress to curved progress. The macro stamps out the concrete classes, since
 * they differ in nothing but their name and that one function.
 */
#pragma once
// Eases bend the progress of an inner interval action.

#include "engine/actions/Action.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    explicit ActionEase(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Must be a pure function of t. Results may leave 0..1, as the Back curves do, so inner
    // actions can be asked for values beyond their end points.
    virtual float ease(float t) const = 0;

protected:
    RefPtr<ActionInterval> inner_;
};

// In `clone`, the local `c` keeps the copied inner action alive until the new wrapper holds its
// own reference. The static_cast relies on an interval action cloning to an interval action.
#define ENG_DECLARE_EASE(Name)                                                             \
    class Name : public ActionEase {                                                       \
    public:                                                                                \
        static RefPtr<Name> create(ActionInterval* inner) { return makeRef<Name>(inner); } \
        template <typename A>                                                              \
        static RefPtr<Name> create(const RefPtr<A>& inner) {                               \
            return create(static_cast<ActionInterval*>(inner.get()));                      \
        }                                                                                  \
        explicit Name(ActionInterval* inner) : ActionEase(inner) {}                        \
        float ease(float t) const override;                                                \
        RefPtr<Action> clone() const override {                                            \
            RefPtr<Action> c = inner_->clone();                                            \
            return create(static_cast<ActionInterval*>(c.get()));                          \
        }                                                                                  \
    };

// Each name listed here also needs an `ease` definition in the source file, because the macro only
// declares it.
ENG_DECLARE_EASE(EaseBackIn)
ENG_DECLARE_EASE(EaseBackOut)
ENG_DECLARE_EASE(EaseExponentialOut)
ENG_DECLARE_EASE(EaseExponentialIn)
ENG_DECLARE_EASE(EaseSineIn)
ENG_DECLARE_EASE(EaseSineOut)
ENG_DECLARE_EASE(EaseSineInOut)
ENG_DECLARE_EASE(EaseQuadIn)
ENG_DECLARE_EASE(EaseQuadOut)
ENG_DECLARE_EASE(EaseQuadInOut)

#undef ENG_DECLARE_EASE

}  // namespace eng
