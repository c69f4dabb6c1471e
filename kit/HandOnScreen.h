#pragma once
// Keeps a hand picture wholly on the screen: a hand that would hang over the
// right or the bottom edge of the safe area (the part of the screen a cut-out
// leaves) is turned round that way, so that its fingertip still touches the
// point and the rest of it lies inside; where even that is not enough the
// points move in. A hand that glides is turned once for its whole way.

#include <span>

#include "engine/base/Geometry.h"

namespace eng {
class Sprite;
}

namespace kit {

// `tip` is the fingertip as a share of the picture as drawn; `points` are where the fingertip goes (world).
void keepHandOnScreen(eng::Sprite* hand, eng::Vec2 tip, std::span<eng::Vec2* const> points);

// The world box of a picture of `size` whose `anchor` stands at `at`.
eng::Rect boxAround(eng::Vec2 at, eng::Vec2 anchor, eng::Size size);

}  // namespace kit
