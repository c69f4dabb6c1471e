#pragma once
// Setting the two of a pair one at a time: the cast stone goes onto one
// earring, then the second stone onto the other, whichever the player takes
// first. Each holder (a child of `holders`) has one slot; the tool let go with
// its working point on a holder whose slot is still empty fills it (holders it
// crossed on the way take nothing), with a second part set along
// with it (the piece inside the stone); a holder that has its stone takes
// nothing more, so the two always land on the two different holders.
//
//     {ERHUAN_SET_STONE1, SetPair{.holders = "erhuan", .slot = "hupo", .slotPicture = {"ygt_2/zhuangshi/ygt_shi", {"mould"}},
//                                 .part = "hua", .partPicture = {"ygt_2/zhuangshi/ygt_hua", {"piece1"}},
//                                 .guide = 0.5f, .next = ERHUAN_SET_STONE2}},

#include "workshops/StepTable.h"
#include "workshops/steps/StepParts.h"

struct SetPair {
    WorkshopTool tool = {"tool/baoshi", "tool/baoshi/baoshi", "", {-0.3f, 0.3f}};
    const char* holders = "";
    const char* slot = "";
    ChoicePicture slotPicture{};
    const char* part = "";          // set along with the slot ("": none)
    ChoicePicture partPicture{};
    ChoicePicture toolPicture{};    // given to tool.carried on entry
    const char* toolPart = "";      // a part of the carried tool ...
    ChoicePicture toolPartPicture{};  // ... and its picture, given on entry
    float guide = 0;                // guide rings of this factor on every empty slot on entry (0: none)
    int next = 0;

    void enter(WorkshopView& shop) const;
    void released(WorkshopView& shop) const;
    eng::Node* hintTarget(WorkshopView& shop) const;

    static constexpr StepHooks<SetPair> hooks{
        .enter = &SetPair::enter, .released = &SetPair::released, .hintTarget = &SetPair::hintTarget};
};
