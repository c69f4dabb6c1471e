#pragma once
// Small pieces the step kinds share: pictures named from the choices, tools
// brought in and used up, and the bursts that mark a finished part.

#include <string>

#include "engine/scene/Node.h"

class WorkshopView;

// A picture named from the workshop's choices: prefix + value [+ "_" + value] + ".png",
// e.g. {"ygt_1/sy/ygt_baoshi", {"stone", "shape"}} gives "ygt_1/sy/ygt_baoshi2_3.png".
struct ChoicePicture {
    const char* prefix = nullptr;  // null: no picture
    const char* fields[2] = {nullptr, nullptr};

    explicit operator bool() const { return prefix != nullptr; }
    std::string of(const WorkshopView& shop) const;
};

// A particle system riding on the carried picture while the tool is held: the laser's sparks, the match's flame,
// the dryer's air.
struct RidingParticle {
    const char* file = nullptr;     // null: none
    eng::Vec2 position{};           // on the carried picture, in its points (or shares of its size, `share`)
    bool onlyWhileWorking = false;  // shown only on moves where the tool works
    eng::Vec2 scale{1, 1};
    float rotation = 0;             // degrees, clockwise
    bool share = false;             // position is a share of the carried picture's size
    int z = 0;                      // its local z-order on the carried picture (below 0: under the tool)

    explicit operator bool() const { return file != nullptr; }
};

// The sparkle a finished part gets (with its sound).
enum class Burst {
    None,
    Small,  // the small completion sparkle
    Large,  // the large completion burst
};

namespace workshop {

void burst(eng::Node* node, Burst kind);
// The node drops into its place from 80 above it in 0.5 s.
void fallIn(eng::Node* node);
// The tool at `path` comes in with the tool entrance effect.
void bringTool(WorkshopView& shop, const char* path);
// The picked tool is used up and its carried picture hidden: the sign, read at release, that the drop did its job.
void finishDrop(WorkshopView& shop, const char* pick);
// The carried picture was hidden by a drop that did its job.
bool dropDone(const WorkshopView& shop);
// The still empty `slot` of a shown child of `holders` under `point` (or a fingertip beside it, the nearest),
// or null: where a carried piece lands when the finger lets go (the slots it crossed on the way take nothing).
eng::Node* emptySlotUnder(WorkshopView& shop, const char* holders, const char* slot, eng::Vec2 point);
// Puts `riding` on the carried picture (kept as the workshop's riding node while the drag lasts).
void attachRiding(WorkshopView& shop, const RidingParticle& riding);

}  // namespace workshop
