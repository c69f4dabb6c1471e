#pragma once
// The cutting station the necklace and the ring share ("yuanshi" under the
// work area): the clamps close on the raw stone, the hammer knocks its crust
// off, the laser cuts the gem out. The defaults are the station's own nodes,
// files and timings, so a workshop names only where it goes next:
//
//     {JIEZHI_CLAMP, CloseClamps{.next = JIEZHI_HAMMER}},
//     {JIEZHI_HAMMER, hammerOnStone(JIEZHI_HAMMERING)},
//     {JIEZHI_HAMMERING, Hammering{.next = JIEZHI_PICK_SHAPE}},
//     {JIEZHI_CUT, laserCut({"ygt_4/zuanshi/ygt_zuanshi", {"shape"}}, JIEZHI_PICK_BASE)},

#include <cstdint>

#include "workshops/StepTable.h"
#include "workshops/steps/DragOnto.h"
#include "workshops/steps/RubAway.h"

namespace station {
// The clamps close on the stone at these x positions.
constexpr float kLeftJawX = 351, kRightJawX = 676;
// Opacity the laser takes off the stone per move event over it: 128 events cut it.
constexpr uint8_t kCutPerMove = 2;
}  // namespace station

// The spindle turns, the jaws move in; the step moves on when the right jaw arrives.
struct CloseClamps {
    const char* spindle = "yuanshi/zhou";
    const char* frames[2] = {"ygt_4/sy/ygt_tai2.png", "ygt_4/sy/ygt_tai3.png"};
    double frameSeconds = 0.3;
    const char* sound = "ygt_1/jiaziyidong.mp3";
    const char* leftJaw = "yuanshi/jia_zuo";
    const char* rightJaw = "yuanshi/jia_you";
    float leftX = station::kLeftJawX, rightX = station::kRightJawX;
    double seconds = 0.6;
    int next = 0;

    void enter(WorkshopView& shop) const;

    static constexpr StepHooks<CloseClamps> hooks{.enter = &CloseClamps::enter};
};

// The hammer animation over the stone: three blows with their sound, chips
// and sparks; the step moves on when it ends.
struct Hammering {
    const char* stone = "yuanshi/yuanshi";  // its first child (the crust) goes
    const char* animation = "ygt_csb/1_chuizi_animate.csb";
    double pauses[3] = {0.4, 0.4, 0.3};  // before each blow
    double afterBlows = 1.4;
    const char* sound = "ygt_1/chuizi.mp3";
    const char* particles[2] = {"ygt_1/suishi1.plist", "ygt_1/huohua1.plist"};
    const char* chips = "Node_2/yuanshipi_0";  // where the particles play, in the animation
    int next = 0;

    void enter(WorkshopView& shop) const;

    static constexpr StepHooks<Hammering> hooks{.enter = &Hammering::enter};
};

// The scene at the bench before the first step: every tool waits hidden, the
// place between the jaws and the gem under it are empty (opacity 1), the gauge
// and the piece are hidden, and so is every holder under `holders` (a chain, a
// ring base), its slots empty: all its children but the one named `body`.
void setUpCuttingBench(WorkshopView& shop, const char* piece, const char* holders, const char* body = "");

// The hammer dragged onto the stone: the hammering starts the moment it lands.
DragOnto hammerOnStone(int next);
// The laser rubbed over the stone until the gem (`gem`, on "yuanshi"/"xingzhuang") shows.
RubAway laserCut(ChoicePicture gem, int next);
