/*
 * Plays the necklace workshop from a text script through the driver and checks the state lines it
 * prints. The fixture registers the commands and topics first, then collects the driver's output
 * in a vector, which the test compares whole with the expected lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/Driver.h"
#include "kit/KitDriverCommands.h"
#include "workshops/WorkshopDriverTopics.h"
#include "workshops/XiangLianStage.h"

using namespace eng;

namespace {

class XiangLianDriver : public XiangLianStage {
protected:
    void SetUp() override {
        XiangLianStage::SetUp();
        registerKitDriverCommands();
        registerWorkshopDriverTopics();
        // The driver is a shared instance and this callback holds `this`, so TearDown has to take
        // it out before the fixture is destroyed.
        Driver::getInstance()->setOutput([this](const std::string& line) { output.push_back(line); });
    }
    void TearDown() override {
        Driver::getInstance()->setOutput(nullptr);
        XiangLianStage::TearDown();
    }
    int run(const std::string& script) { return Driver::getInstance()->runText(script, "necklace.txt"); }

    std::vector<std::string> output;
};

TEST_F(XiangLianDriver, TheNecklacePlaysThroughWithDropRubAndTaps) {
    open();
    int status = run(R"(
print workshop
wait 2.1
drop tool1/yuanshi#2 yuanshi/yuanshi -0.3 0.3
wait 1.8
print workshop
drop tool/chuizi yuanshi/yuanshi -0.67 0.2
wait 3.2
tap-node tool1/xianglian_xingzhuang#3
tap-node tool1/queding
wait 1.3
rub tool/qiegeqi yuanshi/yuanshi -0.75 -0.1 128
print workshop
wait 2.7
tap-node tool1/xianglian_liantiao#1
tap-node tool1/queding
wait 1.3
drop tool/baoshi lian#1/zhushi -0.3 0.3
wait 1.2
tap-node icon_zhuangban_xianglian_bieke#1
tap-node icon_zhuangban_xianglian_bieke#2
tap-node icon_zhuangban_xianglian_bieke#1
wait 0.2
tap-node sure
print workshop
)");
    ASSERT_EQ(status, 0);
    // One line for each `print workshop`. Stone 2, shape 3 and chain 1 are the tags named in the
    // script, and a choice not made yet is absent from its line. The three icon taps give the
    // final counter of 3.
    std::vector<std::string> expected = {
        "workshop view=XiangLianView step=0 decoration_counter=0",
        "workshop view=XiangLianView step=3 stone=2 decoration_counter=0",
        "workshop view=XiangLianView step=7 shape=3 stone=2 decoration_counter=0",
        "workshop view=XiangLianView step=10 chain=1 shape=3 stone=2 decoration_counter=3",
    };
    EXPECT_EQ(output, expected);
}

}  // namespace
