/*
 * Turns a frame size and a window size into one uniform scale and a centring offset, which the
 * mapping functions then apply in opposite directions. fitShapeInArea stands apart and picks a
 * starting size for a window.
 */
#include "engine/render/FrameFit.h"

#include <algorithm>
#include <cmath>

namespace eng {

FrameFit FrameFit::of(Size frame, Size window) {
    FrameFit f;
    f.frame = frame;
    f.window = window;
    // A side of zero or less leaves scale at 1 and offset at its default, so windowToWorld never
    // divides by zero here.
    if (frame.width <= 0 || frame.height <= 0 || window.width <= 0 || window.height <= 0) return f;
    // The tighter side decides: 400x300 in 1000x600 gives min(2.5, 2) = 2 and an offset of (100,
    // 0), so pixel (300, 100) is world (100, 250).
    f.scale = std::min(window.width / frame.width, window.height / frame.height);
    f.offset = Vec2((window.width - frame.width * f.scale) / 2, (window.height - frame.height * f.scale) / 2);
    return f;
}

Vec2 FrameFit::windowToWorld(Vec2 pixel) const {
    return Vec2((pixel.x - offset.x) / scale, frame.height - (pixel.y - offset.y) / scale);
}

Vec2 FrameFit::worldToWindow(Vec2 world) const {
    return Vec2(offset.x + world.x * scale, offset.y + (frame.height - world.y) * scale);
}

Rect FrameFit::frameInWindow() const { return Rect(offset.x, offset.y, frame.width * scale, frame.height * scale); }

Size fitShapeInArea(Size shape, Size area) {
    constexpr float kTitleBar = 40;
    float maxW = area.width - area.width / 20;
    // A 1000x600 area leaves 950x560, since 40 exceeds 600 / 20; a 2x1 shape then becomes 950x475.
    float maxH = area.height - std::max(area.height / 20, kTitleBar);
    if (shape.width <= 0 || shape.height <= 0 || maxW < 1 || maxH < 1) return shape;
    float s = std::min(maxW / shape.width, maxH / shape.height);
    return Size(std::floor(shape.width * s), std::floor(shape.height * s));
}

}  // namespace eng
