#pragma once
// A step only one workshop has, written as its own members:
//
//     {ERHUAN_POUR_MOULD1, OwnStep<ErHuanView>{.enter = &ErHuanView::pourInto1}},
//
// The members may be private: the table is built inside the workshop's class.

#include "workshops/StepTable.h"
#include "workshops/WorkshopView.h"

template <typename View>
struct OwnStep {
    void (View::*onEnter)() = nullptr;
    WorkshopTool tool{};
    void (View::*onPicked)() = nullptr;
    void (View::*onWorks)(eng::Vec2 point) = nullptr;
    void (View::*onReleased)() = nullptr;
    eng::Node* (View::*onHint)() const = nullptr;  // where the tool goes, for the idle hint
    // For a gesture in two parts, where the tool then takes what it picked up there (the tweezers: the cast
    // to the stand).
    eng::Node* (View::*onHintThen)() const = nullptr;
    int next = 0;  // the step a picker or the list it opens moves on to

    void enter(WorkshopView& shop) const { call(shop, onEnter); }
    void picked(WorkshopView& shop) const { call(shop, onPicked); }
    void works(WorkshopView& shop, eng::Vec2 point) const {
        if (onWorks) (static_cast<View&>(shop).*onWorks)(point);
    }
    void released(WorkshopView& shop) const { call(shop, onReleased); }
    eng::Node* hintTarget(WorkshopView& shop) const {
        return onHint ? (static_cast<const View&>(shop).*onHint)() : nullptr;
    }
    eng::Node* hintThen(WorkshopView& shop) const {
        return onHintThen ? (static_cast<const View&>(shop).*onHintThen)() : nullptr;
    }

    static constexpr StepHooks<OwnStep> hooks{
        .enter = &OwnStep::enter, .picked = &OwnStep::picked, .works = &OwnStep::works, .released = &OwnStep::released,
        .hintTarget = &OwnStep::hintTarget, .hintThen = &OwnStep::hintThen};

private:
    static void call(WorkshopView& shop, void (View::*member)()) {
        if (member) (static_cast<View&>(shop).*member)();
    }
};

// A shared step kind whose entry the workshop adds to: its own member runs
// first, then everything of the kind as usual.
//
//     {ERHUAN_PICK_PIECE2, EnterFirst<ErHuanView, OpenPicker<ErHuanWuJianView>>{
//                              {.next = ERHUAN_DRY, .field = "piece2"}, &ErHuanView::dropFirstPiece}},
template <typename View, typename Kind>
struct EnterFirst : Kind {
    void (View::*first)() = nullptr;

    void enter(WorkshopView& shop) const {
        if (first) (static_cast<View&>(shop).*first)();
        if constexpr (Kind::hooks.enter.named) (kind().*Kind::hooks.enter.member)(shop);
    }

    // The kind's other hooks, called through this struct: a member of the kind cannot become one of this struct's
    // in a constant expression.
    const Kind& kind() const { return *this; }
    void kindsPicked(WorkshopView& s) const { (kind().*Kind::hooks.picked.member)(s); }
    void kindsWorks(WorkshopView& s, eng::Vec2 p) const { (kind().*Kind::hooks.works.member)(s, p); }
    void kindsReleased(WorkshopView& s) const { (kind().*Kind::hooks.released.member)(s); }
    eng::Node* kindsHintTarget(WorkshopView& s) const { return (kind().*Kind::hooks.hintTarget.member)(s); }
    eng::Node* kindsHintThen(WorkshopView& s) const { return (kind().*Kind::hooks.hintThen.member)(s); }
    void kindsPressed(WorkshopView& s) const { (kind().*Kind::hooks.pressed.member)(s); }
    bool kindsPresses(WorkshopView& s, eng::Node* b, eng::Vec2 p) const {
        return (kind().*Kind::hooks.presses.member)(s, b, p);
    }

    static constexpr StepHooks<EnterFirst> hooks = [] {
        constexpr const auto& of = Kind::hooks;
        StepHooks<EnterFirst> own{.enter = &EnterFirst::enter};
        if constexpr (of.picked.named) own.picked = &EnterFirst::kindsPicked;
        if constexpr (of.works.named) own.works = &EnterFirst::kindsWorks;
        if constexpr (of.released.named) own.released = &EnterFirst::kindsReleased;
        if constexpr (of.hintTarget.named) own.hintTarget = &EnterFirst::kindsHintTarget;
        if constexpr (of.hintThen.named) own.hintThen = &EnterFirst::kindsHintThen;
        if constexpr (of.pressed.named) own.pressed = &EnterFirst::kindsPressed;
        if constexpr (of.presses.named) own.presses = &EnterFirst::kindsPresses;
        return own;
    }();
};
