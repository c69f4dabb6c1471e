// Every carried tool works where its picture shows it working: the working
// point, taken from the finger the way the drag takes it, lies on the drawn
// tool (the hammer's face, the laser beam's end, the gem, the stone, a shell)
// and not on empty canvas beside it.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Image.h"
#include "kit/lists/DecorationListView.h"
#include "kit/pickers/XiangLianYuanShiView.h"
#include "support/BuiltResourcesFixture.h"
#include "workshops/steps/CuttingStation.h"
#include "workshops/steps/SetGem.h"

using namespace eng;

namespace {

// The finger holds every carried copy at this share of its picture.
const Vec2 kHeldAt(0.8f, 0.2f);

struct CarriedTool {
    const char* name;
    std::string picture;
    Vec2 work;
};

}  // namespace

using ToolWorkingPoint = BuiltResourcesTest;

TEST_F(ToolWorkingPoint, TheWorkingPointOfEveryCarriedToolIsOnItsPicture) {
    const CarriedTool tools[] = {
        {"hammer", "ygt_1/gj/ygt_chuizi.png", hammerOnStone(0).tool.work},
        {"laser beam", "ygt_1/gj/ygt_jiguang.png", laserCut({}, 0).tool.work},
        {"gem", "ygt_1/sy/ygt_baoshi1_1.png", SetGem{}.tool.work},
        {"gem, another cut", "ygt_1/sy/ygt_baoshi4_5.png", SetGem{}.tool.work},
        {"raw stone", "ygt_1/sy/ygt_shi2.png", {XiangLianYuanShiView::kWorkX, XiangLianYuanShiView::kWorkY}},
        {"shell", "ygt_1/ui/ygt_beike_ui3.png", {DecorationListView::kWorkA, DecorationListView::kWorkB}},
    };
    for (const CarriedTool& tool : tools) {
        SCOPED_TRACE(tool.name);
        std::string path = FileUtils::getInstance()->fullPathForFilename(tool.picture);
        ASSERT_FALSE(path.empty()) << tool.picture;
        Image picture = Image::loadFile(path);
        ASSERT_FALSE(picture.empty());
        Vec2 share = kHeldAt + tool.work;
        int x = static_cast<int>(share.x * static_cast<float>(picture.width()));
        int y = static_cast<int>(share.y * static_cast<float>(picture.height()));
        ASSERT_TRUE(x >= 0 && y >= 0 && x < picture.width() && y < picture.height()) << "off the picture";
        EXPECT_GE(picture.pixelAt(x, y).a, 128) << "nothing drawn at " << x << "," << y << " of " << tool.picture;
    }
}
