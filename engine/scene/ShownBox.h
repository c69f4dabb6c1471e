#pragma once
// The world box of what a node shows: its own box and those of every visible node under it that is
// at least faintly opaque. Taken from the nodes, not from drawn pixels, so every renderer gets the
// same box for the same scene.

#include <cstdint>
#include <optional>

#include "engine/base/Geometry.h"

namespace eng {

class Node;

// Empty when nothing under `node` shows with an opacity of `leastOpacity` or more.
std::optional<Rect> shownWorldBox(const Node* node, uint8_t leastOpacity);

}  // namespace eng
