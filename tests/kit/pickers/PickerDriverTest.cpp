/*
 * Plays two pickers from start to finish through driver scripts instead of direct touches. Each
 * test opens a picker in a small workshop, runs its script in one go, then checks the recorded
 * choice, the next step and the last line the driver printed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/Driver.h"
#include "kit/KitDriverCommands.h"
#include "kit/pickers/PanelFixture.h"
#include "kit/pickers/Pickers.h"

using namespace eng;

class PickerDriverTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        registerKitDriverCommands();
        // The callback captures this fixture, so TearDown takes it away before the fixture goes.
        Driver::getInstance()->setOutput([this](const std::string& line) { output.push_back(line); });
    }
    void TearDown() override {
        Driver::getInstance()->setOutput(nullptr);
        PanelTest::TearDown();
    }
    int run(const std::string& script) { return Driver::getInstance()->runText(script, "pickers.txt"); }
    std::vector<std::string> output;
};

TEST_F(PickerDriverTest, TheStonePickerPlaysThroughWithDrop) {
    PickerTestWorkshop* workshop = addWorkshop();
    workshop->step = 1;
    workshop->open<XiangLianYuanShiView>();
    // The first drop misses on purpose, and the wait after it lets stone 1 fly home. The pair -0.3
    // 0.3 is the stone's working point, as in PickerStoneTest.
    ASSERT_EQ(run(R"(
wait 0.5
drop tool1/yuanshi#1 zuo/liantiao -0.3 0.3
wait 0.5
drop tool1/yuanshi#2 yuanshi/yuanshi -0.3 0.3
wait 0.5
print node yuanshi/yuanshi
)"),
              0);
    EXPECT_EQ(workshop->getChoice("stone"), 2) << "the first stone went elsewhere and came back";
    EXPECT_EQ(workshop->steps, std::vector<int>{2});
    ASSERT_FALSE(output.empty());
    EXPECT_NE(output.back().find("opacity=255"), std::string::npos) << output.back();
}

TEST_F(PickerDriverTest, ATapPickerPlaysThroughWithTaps) {
    // The layout has to exist before the picker opens and loads it.
    writeTapLayout("ygt_csb/4_xingzhuang.csb", "jiezhi_xingzhuang");
    PickerTestWorkshop* workshop = addWorkshop();
    workshop->step = 3;
    workshop->open<JieZhiXingZhuangView>();
    ASSERT_EQ(run(R"(
wait 0.5
tap-node tool1/jiezhi_xingzhuang#3
tap-node tool1/queding
wait 0.5
print exists tool1
)"),
              0);
    EXPECT_EQ(workshop->getChoice("shape"), 3);
    EXPECT_EQ(workshop->steps, std::vector<int>{6});
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.back(), "exists tool1 0");
}
