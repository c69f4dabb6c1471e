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
// A step kind is a plain struct of parameters with any of these members; the
// table calls those it has and skips the others:
//
//     void enter(WorkshopView&) const;             on entering the step
//     WorkshopTool tool;                           the tool the step waits for
//     void picked(WorkshopView&) const;            that tool was picked up
//     void works(WorkshopView&, eng::Vec2) const;  every move, at the working point
//     void released(WorkshopView&) const;          the tool was let go (the completion test)
//     const char* button;                          a button the step waits for (path under the UI node)
//     void pressed(WorkshopView&) const;           that button was let go, wherever the finger is then
//     bool presses(WorkshopView&, eng::Node*, eng::Vec2) const;  whether a touch there presses the button
//                                                  (without it: a touch on the button's picture)
//     const char* target;                          where the tool goes (path under the UI node), for the idle hint
//     eng::Node* hintTarget(WorkshopView&) const;  the same where no one path says it (the chosen chain's slot)
//     int next;                                    the step a picker or list moves on to
//     const char* field;                           where a picker writes its choice instead of its own field

#include <memory>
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
    // Null for a row that waits for no button.
    virtual const char* button() const = 0;
    virtual void pressed(WorkshopView& shop) const = 0;
    virtual bool presses(WorkshopView& shop, eng::Node* button, eng::Vec2 point) const = 0;
    // 0 for a row that opens no picker or list.
    virtual int next() const = 0;
    // Null: the picker keeps its own field.
    virtual const char* field() const = 0;
};

template <typename Kind>
class StepOfKind final : public WorkshopStep {
public:
    explicit StepOfKind(Kind kind) : kind_(std::move(kind)) {}

    void enter(WorkshopView& shop) const override {
        if constexpr (requires { kind_.enter(shop); }) kind_.enter(shop);
    }
    const WorkshopTool* tool() const override {
        if constexpr (requires { kind_.tool.pick; })
            return kind_.tool.pick ? &kind_.tool : nullptr;
        else
            return nullptr;
    }
    void picked(WorkshopView& shop) const override {
        if constexpr (requires { kind_.picked(shop); }) kind_.picked(shop);
    }
    void works(WorkshopView& shop, eng::Vec2 point) const override {
        if constexpr (requires { kind_.works(shop, point); }) kind_.works(shop, point);
    }
    void released(WorkshopView& shop) const override {
        if constexpr (requires { kind_.released(shop); }) kind_.released(shop);
    }
    eng::Node* hintTarget(WorkshopView& shop) const override {
        if constexpr (requires { kind_.hintTarget(shop); })
            return kind_.hintTarget(shop);
        else if constexpr (requires { static_cast<const char*>(kind_.target); })
            return workshopPart(shop, kind_.target);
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
        if constexpr (requires { kind_.pressed(shop); }) kind_.pressed(shop);
    }
    bool presses(WorkshopView& shop, eng::Node* button, eng::Vec2 point) const override {
        if constexpr (requires { kind_.presses(shop, button, point); })
            return kind_.presses(shop, button, point);
        else
            return workshopButtonHit(shop, button, point);
    }
    int next() const override {
        if constexpr (requires { int{kind_.next}; })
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
