// What a player waits for or reaches for lies wholly on the screen, fitted as
// its view fits it, on every screen shape we ship for: a 4:3 tablet shows the
// design frame's whole width and nothing more, a wide phone its whole height
// and a cut-out on the left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ReaderManager.h"
#include "engine/scene/Director.h"
#include "support/BuiltResourcesFixture.h"

using namespace eng;

namespace {

struct Shape {
    Size window;
    float cutOutLeft;
};

const Shape kShapes[] = {
    {{2048, 1536}, 0}, {{1024, 768}, 0}, {{1920, 1200}, 0}, {{2400, 1080}, 90}, {{1280, 720}, 0},
};

// The children named `name` of the node at `parent` ("" names every child).
struct Parts {
    const char* layout;
    LayoutFit fit;
    const char* parent;
    const char* name;
};

const Parts kParts[] = {
    {"ygt_csb/1.csb", {ALIGN_CENTER, SCALE_FIT}, "tool", ""},
    {"ygt_csb/2.csb", {ALIGN_CENTER, SCALE_FIT}, "tool", ""},
    {"ygt_csb/3.csb", {ALIGN_CENTER, SCALE_FIT}, "tool", ""},
    {"ygt_csb/4.csb", {ALIGN_CENTER, SCALE_FIT}, "tool", ""},
    {"ygt_csb/dabao.csb", {ALIGN_CENTER, SCALE_FIT}, "jiqi3/tool", ""},
    {"ygt_csb/paizhao.csb", {ALIGN_CENTER_TOP, SCALE_COVER}, "", "jiao"},
    {"ygt_csb/paizhao.csb", {ALIGN_CENTER_TOP, SCALE_COVER}, "", "dian"},
};

class WholeOnScreen : public BuiltResourcesTest, public ::testing::WithParamInterface<Parts> {
protected:
    void TearDown() override {
        Director::getInstance()->setSafeAreaInsets(0, 0, 0, 0);
        BuiltResourcesTest::TearDown();
    }
};

}  // namespace

TEST_P(WholeOnScreen, OnEveryShape) {
    const Parts& parts = GetParam();
    for (const Shape& shape : kShapes) {
        Director::getInstance()->setWinSize(shape.window);
        Director::getInstance()->setSafeAreaInsets(shape.cutOutLeft, 0, 0, 0);
        RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio(parts.layout, parts.fit);
        ASSERT_TRUE(ui) << parts.layout;
        Node* parent = *parts.parent ? ui->getChildByPath(parts.parent) : ui.get();
        ASSERT_TRUE(parent) << parts.parent;
        int checked = 0;
        for (const auto& child : parent->getChildren()) {
            if (*parts.name && child->getName() != parts.name) continue;
            ++checked;
            Rect box = child->getWorldBoundingBox();
            SCOPED_TRACE(std::string(parts.layout) + " " + child->getName() + " on " +
                         std::to_string(int(shape.window.width)) + "x" + std::to_string(int(shape.window.height)));
            constexpr float kPixel = 1;
            EXPECT_GE(box.minX(), shape.cutOutLeft - kPixel);
            EXPECT_LE(box.maxX(), shape.window.width + kPixel);
            EXPECT_GE(box.minY(), -kPixel);
            EXPECT_LE(box.maxY(), shape.window.height + kPixel);
        }
        EXPECT_GT(checked, 0) << parts.layout << " has no " << parts.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, WholeOnScreen, ::testing::ValuesIn(kParts));
