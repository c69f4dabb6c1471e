#pragma once
// The change of set behind the curtain: the curtain falls, and while it is
// black the work station goes and the piece comes; once it lifts a panel
// (usually the next picker) opens. A gauge still showing shrinks away first.
//
//     {XIANGLIAN_PICK_CHAIN, ChangeSet{.gaugeAway = "jindu", .hide = {"yuanshi"}, .show = {"xianglian"},
//                                      .panel = openPanel<XiangLianLianTiaoView>, .next = XIANGLIAN_SET_GEM}},

#include <vector>

#include "workshops/StepTable.h"
#include "workshops/steps/Panels.h"

struct ChangeSet {
    const char* gaugeAway = "";
    std::vector<const char*> hide{};
    std::vector<const char*> show{};
    PanelOpener panel = nullptr;
    int next = 0;                 // the step the panel moves on to
    const char* field = nullptr;  // where the panel's picker writes (null: its own field)

    // The curtain is black this long after it starts falling, and lifts as long again.
    static constexpr double kCurtainHalf = 1.0;

    void enter(WorkshopView& shop) const;

    static constexpr StepHooks<ChangeSet> hooks{.enter = &ChangeSet::enter};
};
