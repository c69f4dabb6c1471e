#pragma once
// How the game's frame sits in a window of another size: scaled uniformly to
// the largest size that fits, centred, with bars filling the rest. Layouts are
// fitted once, to the frame, when they load; a resized window keeps them as
// they are and only shows the frame larger or smaller, never distorted.

#include "engine/base/Geometry.h"

namespace eng {

struct FrameFit {
    Size frame;      // what the game lays out for (the world space)
    Size window;     // the window's drawing area in pixels
    float scale = 1; // window pixels per frame pixel
    Vec2 offset;     // top-left corner of the frame in the window, pixels from the top-left

    static FrameFit of(Size frame, Size window);

    // A window pixel (origin top-left, y down) to world space (origin bottom-left, y up).
    // Points on the bars land outside the frame, where nothing can be hit.
    Vec2 windowToWorld(Vec2 pixel) const;
    // World space to a window pixel: where a node of the game shows in the window.
    Vec2 worldToWindow(Vec2 world) const;
    // The frame's rectangle in window pixels (origin top-left).
    Rect frameInWindow() const;
};

// The largest size of `shape`'s proportions that fits `area` less a margin
// (a twentieth of each side, and room for a title bar), in whole pixels.
Size fitShapeInArea(Size shape, Size area);

}  // namespace eng
