#pragma once
// A workshop's steps as a table: one row per step, each row one of the shared
// step kinds (workshops/steps/) with its parameters, or the workshop's own
// members for a step nothing else has (workshops/steps/OwnStep.h).
//
//     const StepTable& JieZhiView::steps() const {
//         static const StepTable table{
//             {JIEZHI_CLAMP, CloseClamps{.next = JIEZHI_HAMMER}},
//             {JIEZHI_PICK_SHAPE, OpenPicker<JieZhiXingZhuangView>{.next = JIEZHI_CUT}},
//             ...
//         };
//         return table;
//     }
//
// A step kind is a plain struct of parameters and of the members the table
// calls, which it names in its `hooks` (a member the hooks do not name is never
// called, so naming is what makes a misspelt or wrongly typed member a compile
// error rather than a step that silently does nothing):
//
//     void enter(WorkshopView&) const;             on entering the step
//     void picked(WorkshopView&) const;            that tool was picked up
//     void works(WorkshopView&, eng::Vec2) const;  every move, at the working point
//     void released(WorkshopView&) const;          the tool was let go (the completion test)
//     eng::Node* hintTarget(WorkshopView&) const;  where the tool goes, for the idle hint, where no one path
//                                                  says it (the chosen chain's slot)
//     eng::Node* hintThen(WorkshopView&) const;    where it goes on to, for a gesture in two parts (the tweezers)
//     void pressed(WorkshopView&) const;           that button was let go, wherever the finger is then
//     bool presses(WorkshopView&, eng::Node*, eng::Vec2) const;  whether a touch there presses the button
//                                                  (without it: a touch on the button's picture)
//
//     static constexpr StepHooks<DragOnto> hooks{.enter = &DragOnto::enter, .released = &DragOnto::released};
//
// (in the order above), and any of these fields, found by name and checked for
// their type:
//
//     WorkshopTool tool;                           the tool the step waits for
//     const char* button;                          a button the step waits for (path under the UI node)
//     const char* target;                          where the tool goes (path under the UI node), for the idle hint
//     int next;                                    the step a picker or list moves on to
//     const char* field;                           where a picker writes its choice instead of its own field

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

class WorkshopView;
namespace eng {
class Node;
}
// The node at `path` under the workshop's UI node (WorkshopView::part).
eng::Node* workshopPart(WorkshopView& shop, const char* path);
// Whether a touch at `point` lands on the button's picture (BaseView::getIsClickNode).
bool workshopButtonHit(WorkshopView& shop, eng::Node* button, eng::Vec2 point);

// The tool a step accepts.
struct WorkshopTool {
    const char* pick = nullptr;  // the node the finger must press (path under the UI node)
    const char* carried = "";    // the source node whose copy follows the finger ("": the picked node)
    const char* image = "";      // a picture carried instead of the copy ("": the copy)
    eng::Vec2 work{};            // working point: finger + (x·w·sx, y·h·sy) of the carried picture
    bool ownAnchor = false;      // the finger holds the carried picture at the tool's own anchor (the dryer)
    // Above 0: where the finger holds the carried picture, a share of it from the bottom left (the tweezers by
    // their grips, so that their tips reach the cast with the finger well above the screen's edge); else near
    // its lower right corner.
    eng::Vec2 hold{};
    // "": the carried picture grows to 1.2 times the tool; else it keeps this node's x scale (the base in the oven
    // comes out at the size it has in there).
    const char* scaleOf = "";
    // Above 0, the carried picture grows to this much of the tool instead of 1.2 (the brooch's blower shrinks to 0.8).
    float scale = 0;
};

// What the step machine sees of one row; StepRow wraps a step kind in it.
class WorkshopStep {
public:
    virtual ~WorkshopStep() = default;
    virtual void enter(WorkshopView& shop) const = 0;
    virtual const WorkshopTool* tool() const = 0;
    virtual void picked(WorkshopView& shop) const = 0;
    virtual void works(WorkshopView& shop, eng::Vec2 point) const = 0;
    virtual void released(WorkshopView& shop) const = 0;
    // Where the tool goes, for the idle hint; null when the row does not say.
    virtual eng::Node* hintTarget(WorkshopView& shop) const = 0;
    // Where it goes on to from there with what it took (the tweezers); null for a gesture in one part.
    virtual eng::Node* hintThen(WorkshopView& shop) const = 0;
    // Null for a row that waits for no button.
    virtual const char* button() const = 0;
    virtual void pressed(WorkshopView& shop) const = 0;
    virtual bool presses(WorkshopView& shop, eng::Node* button, eng::Vec2 point) const = 0;
    // 0 for a row that opens no picker or list.
    virtual int next() const = 0;
    // Null: the picker keeps its own field.
    virtual const char* field() const = 0;
};

// One member a step kind names as a hook. Whether it is named is a flag of its own: comparing a member pointer with
// null is no constant expression in every build (not under the undefined-behaviour sanitizer).
template <typename Member>
struct Hook {
    Member member = nullptr;
    bool named = false;

    constexpr Hook() = default;
    // Not explicit: a kind writes `.enter = &Kind::enter`.
    constexpr Hook(Member m) : member(m), named(true) {}
};

