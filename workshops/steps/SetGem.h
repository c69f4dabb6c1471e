#pragma once
// Setting the cut gem on its slot: the holder chosen in a picker (a chain, a
// ring base) shows, its slot gets the gem's picture while still empty and a
// guide ring; the gem comes in as a tool. Let go with its working point on the
// empty slot of a visible holder it fills it and the step moves on.
//
//     {JIEZHI_SET_GEM, SetGem{.holders = "jiezhi/jiezhi", .choice = "base",
//                             .slotPicture = {"ygt_4/zuanshi/ygt_zuan", {"base", "shape"}},
//                             .toolPicture = {"ygt_4/zuanshi/ygt_zuanshi", {"shape"}}, .next = JIEZHI_DECORATE}},

#include "workshops/StepTable.h"
#include "workshops/steps/StepParts.h"

struct SetGem {
    WorkshopTool tool = {"tool/baoshi", "tool/baoshi/baoshi", "", {-0.3f, 0.3f}};
    const char* holders = "";              // its children carry the tags of the picker's options
    const char* choice = "";               // the field holding the chosen tag
    const char* slot = "zhushi";           // the slot's name in each holder
    ChoicePicture slotPicture{};           // the gem as set
    ChoicePicture toolPicture{};           // the gem as carried, on tool.carried
    const char* holderParticle = nullptr;  // plays on the chosen holder as it shows
    float guide = 0.5f;                    // the guide ring's factor on the slot
    int next = 0;

    void enter(WorkshopView& shop) const;
    void released(WorkshopView& shop) const;
    // The empty slot of the holder that shows.
    eng::Node* hintTarget(WorkshopView& shop) const;

    static constexpr StepHooks<SetGem> hooks{
        .enter = &SetGem::enter, .released = &SetGem::released, .hintTarget = &SetGem::hintTarget};
};
