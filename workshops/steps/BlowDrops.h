#pragma once
// Water drops blown off a piece one by one: the bracelet's hair dryer over the
// drops on the stand, the brooch's blower over the drops on the base. A drop
// waits with its tag at 2 or more (as the layout gives it) and drips: it runs
// down and fades, then shows at its place again; once the step can blow it,
// it stays in its place in full sight. A drop is blown away (tag 1) when the
// air passes anywhere over the trickle it runs down, or within half its size
// around it (every point between two moves counts, so a quick sweep takes
// what it passes), and is ignored after that; the gauge shows
// the share of drops gone. The step moves on when the finger lets go with every
// drop gone.
//
//     {SHOUZHUO_DRY, BlowDrops{.tool = {"tool/chuifengji", "", "", {-0.3f, 0}, true}, .drops = "tai/shui",
//                              .gauge = "jindu", .loop = "chuifengji.mp3", .riding = {...}, .next = SHOUZHUO_POLISH}},

#include "workshops/StepTable.h"
#include "workshops/steps/StepParts.h"

struct BlowDrops {
    WorkshopTool tool{};
    const char* drops = "";   // the drops are this node's children
    const char* gauge = "";   // grows in on entry with its "bar" at 0
    const char* loop = "";    // a looping sound while the tool is held
    RidingParticle riding{};
    int next = 0;

    void enter(WorkshopView& shop) const;
    void picked(WorkshopView& shop) const;
    void works(WorkshopView& shop, eng::Vec2 point) const;
    void released(WorkshopView& shop) const;
    eng::Node* hintTarget(WorkshopView& shop) const;

    static constexpr StepHooks<BlowDrops> hooks{
        .enter = &BlowDrops::enter, .picked = &BlowDrops::picked, .works = &BlowDrops::works,
        .released = &BlowDrops::released, .hintTarget = &BlowDrops::hintTarget};
};

namespace workshop {
// Tag of a drop still on the piece (2 and up) and of one blown away.
constexpr int kBlownDrop = 1;
inline bool dropWaits(const eng::Node* drop) { return drop->getTag() >= 2; }
// Every child of `drops` runs down 100 below its place fading out in 1.5 s, waits 1.5 s and shows at its place
// again, for ever.
void startDripping(eng::Node* drops);
// Every waiting drop of `drops` stops dripping and stays at its place in full sight, swelling a little.
void holdDropsInSight(eng::Node* drops);
// Share of the drops blown away, in percent.
float dropsGonePercent(const eng::Node* drops);
}  // namespace workshop
