#pragma once
// A stone or tool dragged onto a target: the hammer onto the stone, the raw
// stone between the clamps, the amber into the cup, the match to the wick.
// A tool works the moment its working point enters the target; a piece the
// target takes (`fill`) lands when the finger lets go with its working point
// on the target, so a target crossed on the way takes nothing. Either way the
// tool is used up and its carried picture hidden; the target may take the
// piece (full opacity, a sparkle, a settle), a node may show; the step moves
// on at once or when the finger lets go.
//
//     {JIEZHI_PLACE_STONE, DragOnto{.tool = {"tool/yuanshi", "tool/yuanshi/yuanshi", "", {-0.3f, 0.3f}},
//                                   .target = "yuanshi/yuanshi", .fill = true, .sparkle = Burst::Small, .settle = Settle::Flatten,
//                                   .show = "yuanshi/yuanshi_yingzi", .next = JIEZHI_CLAMP}},

#include "workshops/StepTable.h"
#include "workshops/steps/StepParts.h"

// When a drag step moves on.
enum class Advance {
    AtOnce,     // the moment the drop lands (the hammer)
    OnRelease,  // when the finger lets go of a drop that landed
};

// How the target takes a dropped piece.
enum class Settle {
    None,
    Flatten,  // squashes and springs back to its size
    FallIn,   // drops in from 80 above its place in 0.5 s
};

struct DragOnto {
    WorkshopTool tool{};
    const char* target = "";
    // Where a piece is let go to land ("": on the target itself): the pebbles go into the crusher's hopper and fill
    // the heap inside it, which stands up to its rim.
    const char* landsOver = "";
    Advance advance = Advance::OnRelease;
    bool bring = true;          // the tool comes in with the entrance effect on entry
    bool fill = false;             // a piece: the target takes it (full opacity) when the finger lets go
    Burst sparkle = Burst::None;   // on the filled target
    Settle settle = Settle::None;
    const char* show = "";      // a node shown when the drop lands (a shadow)
    float reach = 0;            // 0: the working point must be on the target; else a square this wide around it
                                // (design units) need only touch it (the match's flame on the wick)
    const char* pickSound = "";    // played when the tool is picked up
    const char* landSound = "";    // played when the drop lands
    bool guide = false;            // a moving hand from the tool to the target while the step waits
    bool shadow = false;           // the tool's shadow (the "yingzi" sibling with its tag) goes with it
    RidingParticle riding{};       // rides on the carried picture while it is held
    int next = 0;

    void enter(WorkshopView& shop) const;
    void picked(WorkshopView& shop) const;
    void works(WorkshopView& shop, eng::Vec2 point) const;
    void released(WorkshopView& shop) const;

    static constexpr StepHooks<DragOnto> hooks{
        .enter = &DragOnto::enter, .picked = &DragOnto::picked, .works = &DragOnto::works,
        .released = &DragOnto::released};

private:
    bool over(WorkshopView& shop, eng::Vec2 point, const char* path) const;
    void land(WorkshopView& shop) const;
};
