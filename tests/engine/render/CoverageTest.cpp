#include "engine/render/Coverage.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Coverage, AreaInsideClipsAQuadToTheBounds) {
    const Rect box(0, 0, 20, 20);
    const struct {
        const char* what;
        Vec2 corners[4];  // bl, br, tl, tr
        double area;
    } cases[] = {
        {"wholly inside", {{2, 2}, {12, 2}, {2, 7}, {12, 7}}, 50},
        {"half out on the left", {{-5, 0}, {5, 0}, {-5, 10}, {5, 10}}, 50},
        {"out over a corner", {{15, 15}, {25, 15}, {15, 25}, {25, 25}}, 25},
        {"wholly outside", {{30, 0}, {40, 0}, {30, 10}, {40, 10}}, 0},
        {"mirrored, covering the whole box", {{30, -10}, {-10, -10}, {30, 30}, {-10, 30}}, 400},
        // A diamond reaching 15 from the centre: every corner cut off, an octagon is left.
        {"turned, cut on all four sides", {{10, -5}, {25, 10}, {-5, 10}, {10, 25}}, 2 * 15.0 * 15 - 4 * 5.0 * 5},
    };
    for (const auto& c : cases) EXPECT_NEAR(areaInside(c.corners, box), c.area, 1e-3) << c.what;
}
