// The real game, headless through the driver: a whole necklace order from a
// fresh data folder to the next customer's arrival, on two devices: a
// 1280 x 720 screen and a 2400 x 1080 phone with an 80-pixel cut-out on the
// left. The screenshots stay beside the test executable (order-run/<device>/)
// to be looked at.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

// What each `print state` of the script must show, in order.
const std::vector<std::vector<std::string>> kExpectedStates = {
    {"scene=6 ", "view=XiangLianView", "guke=1 guanka=1", "box=0,0,0", "saveface=0"},
    {"scene=11 ", "view=DaBaoView", "next=0", "saveface=1"},
    {"scene=11 ", "view=DaBaoView", "box=3,2,1", "next=1"},
    {"scene=12 ", "view=JiaoHuoView", "box=3,2,1", "next=0"},
    {"scene=5 ", "view=DaTingView", "guke=1 "},
    {"scene=5 ", "view=DaTingView", "guke=2 "},
};

const int kScreenshots = 19;

}  // namespace

TEST(DaBaoDriverRun, AWholeNecklaceOrderToTheNextCustomer) {
    fs::path shots = fs::read_symlink("/proc/self/exe").parent_path() / "order-run";
    fs::path script = fs::path(TRINKETTA_TEST_DATA).parent_path() / "scripts" / "whole_necklace_order.txt";
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.folder);
        fs::path dir = shots / device.folder;
        fs::path data = fs::temp_directory_path() / ("trinketta_packaging_run_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::remove_all(data);
        fs::create_directories(dir);
        std::string command = "cd " + quoted(dir) + " && env -u LC_MESSAGES -u LANG LC_ALL=en_GB.UTF-8" +
                              " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + quoted(TRINKETTA_BINARY) +
                              " --headless --host desktop " + device.options + " --resources " +
                              quoted(TRINKETTA_RESOURCES) + " --data-dir " + quoted(data) + " --script " +
                              quoted(script);
        ShellRun run = runShell(command);
        fs::remove_all(data);
        ASSERT_EQ(run.status, 0) << run.output;

        std::vector<std::string> states = stateLines(run.output);
        ASSERT_EQ(states.size(), kExpectedStates.size()) << run.output;
        for (size_t i = 0; i < states.size(); ++i)
            for (const std::string& part : kExpectedStates[i])
                EXPECT_NE(states[i].find(part), std::string::npos) << "state " << i << ": " << states[i];
        EXPECT_NE(run.output.find("workshop view=XiangLianView step=10 chain=1 shape=3 stone=2"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("exists he/wupin/saveface 1"), std::string::npos) << "the necklace rides in the box";
        int pictures = 0;
        for (const auto& entry : fs::directory_iterator(dir)) pictures += entry.path().extension() == ".png";
        EXPECT_EQ(pictures, kScreenshots);
    }
}
