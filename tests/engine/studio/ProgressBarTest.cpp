/*
 * Tests the progress bar by drawing it and reading pixels from the screen. The bar shows a picture
 * whose colours encode column and row, so a pixel tells both whether the bar is filled there and
 * which part of the picture it shows. Other tests check the limits of the percentage, the action
 * that moves it over time and the text written for dumps. Frames run at 60 a second, so 30 of them
 * are half a second.
 */
#include <gtest/gtest.h>

#include "engine/base/JsonWriter.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/engine/studio/StudioFixture.h"

using namespace eng;

namespace {

// With 100 pixels a side, one percent is one pixel.
constexpr int kSide = 100;
constexpr Vec2 kOrigin{100, 100};

// Red counts picture columns from the left, green picture rows from the bottom,
// so a screen pixel tells which part of the picture landed on it.
void addGradientPicture(const std::string& name) {
    Image img(kSide, kSide);
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col) {
            uint8_t* p = img.pixels().data() + (static_cast<size_t>(row) * kSide + col) * 4;
            p[0] = static_cast<uint8_t>(col * 2 + 20);
            // Image rows run from the top down while screen rows count from the bottom, so the row
            // is turned round. The values run from 20 to 218 and fit a byte.
            p[1] = static_cast<uint8_t>((kSide - 1 - row) * 2 + 20);
            p[2] = 255;
            p[3] = 255;
        }
    Director::getInstance()->getTextureCache()->addImage(img, name);
}

class StudioProgressBar : public StudioTest {
protected:
    RefPtr<ProgressBar> barOnStage(ProgressDirection direction, float percent) {
        addGradientPicture("gauge.png");
        auto bar = ProgressBar::create("gauge.png");
        // Anchored at its lower left corner, the bar has its pixel i at screen position 100 + i.
        bar->setAnchorPoint(Vec2(0, 0));
        bar->setPosition(kOrigin);
        bar->setDirection(direction);
        bar->setPercentage(percent);
        scene()->addChild(bar);
        return bar;
    }
};

// The picture has full blue everywhere, so blue alone separates the filled part from the
// background.
bool lit(const Image& screen, int x, int y) { return screen.pixelAt(x, y).b > 128; }

}  // namespace

TEST_F(StudioProgressBar, DrawsTheFilledPartOfThePictureFromItsStartEdge) {
    struct Case {
        ProgressDirection direction;
        // The lit part of the bar, in bar pixels [from, to) along the direction's axis.
        int from, to;
        bool vertical;
    };
    // clang-format off
    const Case cases[] = {
        {ProgressDirection::LeftToRight, 0, 30, false},
        {ProgressDirection::RightToLeft, 70, 100, false},
        {ProgressDirection::BottomToTop, 0, 30, true},
        {ProgressDirection::TopToBottom, 70, 100, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(progressDirectionName(c.direction));
        RefPtr<ProgressBar> bar = barOnStage(c.direction, 30);
        Image screen = Director::getInstance()->captureScreen();
        // Starts two pixels before the bar and ends two after it, to catch a fill that spills over
        // either edge.
        for (int i = -2; i < kSide + 2; ++i) {
            int x = static_cast<int>(kOrigin.x) + (c.vertical ? 50 : i);
            int y = static_cast<int>(kOrigin.y) + (c.vertical ? i : 50);
            bool inside = i >= c.from && i < c.to;
            ASSERT_EQ(lit(screen, x, y), inside) << "at " << i;
            if (!inside) continue;
            // The picture is cut, not squeezed: each pixel shows its own part of it.
            Color4B p = screen.pixelAt(x, y);
            // At i = 75 in the right-to-left bar red must be 170. A picture squeezed into the lit
            // 30 pixels would show column 18 there, with red 56.
            EXPECT_NEAR(p.r, (c.vertical ? 50 : i) * 2 + 20, 3) << "at " << i;
            EXPECT_NEAR(p.g, (c.vertical ? i : 50) * 2 + 20, 3) << "at " << i;
        }
        // Without this the next direction would be drawn over a bar that is still lit.
        bar->removeFromParent();
    }
}

TEST_F(StudioProgressBar, EmptyAndFullAreTheEnds) {
    // Values outside 0 to 100 are clamped: -5 becomes 0 here and 250 becomes 100 below.
    RefPtr<ProgressBar> bar = barOnStage(ProgressDirection::LeftToRight, -5);
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_FALSE(lit(Director::getInstance()->captureScreen(), 101, 150));
    bar->setPercentage(250);
    EXPECT_EQ(bar->getPercentage(), 100);
    Image screen = Director::getInstance()->captureScreen();
    EXPECT_TRUE(lit(screen, 100, 150));
    EXPECT_TRUE(lit(screen, 199, 150));
    // x 199 is the last pixel of the bar and 200 the first beyond it.
    EXPECT_FALSE(lit(screen, 200, 150));
    // The size is that of the whole picture, whatever the percentage, so layout does not shift as
    // the bar fills.
    EXPECT_EQ(bar->getContentSize(), Size(kSide, kSide));
}

TEST_F(StudioProgressBar, ProgressToFillsFromWhereTheBarStands) {
    RefPtr<ProgressBar> bar = barOnStage(ProgressDirection::LeftToRight, 20);
    bar->runAction(ProgressTo::create(1.0, 80));
    frames(30);
    // Half of the second has passed, so the bar is half way from 20 to 80.
    EXPECT_NEAR(bar->getPercentage(), 50, 1e-3);
    frames(30);
    // Compared exactly, because the action must land on its target without rounding error.
    EXPECT_EQ(bar->getPercentage(), 80);
    // The original is released at the end of this statement, so the clone must carry its own
    // duration and target.
    RefPtr<Action> copy = ProgressTo::create(0.5, 0)->clone();
    bar->runAction(copy);
    frames(30);
    EXPECT_EQ(bar->getPercentage(), 0);
}

TEST_F(StudioProgressBar, DescribesItsPictureAndPercentForDumps) {
    RefPtr<ProgressBar> bar = barOnStage(ProgressDirection::BottomToTop, 42);
    JsonWriter out;
    out.beginObject();
    bar->describe(out);
    out.endObject();
    // The whole text is compared, so the order of keys and the way numbers are written count too.
    EXPECT_EQ(out.str(), R"({"texture":"gauge.png","percent":42,"direction":"bottom_to_top"})");
    EXPECT_STREQ(bar->typeName(), "ProgressBar");
}
