// Every tool of the five workshops works at the end its picture shows: its
// working point, taken from where the finger holds the carried picture the way
// the drag takes it, lies on the drawn working end (the flask's and the jug's
// spouts, the tweezers' tips, the hammer's face), in the air just in front of a
// blower's nozzle, or on the middle of a piece that is set down whole. The
// tools come from the workshops' own step tables on their real layouts, so a
// new tool without a line here fails too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/Layers.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "workshops/JewelleryKinds.h"
#include "workshops/WorkshopStage.h"

using namespace eng;

namespace {

// The end of its picture a tool works at, as a direction from its middle (y up); none: the middle itself.
struct End {
    Vec2 towards{};
    bool air = false;  // a blower works in the air just beyond that end
};
const End kMiddle{}, kLeft{{-1, 0}}, kTop{{0, 1}}, kTopLeft{{-0.7071f, 0.7071f}},
    kBottomLeft{{-0.7071f, -0.7071f}}, kAirLeft{{-1, 0}, true};

struct ToolEnd {
    int kind;          // the jewellery kind's order number
    const char* pick;  // the tool's pick path in that workshop's table
    End end;
};

const ToolEnd kEnds[] = {
    {1, "tool/chuizi", kLeft},             // the hammer's face
    {1, "tool/qiegeqi", kBottomLeft},      // the laser beam's end
    {1, "tool/baoshi", kMiddle},           // the cut gem, set whole
    {2, "tool/hupo", kMiddle},             // the amber nugget
    {2, "tool/huochai", kLeft},            // the match's head
    {2, "shao/he", kTopLeft},              // the cup's lip
    {2, "tool/chuifengji", kAirLeft},      // the dryer's nozzle
    {2, "tool/baoshi", kMiddle},           // the cast stone
    {3, "shitou", kMiddle},                // the pebbles
    {3, "panzi", kLeft},                   // the plate's lip
    {3, "shaoping", kTop},                 // the flask's mouth
    {3, "shao/pen", kTopLeft},             // the basin's lip
    {3, "tool/shui", kLeft},               // the jug's spout
    {3, "tool/niezi", kTop},               // the tweezers' tips
    {3, "tool/chuifengji", kAirLeft},      // the dryer's nozzle
    {3, "tool/shazhi", kMiddle},           // the sanding block's paper
    {4, "tool/yuanshi", kMiddle},          // the raw stone
    {4, "tool/chuizi", kLeft},
    {4, "tool/qiegeqi", kBottomLeft},
    {4, "tool/baoshi", kMiddle},
    {5, "dizuo/*", kMiddle},               // the brooch's base, into the oven
    {5, "kaoxiang/dizuo/*", kMiddle},      // and out of it
    {5, "tool/shui", kLeft},
    {5, "tool/hongganji", kAirLeft},       // the blower's nozzle
    {5, "tool/shazhi", kMiddle},
};

const End* endOf(int kind, const std::string& pick) {
    for (const ToolEnd& e : kEnds)
        if (e.kind == kind && pick == e.pick) return &e.end;
    return nullptr;
}

// The drawn pixels of a picture (alpha at least half), in its pixels with y up.
struct Drawn {
    Image picture;
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && picture.pixelAt(x, y).a >= 128;
    }
    // The furthest any drawn pixel reaches along `d`, and the middle of the drawn box.
    float reach(Vec2 d) const {
        float most = -1e9f;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (at(x, y)) most = std::max(most, static_cast<float>(x) * d.x + static_cast<float>(y) * d.y);
        return most;
    }
    Vec2 middle() const {
        int x0 = picture.width(), y0 = picture.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (at(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        return {static_cast<float>(x0 + x1) / 2, static_cast<float>(y0 + y1) / 2};
    }
    // Whether a drawn pixel lies within `r` pixels of p.
    bool near(Vec2 p, float r) const {
        int n = static_cast<int>(std::ceil(r));
        for (int dy = -n; dy <= n; ++dy)
            for (int dx = -n; dx <= n; ++dx)
                if (static_cast<float>(dx * dx + dy * dy) <= r * r &&
                    at(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy))
                    return true;
        return false;
    }
};

// The node at a pick path, with "*" standing for the first child (shown, as the picker would show the chosen one).
Node* toolNode(WorkshopView& shop, const std::string& path) {
    if (auto star = path.find('*'); star != std::string::npos) {
        Node* holder = shop.part(path.substr(0, star - 1));
        if (!holder || holder->getChildren().empty()) return nullptr;
        holder->getChildren().front()->setVisible(true);
    }
    return shop.part(path);
}

class ToolEnds : public BuiltWorkshopStage {};

}  // namespace

TEST_F(ToolEnds, EveryToolOfTheFiveWorkshopsWorksAtItsDrawnEnd) {
    std::set<std::string> seen;
    for (const JewelleryKind& kind : jewelleryKinds()) {
        ASSERT_TRUE(kind.createView) << kind.guanKa;
        RefPtr<Node> made = kind.createView();
        auto* view = dynamic_cast<WorkshopView*>(made.get());
        ASSERT_TRUE(view);
        MainLayer::getInstance()->addUINode(view);
        frames(1);
        for (const StepRow& row : view->steps()) {
            const WorkshopTool* tool = row.kind->tool();
            if (!tool) continue;
            std::string name = std::to_string(kind.guanKa) + " " + tool->pick;
            if (!seen.insert(name).second) continue;
            SCOPED_TRACE(name);
            const End* end = endOf(kind.guanKa, tool->pick);
            ASSERT_TRUE(end) << "a tool with no drawn end in this table";
            Node* carried = toolNode(*view, *tool->carried ? tool->carried : tool->pick);
            ASSERT_TRUE(carried);
            auto* sprite = dynamic_cast<Sprite*>(carried);
            std::string file = *tool->image ? std::string(tool->image) : sprite ? sprite->getFile() : "";
            ASSERT_FALSE(file.empty()) << "the carried tool is no picture";
            Drawn drawn{Image::loadFile(FileUtils::getInstance()->fullPathForFilename(file))};
            ASSERT_FALSE(drawn.picture.empty()) << file;

            Vec2 held = tool->hold.x > 0 && tool->hold.y > 0 ? tool->hold
                        : tool->ownAnchor                    ? carried->getAnchorPoint()
                                                             : DropView::kHeldAt;
            Vec2 size(static_cast<float>(drawn.picture.width()), static_cast<float>(drawn.picture.height()));
            Vec2 point((held.x + tool->work.x) * size.x, (held.y + tool->work.y) * size.y);
            float extent = std::max(size.x, size.y);
            if (end->towards.x == 0 && end->towards.y == 0) {
                Vec2 mid = drawn.middle();
                EXPECT_LE(std::hypot(point.x - mid.x, point.y - mid.y), 0.2f * extent)
                    << "works at " << point.x << "," << point.y << ", not at the middle of " << file;
                EXPECT_TRUE(drawn.near(point, 2)) << "nothing drawn where " << file << " works";
                continue;
            }
            float along = point.x * end->towards.x + point.y * end->towards.y;
            float furthest = drawn.reach(end->towards);
            if (end->air) {
                EXPECT_GE(along, furthest - 0.05f * extent) << "blows from inside " << file;
                EXPECT_LE(along, furthest + 0.25f * extent) << "blows far in front of " << file;
                EXPECT_TRUE(drawn.near(point, 0.3f * extent)) << "blows away from the nozzle of " << file;
                continue;
            }
            EXPECT_GE(along, furthest - 0.15f * extent)
                << "works at " << point.x << "," << point.y << ", away from the working end of " << file;
            EXPECT_TRUE(drawn.near(point, 0.04f * extent)) << "nothing drawn where " << file << " works";
        }
        view->removeFromParent();
        frames(1);
    }
    EXPECT_EQ(seen.size(), std::size(kEnds)) << "a line here names a tool no workshop has";
}
