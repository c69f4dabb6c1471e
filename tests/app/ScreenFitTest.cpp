/*
 * Checks how a 1024x680 layout is scaled and placed in windows of other shapes, and how scale and
 * visibility are read through a chain of nodes. Each row of the table sets a window size, runs the
 * fit on a fresh root node and compares the scale and one world position, which between them show
 * a wrong factor or a wrong alignment. The last test builds its own two nodes and needs no table.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "support/EngineFixture.h"

using namespace eng;

struct FitCase {
    // Serves as the failure message, the printed value and, stripped to letters and digits, the
    // test's name, so two rows must still differ after the stripping.
    const char* what;
    Size window;
    int align, scale;
    float expectedScale;
    Vec2 lowerLeft;  // where the layout's lower-left design corner lands
};

// GoogleTest finds this overload by the argument's type and prints the label instead of the
// struct's raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class ScreenFit : public EngineTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ScreenFit, PlacesTheLayoutsLowerLeftCorner) {
    const FitCase& c = GetParam();
    Director::getInstance()->setWinSize(c.window);
    auto root = Node::create();
    root->setContentSize({1024, 680});
    // The root has no parent, so its world position is exactly what the fit gave it.
    ReaderManager::fitNode(root.get(), c.align, c.scale, 1024, 680);
    EXPECT_NEAR(root->getScaleX(), c.expectedScale, 1e-4) << c.what;
    Vec2 corner = root->convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, c.lowerLeft.x, 0.05) << c.what;
    EXPECT_NEAR(corner.y, c.lowerLeft.y, 0.05) << c.what;
}

// The fit takes the smaller ratio: 2048/1024 = 2 against 1536/680 = 2.26 gives 2, the layout is
// 1360 high, and top alignment leaves 1536 - 1360 = 176 below it. Cover takes the larger, so the
// width becomes about 2313 and the left corner falls near -132, outside the window.
INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenFit,
    ::testing::Values(FitCase{"fit on 2048x1536", {2048, 1536}, ALIGN_CENTER_TOP, SCALE_FIT, 2.0f, {0, 176}},
                      FitCase{"cover on 2048x1536",
                              {2048, 1536},
                              ALIGN_CENTER,
                              SCALE_COVER,
                              1536.0f / 680,
                              {1024 - 1024 * 1536.0f / 680 / 2, 0}},
                      FitCase{"right centre on 2400x1080",
                              {2400, 1080},
                              ALIGN_RIGHT_CENTER,
                              SCALE_FIT,
                              1080.0f / 680,
                              {2400 - 1024 * 1080.0f / 680, 0}},
                      FitCase{"right bottom",
                              {2400, 1080},
                              ALIGN_RIGHT_BOTTOM,
                              SCALE_FIT,
                              1080.0f / 680,
                              {2400 - 1024 * 1080.0f / 680, 0}},
                      FitCase{"centre bottom",
                              {1280, 720},
                              ALIGN_CENTER_BOTTOM,
                              SCALE_FIT_HEIGHT,
                              720.0f / 680,
                              {640 - 512 * 720.0f / 680, 0}},
                      FitCase{"left top", {1024, 768}, ALIGN_LEFT_TOP, SCALE_NONE, 1.0f, {0, 88}},
                      FitCase{"type 0 means none", {2048, 1536}, 0, 0, 1.0f, {0, 0}}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        // GoogleTest refuses parameter names with spaces or punctuation, so "left top" becomes
        // "lefttop".
        std::string name;
        // The cast matters because isalnum is undefined for negative char values.
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

TEST_F(EngineTest, NodeScalesMultiplyUpAndVisibilityLooksAtAncestorsOnly) {
    ScreenManager* screens = ScreenManager::getInstance();
    auto outer = Node::create();
    outer->setScale(2, 3);
    auto inner = Node::create();
    inner->setScale(0.5f, 2);
    outer->addChild(inner.get());
    // The node's own scale counts too: 2 * 0.5 = 1 across and 3 * 2 = 6 upwards.
    EXPECT_FLOAT_EQ(screens->getScreenNodeScaleX(inner.get()), 1.0f);
    EXPECT_FLOAT_EQ(screens->getScreenNodeScaleY(inner.get()), 6.0f);
    EXPECT_TRUE(screens->getScreenNodeVisible(outer.get())) << "a root has no ancestors";
    inner->setVisible(false);
    EXPECT_TRUE(screens->getScreenNodeVisible(inner.get())) << "the node itself does not count";
    outer->setVisible(false);
    EXPECT_FALSE(screens->getScreenNodeVisible(inner.get()));
}
