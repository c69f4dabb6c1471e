/*
 * Geometry for deciding what a quad touches, what a rectangle hides and how much area is drawn.
 * The two span functions round in opposite directions, touched pixels outward and hidden ones
 * inward, so comparing them errs towards drawing too much. The functions keep no state, and a
 * rectangle found by axisAligned can be handed to hiddenPixels.
 */
#include "engine/render/Coverage.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelSpan PixelSpan::cut(const PixelSpan& o) const {
    // Spans that do not meet give a start beyond the end, which empty() reports: 0..3 cut with
    // 5..9 is 5..3.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelSpan touchedPixels(const Vec2 corners[4]) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    // Ends are inclusive, so `hi` needs no extra +1: an edge at 10 last covers pixel 9, and 10 is
    // the spare one. An edge at 2.5 starts in pixel 2, and `lo` gives 1.
    auto lo = [](float v) { return static_cast<int>(std::max(-1e9f, std::floor(v))) - 1; };
    auto hi = [](float v) { return static_cast<int>(std::min(1e9f, std::ceil(v))); };
    return {lo(minX), lo(minY), hi(maxX), hi(maxY)};
}

namespace {
// The tolerance lets an edge such as 9.99995, off by rounding alone, count as 10.
bool onWholePixel(float v) { return std::fabs(v - std::round(v)) < 1e-4f; }
}  // namespace

// From 2.3 to 9.7 the pixels wholly inside are 3 to 8, and the answer is 4 to 7; from 2 to 10 it
// is 2 to 9. A narrow rectangle can come out empty.
PixelSpan hiddenPixels(const Rect& r) {
    auto lo = [](float v) {
        return static_cast<int>(std::max(-1e9f, onWholePixel(v) ? std::round(v) : std::ceil(v) + 1));
    };
    // The last pixel whose right edge is inside.
    auto hi = [](float v) {
        return static_cast<int>(std::min(1e9f, onWholePixel(v) ? std::round(v) - 1 : std::floor(v) - 2));
    };
    return {lo(r.minX()), lo(r.minY()), hi(r.maxX()), hi(r.maxY())};
}

bool axisAligned(const Vec2 corners[4], Rect& out) {
    const Vec2 &bl = corners[0], &br = corners[1], &tl = corners[2], &tr = corners[3];
    // The comparison is exact, so the slightest tilt answers false and leaves `out` alone; so does
    // a quarter turn, whose bottom corners differ in y.
    if (bl.y != br.y || tl.y != tr.y || bl.x != tl.x || br.x != tr.x) return false;
    float x0 = std::min(bl.x, br.x), x1 = std::max(bl.x, br.x);
    float y0 = std::min(bl.y, tl.y), y1 = std::max(bl.y, tl.y);
    out = Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

double areaInside(const Vec2 corners[4], const Rect& bounds) {
    // Sutherland-Hodgman against the four edges, then the shoelace formula. Each edge adds at
    // most one corner to a convex polygon, so eight places hold every step without the heap.
    constexpr int kMost = 8;
    // The corners come as bl, br, tl, tr; swapping the last two makes a ring, without which the
    // outline would cross itself.
    Vec2 poly[kMost] = {corners[0], corners[1], corners[3], corners[2]};
    Vec2 next[kMost];
    int count = 4;
    struct Edge {
        int axis;  // 0 x, 1 y
        float at;
        bool keepAbove;
    };
    const Edge edges[4] = {{0, bounds.minX(), true},
                           {0, bounds.maxX(), false},
                           {1, bounds.minY(), true},
                           {1, bounds.maxY(), false}};
    for (const Edge& e : edges) {
        int kept = 0;
        auto coord = [&e](const Vec2& p) { return e.axis == 0 ? p.x : p.y; };
        auto inside = [&](const Vec2& p) { return e.keepAbove ? coord(p) >= e.at : coord(p) <= e.at; };
        for (int i = 0; i < count && kept < kMost; ++i) {
            const Vec2& a = poly[i];
            const Vec2& b = poly[(i + 1) % count];
            if (inside(a)) next[kept++] = a;
            if (inside(a) != inside(b) && kept < kMost) {
                // The ends lie on different sides, so the divisor is not zero. From x = -5 to 15
                // with the edge at 0, t is 5 / 20 = 0.25.
                float t = (e.at - coord(a)) / (coord(b) - coord(a));
                next[kept++] = a + (b - a) * t;
            }
        }
        std::copy(next, next + kept, poly);
        count = kept;
        if (count == 0) return 0;
    }
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2& a = poly[i];
        const Vec2& b = poly[(i + 1) % count];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // The sum is negative for a clockwise (mirrored) quad, hence fabs. A 4 x 3 rectangle sums to
    // 24 and gives 12.
    return std::fabs(twice) / 2;
}

}  // namespace eng
