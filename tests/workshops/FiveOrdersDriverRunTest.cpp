// The real game, headless through the driver: from a fresh data folder five
// orders in a row, the necklace, the earrings, the bracelet, the ring and the
// brooch, each made, photographed, packed and handed over, until the sixth
// customer asks for a necklace again. The screenshots of every step stay in
// one folder beside the test executable (orders/) to be looked at.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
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

// The bracelet order's, after those.
const std::vector<std::vector<std::string>> kBraceletStates = {
    {"scene=8 ", "view=ShouZhuoView", "guke=3 guanka=3"},
    {"scene=11 ", "view=DaBaoView", "guanka=3", "saveface=1"},
    {"scene=11 ", "view=DaBaoView", "box=1,3,2", "next=1"},
    {"scene=5 ", "view=DaTingView", "guke=4 "},
};

// The ring order's, after those.
const std::vector<std::vector<std::string>> kRingStates = {
    {"scene=9 ", "view=JieZhiView", "guke=4 guanka=4"},
    {"scene=11 ", "view=DaBaoView", "guanka=4", "saveface=1"},
    {"scene=11 ", "view=DaBaoView", "box=2,3,4", "next=1"},
    {"scene=12 ", "view=JiaoHuoView"},
    {"scene=5 ", "view=DaTingView", "guke=4 "},
    {"scene=5 ", "view=DaTingView", "guke=5 "},
};

// The brooch order's, after those: the last is the sixth customer's order.
const std::vector<std::vector<std::string>> kBroochStates = {
    {"scene=10 ", "view=XiongZhenView", "guke=5 guanka=5"},
    {"scene=11 ", "view=DaBaoView", "guanka=5", "saveface=1"},
    {"scene=11 ", "view=DaBaoView", "box=4,1,3", "next=1"},
    {"scene=5 ", "view=DaTingView", "guke=1 "},
    {"scene=5 ", "view=DaTingView", "guke=1 guanka=1"},
};

const int kScreenshots = 84 + 33 + 34;

// A workshop's steps as its `print workshop` lines show them, in order.
std::vector<int> stepsOf(const std::string& view, const std::string& output) {
    const std::string head = "workshop view=" + view + " step=";
    std::vector<int> steps;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(head, 0) == 0) steps.push_back(std::stoi(line.substr(head.size())));
    return steps;
}

void expectStates(const std::vector<std::string>& states, size_t first,
                  const std::vector<std::vector<std::string>>& expected, const char* order) {
    for (size_t i = 0; i < expected.size(); ++i)
        for (const std::string& part : expected[i])
            EXPECT_NE(states[first + i].find(part), std::string::npos)
                << order << " state " << i << ": " << states[first + i];
}

}  // namespace

void expectStepsRise(const std::vector<int>& steps, int first, int last, const char* order) {
    ASSERT_FALSE(steps.empty()) << order;
    EXPECT_EQ(steps.front(), first) << order;
    EXPECT_EQ(steps.back(), last) << order;
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i - 1], steps[i]) << order << " went back";
}

TEST(OrdersDriverRun, FiveOrdersInARowUntilTheSixthCustomerAsksForANecklace) {
    fs::path dir = fs::read_symlink("/proc/self/exe").parent_path() / "orders";
    fs::path scripts = fs::path(TRINKETTA_TEST_DATA).parent_path() / "scripts";
    fs::path data = fs::temp_directory_path() / ("trinketta_orders_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::remove_all(data);
    fs::create_directories(dir);
    std::string command = "cd " + quoted(dir) + " && cat " + quoted(scripts / "whole_necklace_order.txt") + " " +
                          quoted(scripts / "earrings_order.txt") + " " + quoted(scripts / "bracelet_order.txt") + " " +
                          quoted(scripts / "ring_order.txt") + " " + quoted(scripts / "brooch_order.txt") +
                          " | env -u LC_MESSAGES -u LANG LC_ALL=en_GB.UTF-8 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                          quoted(TRINKETTA_BINARY) + " --headless --resources " + quoted(TRINKETTA_RESOURCES) +
                          " --data-dir " + quoted(data);
    ShellRun run = runShell(command);
    fs::remove_all(data);
    ASSERT_EQ(run.status, 0) << run.output;
    // A path the game looks for and does not find is a step the script did not really play.
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.find("no node"), std::string::npos) << line;

    std::vector<std::string> states = stateLines(run.output);
    size_t ring = 6 + kEarringStates.size() + kBraceletStates.size(), brooch = ring + kRingStates.size();
    ASSERT_EQ(states.size(), brooch + kBroochStates.size()) << run.output;
    expectStates(states, 6, kEarringStates, "earrings");
    expectStates(states, 6 + kEarringStates.size(), kBraceletStates, "bracelet");
    expectStates(states, ring, kRingStates, "ring");
    expectStates(states, brooch, kBroochStates, "brooch");
    EXPECT_NE(run.output.find("workshop view=ErHuanView step=17 chain=4 mould=2 piece1=3 piece2=5"), std::string::npos)
        << run.output;
    expectStepsRise(stepsOf("ShouZhuoView", run.output), 1, 25, "bracelet");
    expectStepsRise(stepsOf("JieZhiView", run.output), 1, 10, "ring");
    // The brooch goes back from 4 to 3 for every slot but the last, so its steps are checked from the oven on.
    std::vector<int> broochSteps = stepsOf("XiongZhenView", run.output);
    expectStepsRise({std::find(broochSteps.begin(), broochSteps.end(), 5), broochSteps.end()}, 5, 22, "brooch");
    EXPECT_NE(run.output.find("workshop view=XiongZhenView step=22 base=2 colour=6"), std::string::npos);
    EXPECT_NE(run.output.find("node root/dizuo/2/hui visible=1 shown=1 opacity=0"), std::string::npos)
        << "the brooch sanded clean";
    EXPECT_NE(run.output.find("workshop view=ShouZhuoView step=25 mould=3"), std::string::npos);
    EXPECT_NE(run.output.find("exists tai/shui/shuidi#2 0"), std::string::npos) << "a drop blown off";
    EXPECT_NE(run.output.find("node tai/hui visible=1 shown=1 opacity=0"), std::string::npos) << "sanded clean";
    size_t boxed = 0;
    for (size_t at = run.output.find("exists he/wupin/saveface 1"); at != std::string::npos;
         at = run.output.find("exists he/wupin/saveface 1", at + 1))
        ++boxed;
    EXPECT_EQ(boxed, 5u) << "each piece rides in its gift box";
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(dir)) pictures += entry.path().extension() == ".png";
    EXPECT_EQ(pictures, kScreenshots);
}
