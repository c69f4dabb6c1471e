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
        if constexpr (requires { Kind::enter(shop); }) Kind::enter(shop);
    }
};
