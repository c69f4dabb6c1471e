// The real game, headless through the driver: whole orders (a necklace, and a
// ring reached by setting the rotation) from a fresh data folder to the next
// customer's arrival, on two devices: a 1280 x 720 screen and a 2400 x 1080
// phone with an 80-pixel cut-out on the left. The screenshots stay beside the
// test executable (order-run/<order>/<device>/) to be looked at.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "support/GameScript.h"
#include "support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

struct Device {
    const char* folder;
    const char* options;
};

// clang-format off
const Device kDevices[] = {
    {"1280x720", "--size 1280x720"},
    {"2400x1080-cutout", "--size 2400x1080 --safe-left 80"},
};
// clang-format on

struct Order {
    const char* name;
    const char* script;  // the scripts of tests/scripts it plays, one after the other
    // What each `print state` of the script must show, in order.
    std::vector<std::vector<std::string>> states;
    // Lines the script must print somewhere.
    std::vector<std::string> facts;
    int screenshots;
};

const Order kOrders[] = {
    {"necklace",
     "whole_necklace_order.txt",
     {{"scene=6 ", "view=XiangLianView", "guke=1 guanka=1", "box=0,0,0", "saveface=0"},
      {"scene=11 ", "view=DaBaoView", "next=0", "saveface=1"},
      {"scene=11 ", "view=DaBaoView", "box=3,2,1", "next=1"},
      {"scene=12 ", "view=JiaoHuoView", "box=3,2,1", "next=0"},
      {"scene=5 ", "view=DaTingView", "guke=1 "},
      {"scene=5 ", "view=DaTingView", "guke=2 "}},
     {"workshop view=XiangLianView step=10 chain=1 shape=3 stone=2",
      "exists he/wupin/saveface 1"},  // the necklace rides in the box
     19},
    {"ring",
     "ring_start.txt to_the_hall.txt ring_order.txt",
     {{"scene=9 ", "view=JieZhiView", "guke=4 guanka=4", "box=0,0,0", "saveface=0"},
      {"scene=11 ", "view=DaBaoView", "next=0", "saveface=1"},
      {"scene=11 ", "view=DaBaoView", "box=2,3,4", "next=1"},
      {"scene=12 ", "view=JiaoHuoView", "box=2,3,4", "next=0"},
      {"scene=5 ", "view=DaTingView", "guke=4 "},
      {"scene=5 ", "view=DaTingView", "guke=5 "}},
     {// dropped beside the clamps, the raw stone is back on the tool place and can be picked again
      "node tool/yuanshi visible=1 shown=1 opacity=255",
      "workshop view=JieZhiView step=10 base=4 shape=7",
      "exists he/wupin/saveface 1"},
     33},
};

void PrintTo(const Order& order, std::ostream* out) { *out << order.name; }

class DaBaoDriverRun : public ::testing::TestWithParam<Order> {};

}  // namespace

TEST_P(DaBaoDriverRun, AWholeOrderToTheNextCustomer) {
    const Order& order = GetParam();
    fs::path shots = fs::read_symlink("/proc/self/exe").parent_path() / "order-run" / order.name;
    const std::string script = scriptText(order.script);
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.folder);
        fs::path dir = shots / device.folder;
        fs::path data = fs::temp_directory_path() / ("trinketta_packaging_run_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::remove_all(data);
        fs::create_directories(dir);
        std::ofstream(dir / "script.txt") << script;
        std::string command = "cd " + quoted(dir) + " && env -u LC_MESSAGES -u LANG LC_ALL=en_GB.UTF-8" +
                              " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + quoted(TRINKETTA_BINARY) +
                              " --headless --host desktop " + device.options + " --resources " +
                              quoted(TRINKETTA_RESOURCES) + " --data-dir " + quoted(data) + " --script script.txt";
        ShellRun run = runShell(command);
        fs::remove_all(data);
        ASSERT_EQ(run.status, 0) << run.output;

        std::vector<std::string> states = stateLines(run.output);
        ASSERT_EQ(states.size(), order.states.size()) << run.output;
        for (size_t i = 0; i < states.size(); ++i)
            for (const std::string& part : order.states[i])
                EXPECT_NE(states[i].find(part), std::string::npos) << "state " << i << ": " << states[i];
        for (const std::string& fact : order.facts) EXPECT_NE(run.output.find(fact), std::string::npos) << fact;
        int pictures = 0;
        for (const auto& entry : fs::directory_iterator(dir)) pictures += entry.path().extension() == ".png";
        EXPECT_EQ(pictures, order.screenshots);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, DaBaoDriverRun, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });
