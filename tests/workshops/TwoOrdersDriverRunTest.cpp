// The real game, headless through the driver: from a fresh data folder the
// necklace order and then the earrings order, each made, packed and handed
// over, to the third customer's arrival. The screenshots of every step stay
// beside the test executable (two-orders/) to be looked at.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

// The earrings order's `print state` lines, after the necklace order's six.
const std::vector<std::vector<std::string>> kEarringStates = {
    {"scene=7 ", "view=ErHuanView", "guke=2 guanka=2"},
    {"scene=11 ", "view=DaBaoView", "saveface=1"},
    {"scene=11 ", "view=DaBaoView", "box=2,4,3", "next=1"},
    {"scene=5 ", "view=DaTingView", "guke=3 "},
};

const int kScreenshots = 50;

}  // namespace

TEST(TwoOrdersDriverRun, TheNecklaceThenTheEarringsToTheThirdCustomer) {
    fs::path dir = fs::read_symlink("/proc/self/exe").parent_path() / "two-orders";
    fs::path scripts = fs::path(TRINKETTA_TEST_DATA).parent_path() / "scripts";
    fs::path data = fs::temp_directory_path() / ("trinketta_two_orders_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::remove_all(data);
    fs::create_directories(dir);
    std::string command = "cd " + quoted(dir) + " && cat " + quoted(scripts / "whole_necklace_order.txt") + " " +
                          quoted(scripts / "earrings_order.txt") +
                          " | env -u LC_MESSAGES -u LANG LC_ALL=en_GB.UTF-8 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                          quoted(TRINKETTA_BINARY) + " --headless --resources " + quoted(TRINKETTA_RESOURCES) +
                          " --data-dir " + quoted(data);
    ShellRun run = runShell(command);
    fs::remove_all(data);
    ASSERT_EQ(run.status, 0) << run.output;

    std::vector<std::string> states = stateLines(run.output);
    ASSERT_EQ(states.size(), 6 + kEarringStates.size()) << run.output;
    for (size_t i = 0; i < kEarringStates.size(); ++i)
        for (const std::string& part : kEarringStates[i])
            EXPECT_NE(states[6 + i].find(part), std::string::npos) << "earrings state " << i << ": " << states[6 + i];
    EXPECT_NE(run.output.find("workshop view=ErHuanView step=17 chain=4 mould=2 piece1=3 piece2=5"), std::string::npos)
        << run.output;
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(dir)) pictures += entry.path().extension() == ".png";
    EXPECT_EQ(pictures, kScreenshots);
}
