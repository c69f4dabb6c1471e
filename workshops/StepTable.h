#pragma once
// A workshop written as a table, one row per step: what happens on entering
// it, the tool it accepts with its working point, and the workshop's own
// members that run when the tool is picked up, on every move while it works,
// and when it is let go (the step's completion test). A row may leave any
// member out; a step without a tool waits for a picker, the list or a timer.
//
//     class RingView : public TableWorkshop<RingView> {
//         friend class TableWorkshop<RingView>;
//         static std::span<const Row> steps();
//         ...
//     };

#include <span>

#include "workshops/WorkshopView.h"

template <typename View>
struct WorkshopStep {
    using Hook = void (View::*)();
    using WorkHook = void (View::*)(eng::Vec2 point);

    // A step that waits for a picker, the list or a timer.
    constexpr WorkshopStep(int s, Hook onEnter) : step(s), enter(onEnter) {}
    // A step that waits for a tool.
    constexpr WorkshopStep(int s, Hook onEnter, WorkshopTool t, Hook onPicked, WorkHook onWorks, Hook onReleased)
        : step(s), enter(onEnter), tool(t), picked(onPicked), works(onWorks), released(onReleased) {}

    int step = 0;
    Hook enter = nullptr;
    WorkshopTool tool;
    Hook picked = nullptr;
    WorkHook works = nullptr;
    Hook released = nullptr;
};

template <typename View>
class TableWorkshop : public WorkshopView {
public:
    using Row = WorkshopStep<View>;

protected:
    void enterStep(int step) override { run(row(step), &Row::enter); }
    const WorkshopTool* toolOf(int step) const override {
        const Row* r = row(step);
        return r && r->tool.pick ? &r->tool : nullptr;
    }
    void onToolPicked(int step) override { run(row(step), &Row::picked); }
    void onToolWorks(int step, eng::Vec2 point) override {
        const Row* r = row(step);
        if (r && r->works) (static_cast<View*>(this)->*(r->works))(point);
    }
    void onToolReleased(int step) override { run(row(step), &Row::released); }

private:
    static const Row* row(int step) {
        for (const Row& r : View::steps())
            if (r.step == step) return &r;
        return nullptr;
    }
    void run(const Row* r, void (View::*Row::*member)()) {
        if (r && r->*member) (static_cast<View*>(this)->*(r->*member))();
    }
};