// The members of a step kind the table calls (see above); unnamed: the kind has none.
template <typename Kind>
struct StepHooks {
    Hook<void (Kind::*)(WorkshopView&) const> enter{};
    Hook<void (Kind::*)(WorkshopView&) const> picked{};
    Hook<void (Kind::*)(WorkshopView&, eng::Vec2) const> works{};
    Hook<void (Kind::*)(WorkshopView&) const> released{};
    Hook<eng::Node* (Kind::*)(WorkshopView&) const> hintTarget{};
    Hook<eng::Node* (Kind::*)(WorkshopView&) const> hintThen{};
    Hook<void (Kind::*)(WorkshopView&) const> pressed{};
    Hook<bool (Kind::*)(WorkshopView&, eng::Node*, eng::Vec2) const> presses{};
};

// What the table knows of a kind, checked when a row of it is built: every member named like a hook is one of
// its hooks, and every field named like one has the field's type.
template <typename Kind>
constexpr bool checkStepKind() {
    static_assert(
        requires { Kind::hooks; }, "a step kind names the members the table calls in `hooks`");
    constexpr const auto& h = Kind::hooks;
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(h)>, StepHooks<Kind>>,
                  "a step kind's hooks are a StepHooks of the kind itself");
    if constexpr (requires { &Kind::enter; }) static_assert(h.enter.named, "enter is a member its hooks do not name");
    if constexpr (requires { &Kind::picked; })
        static_assert(h.picked.named, "picked is a member its hooks do not name");
    if constexpr (requires { &Kind::works; }) static_assert(h.works.named, "works is a member its hooks do not name");
    if constexpr (requires { &Kind::released; })
        static_assert(h.released.named, "released is a member its hooks do not name");
    if constexpr (requires { &Kind::hintTarget; })
        static_assert(h.hintTarget.named, "hintTarget is a member its hooks do not name");
    if constexpr (requires { &Kind::hintThen; })
        static_assert(h.hintThen.named, "hintThen is a member its hooks do not name");
    if constexpr (requires { &Kind::pressed; })
        static_assert(h.pressed.named, "pressed is a member its hooks do not name");
    if constexpr (requires { &Kind::presses; })
        static_assert(h.presses.named, "presses is a member its hooks do not name");
    if constexpr (requires { Kind::tool; })
        static_assert(std::is_same_v<decltype(Kind::tool), WorkshopTool>, "a step's tool is a WorkshopTool");
    if constexpr (requires { Kind::button; })
        static_assert(std::is_same_v<decltype(Kind::button), const char*>, "a step's button is a const char*");
    if constexpr (requires { Kind::target; })
        static_assert(std::is_same_v<decltype(Kind::target), const char*>, "a step's target is a const char*");
    if constexpr (requires { Kind::next; })
        static_assert(std::is_same_v<decltype(Kind::next), int>, "a step's next is an int");
    if constexpr (requires { Kind::field; })
        static_assert(std::is_same_v<decltype(Kind::field), const char*>, "a step's field is a const char*");
    return true;
}

template <typename Kind>
class StepOfKind final : public WorkshopStep {
    static_assert(checkStepKind<Kind>());
    static constexpr const StepHooks<Kind>& hooks = Kind::hooks;

public:
    explicit StepOfKind(Kind kind) : kind_(std::move(kind)) {}

    void enter(WorkshopView& shop) const override {
        if constexpr (hooks.enter.named) (kind_.*hooks.enter.member)(shop);
    }
    const WorkshopTool* tool() const override {
        if constexpr (requires { kind_.tool; })
            return kind_.tool.pick ? &kind_.tool : nullptr;
        else
            return nullptr;
    }
    void picked(WorkshopView& shop) const override {
        if constexpr (hooks.picked.named) (kind_.*hooks.picked.member)(shop);
    }
    void works(WorkshopView& shop, eng::Vec2 point) const override {
        if constexpr (hooks.works.named) (kind_.*hooks.works.member)(shop, point);
    }
    void released(WorkshopView& shop) const override {
        if constexpr (hooks.released.named) (kind_.*hooks.released.member)(shop);
    }
    eng::Node* hintTarget(WorkshopView& shop) const override {
        if constexpr (hooks.hintTarget.named)
            return (kind_.*hooks.hintTarget.member)(shop);
        else if constexpr (requires { kind_.target; })
            return workshopPart(shop, kind_.target);
        else
            return nullptr;
    }
    eng::Node* hintThen(WorkshopView& shop) const override {
        if constexpr (hooks.hintThen.named)
            return (kind_.*hooks.hintThen.member)(shop);
        else
            return nullptr;
    }
    const char* button() const override {
        if constexpr (requires { kind_.button; })
            return kind_.button;
        else
            return nullptr;
    }
    void pressed(WorkshopView& shop) const override {
        if constexpr (hooks.pressed.named) (kind_.*hooks.pressed.member)(shop);
    }
    bool presses(WorkshopView& shop, eng::Node* button, eng::Vec2 point) const override {
        if constexpr (hooks.presses.named)
            return (kind_.*hooks.presses.member)(shop, button, point);
        else
            return workshopButtonHit(shop, button, point);
    }
    int next() const override {
        if constexpr (requires { kind_.next; })
            return kind_.next;
        else
            return 0;
    }
    const char* field() const override {
        if constexpr (requires { kind_.field; })
            return kind_.field;
        else
            return nullptr;
    }

private:
    Kind kind_;
};

struct StepRow {
    template <typename Kind>
    StepRow(int s, Kind kind) : step(s), kind(std::make_shared<const StepOfKind<Kind>>(std::move(kind))) {}

    int step;
    std::shared_ptr<const WorkshopStep> kind;
};

// The rows in the order the steps are played; the first row is the step the workshop starts with.
using StepTable = std::vector<StepRow>;
