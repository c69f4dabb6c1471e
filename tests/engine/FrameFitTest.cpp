#include <gtest/gtest.h>

#include "engine/render/FrameFit.h"

using namespace eng;

struct FirstWindowCase {
    Size usable;
    Size expected;
};

// The first window of a 16:9 game on a few screens' usable areas (panels taken off).
TEST(FirstWindow, IsTheLargestGameShapeInsideTheUsableAreaLessAMargin) {
    const FirstWindowCase cases[] = {
        {{1024, 576}, {952, 536}},     // netbook 1024 x 600 with a panel
        {{1920, 1050}, {1773, 997}},   // full HD with a panel
        {{3840, 2160}, {3648, 2052}},  // 4K
        {{1280, 1024}, {1216, 684}},   // 5:4, width-bound
    };
    for (const auto& c : cases) {
        Size s = fitShapeInArea({1280, 720}, c.usable);
        EXPECT_EQ(s.width, c.expected.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(s.height, c.expected.height) << c.usable.width << "x" << c.usable.height;
        EXPECT_LE(s.width, c.usable.width);
        EXPECT_LE(s.height, c.usable.height - 40);
    }
}

TEST(FrameFit, ScalesUniformlyWithBarsOnTheLongSide) {
    FrameFit wide = FrameFit::of({1280, 720}, {2560, 1080});
    EXPECT_FLOAT_EQ(wide.scale, 1.5f);
    EXPECT_FLOAT_EQ(wide.offset.x, 320);
    EXPECT_FLOAT_EQ(wide.offset.y, 0);
    FrameFit tall = FrameFit::of({1280, 720}, {1024, 768});
    EXPECT_FLOAT_EQ(tall.scale, 0.8f);
    EXPECT_FLOAT_EQ(tall.offset.y, (768 - 576) / 2.0f);
}

TEST(FrameFit, WindowPixelsAndWorldPointsMapBothWays) {
    FrameFit f = FrameFit::of({1280, 720}, {2560, 1080});
    // The window's top-left pixel of the frame is the world's top-left corner.
    Vec2 topLeft = f.windowToWorld({320, 0});
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 720);
    Vec2 back = f.worldToWindow(f.windowToWorld({1000, 400}));
    EXPECT_NEAR(back.x, 1000, 1e-3);
    EXPECT_NEAR(back.y, 400, 1e-3);
    // A click on a bar lands outside the frame.
    EXPECT_LT(f.windowToWorld({100, 500}).x, 0);
}
