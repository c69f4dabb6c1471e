// The list's driver commands on the fixture necklace: scroll, tap, drop, print.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/Driver.h"
#include "host/RewardVideoManager.h"
#include "kit/lists/DecorationSlots.h"
#include "kit/lists/ListDriverCommands.h"
#include "kit/lists/ListStage.h"

using namespace eng;

class ListDriver : public ListStage {
protected:
    void SetUp() override {
        ListStage::SetUp();
        registerListDriverCommands();
        Driver::getInstance()->setOutput([this](const std::string& line) { output.push_back(line); });
    }
    void TearDown() override {
        // The driver is a singleton that outlives the test, and its output callback holds this
        // fixture; it must be cleared before the fixture is destroyed.
        Driver::getInstance()->setOutput(nullptr);
        ListStage::TearDown();
    }
    int run(const std::string& script) { return Driver::getInstance()->runText(script, "lists.txt"); }
    std::vector<std::string> output;
};

TEST_F(ListDriver, ScrollsTapsAndDropsIconsAndPrintsTheList) {
    open(ListKind::XiangLian, "necklace.csb");
    // Names count from 1 and list-scroll from 0: index 9 is the second pearl icon, 9 - 8 + 1 = 2.
    // A result of 0 means that the script ran to its end.
    ASSERT_EQ(run(R"(
print list
tap-node icon_zhuangban_xianglian_bieke#1
list-scroll 9
list-drop icon_zhuangban_xianglian_zhenzhu#2 lian#1/zs#3
wait 0.35
print list
)"),
              0);
    std::vector<Node*> slots = allDecorationSlots(list->getRow(), workshop->getUINode());
    EXPECT_EQ(pictureOf(slots[0]), "ygt_1/ui/ygt_beike_ui1.png");
    EXPECT_EQ(pictureOf(slots[2]), "ygt_1/ui/ygt_zhenzhu_ui2.png");
    ASSERT_EQ(output.size(), 2u);
    // A search pinned to position 0 compares the start of the line only, so the icons listed after
    // the first may vary. "sure 0" fits a necklace with no slot filled yet.
    EXPECT_EQ(output[0].rfind("list XiangLianZhuangShiListView icons 24 sure 0 in view "
                              "icon_zhuangban_xianglian_bieke#1 ",
                              0),
              0u)
        << output[0];
    EXPECT_NE(output[1].find(" icon_zhuangban_xianglian_zhenzhu#2 "), std::string::npos) << output[1];
}

TEST_F(ListDriver, ALockedIconOrAMissingIndexStopsTheScript) {
    RewardVideoManager::getInstance()->setTestNodeLock("icon_zhuangban_xianglian_bieke", 3, true);
    open(ListKind::XiangLian, "necklace.csb");
    // A stopped script returns 2. The lock was set before the list opened, and the slot must still
    // be empty at the end.
    EXPECT_EQ(run("list-drop icon_zhuangban_xianglian_bieke#3 lian#1/zs#1\n"), 2);
    // The 24 icons have indices 0 to 23, so 24 is the first one missing.
    EXPECT_EQ(run("list-scroll 24\n"), 2);
    EXPECT_EQ(allDecorationSlots(list->getRow(), workshop->getUINode())[0]->getOpacity(), 1);
}

// The copy of a missed drop flies home for 0.3 s and holds the touches up: an icon pulled out meanwhile is not
// picked up, and the line says so instead of dragging nothing; once the copy is home the same line places it.
TEST_F(ListDriver, AnIconPulledWhileAMissedDropFliesHomeStopsTheScript) {
    open(ListKind::XiangLian, "necklace.csb");
    // The target is another icon and no slot, so the drop misses. With no wait after it, the copy
    // is still in flight when the next line runs.
    ASSERT_EQ(run("list-drop icon_zhuangban_xianglian_bieke#2 icon_zhuangban_xianglian_bieke#1\n"), 0);
    const std::string line = "list-drop icon_zhuangban_xianglian_bieke#1 lian#1/zs#1";
    std::string error;
    // runLine hands back the error text, where a script run gives just a number.
    EXPECT_FALSE(Driver::getInstance()->runLine(line, error));
    EXPECT_NE(error.find("pressing icon_zhuangban_xianglian_bieke#1 started no drag"), std::string::npos) << error;
    Node* slot = allDecorationSlots(list->getRow(), workshop->getUINode())[0];
    EXPECT_EQ(slot->getOpacity(), 1);
    // The first wait lets the copy get home, and the second lets the successful drop finish.
    ASSERT_EQ(run("wait 0.3\n" + line + "\nwait 0.35\n"), 0);
    EXPECT_EQ(pictureOf(slot), "ygt_1/ui/ygt_beike_ui1.png");
}
