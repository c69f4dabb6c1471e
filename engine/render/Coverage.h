#pragma once
// Which pixels a quad touches and which an opaque rectangle certainly hides, in
// whole pixels of the target (x from the left, y from the bottom row), with a
// pixel to spare on the safe side of every edge.

#include "engine/base/Geometry.h"

namespace eng {

struct PixelSpan {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive
    bool empty() const { return x0 > x1 || y0 > y1; }
    bool contains(const PixelSpan& o) const { return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1; }
    PixelSpan cut(const PixelSpan& o) const;
};

// Every pixel the quad (corners bl, br, tl, tr) might touch, and one more on each side.
PixelSpan touchedPixels(const Vec2 corners[4]);
// The pixels lying wholly inside `r`, less one on each edge that is not on a whole pixel.
PixelSpan hiddenPixels(const Rect& r);
// The corners span an axis-aligned rectangle (mirrored or not): true, with the rectangle.
bool axisAligned(const Vec2 corners[4], Rect& out);
// Area of the quad inside `bounds`, in square pixels.
double areaInside(const Vec2 corners[4], const Rect& bounds);

}  // namespace eng
