#pragma once
// Rubbing a layer away with a tool: the laser over the raw stone, the dryer
// over the liquid in the moulds, the sandpaper over the dust. Every move whose
// working point lies on a layer wears it by `perMove` (workshops/WearAway.h);
// what lies under it shows as far as it is gone, its shadow fades with it,
// and a gauge may show the progress. The step moves on when the finger lets go
// with every layer worn through; the progress carries over between drags.
//
//     {XIANGLIAN_CUT, RubAway{.tool = {"tool/qiegeqi", "", "ygt_1/gj/ygt_jiguang.png", {-0.75f, -0.1f}},
//                             .layers = {{"yuanshi/yuanshi", "yuanshi/xingzhuang", "yuanshi/yuanshi_yingzi"}},
//                             .perMove = 2, .gauge = "jindu", .next = XIANGLIAN_PICK_CHAIN}},

#include <cstdint>
#include <vector>

#include "workshops/StepTable.h"
#include "workshops/steps/StepParts.h"

struct WornLayer {
    const char* layer;
    const char* under = "";     // shows 255 minus the layer's opacity
    const char* shadow = "";    // takes the layer's opacity
    const char* goneWith = "";  // hidden once the layer is through (the mould's steam)
};

struct RubAway {
    WorkshopTool tool{};
    std::vector<WornLayer> layers{};
    uint8_t perMove = 5;
    Burst burst = Burst::Large;    // on a layer the moment it wears through
    ChoicePicture underPicture{};  // given to the first layer's `under` on entry
    const char* gauge = "";        // grows in on entry with its "bar" at 0; the bar follows the wearing
    const char* loop = "";         // a looping sound while the tool is held
    const char* rubSound = "";     // played at most every rubSoundGap seconds on moves over a layer
    float rubSoundGap = 0.3f;
    RidingParticle riding{};
    int next = 0;

    void enter(WorkshopView& shop) const;
    void picked(WorkshopView& shop) const;
    void works(WorkshopView& shop, eng::Vec2 point) const;
    void released(WorkshopView& shop) const;
    // The first layer not yet worn through.
    eng::Node* hintTarget(WorkshopView& shop) const;

    static constexpr StepHooks<RubAway> hooks{
        .enter = &RubAway::enter, .picked = &RubAway::picked, .works = &RubAway::works, .released = &RubAway::released,
        .hintTarget = &RubAway::hintTarget};
};

namespace workshop {
// The gauge at `path` grows in from nothing with its bar at 0, or shrinks away.
void showGauge(WorkshopView& shop, const char* path);
void hideGauge(WorkshopView& shop, const char* path);
}  // namespace workshop
