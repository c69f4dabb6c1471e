// The real game, headless through the driver: from a fresh data folder the
// necklace order, the earrings order and the bracelet order, each made,
// packed and handed over, to the fourth customer's arrival. The screenshots
// of every step stay beside the test executable (orders/) to be looked at.

#include <gtest/gtest.h>

#include <unistd.h>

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

// The run must leave exactly this many .png files in its folder, so a script that gains or loses a
// screenshot needs this number changed with it.
const int kScreenshots = 84;

// The bracelet's steps as its `print workshop` lines show them, in order.
std::vector<int> braceletSteps(const std::string& output) {
    // Only lines that begin with this text count, so the earrings' workshop lines, which name
    // another view, are passed over. The number right after it is the step: std::stoi stops at the
    // following space, and "step=25 mould=3" gives 25.
    const std::string head = "workshop view=ShouZhuoView step=";
    std::vector<int> steps;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(head, 0) == 0) steps.push_back(std::stoi(line.substr(head.size())));
    return steps;
}

// Looks for each expected part as plain text inside the state line at `first` + i. Parts that end
// in a space are closed on purpose: "scene=5 " cannot match a scene 50. The caller must have
// checked the number of states, since the index is not checked here.
void expectStates(const std::vector<std::string>& states, size_t first,
                  const std::vector<std::vector<std::string>>& expected, const char* order) {
    for (size_t i = 0; i < expected.size(); ++i)
        for (const std::string& part : expected[i])
            EXPECT_NE(states[first + i].find(part), std::string::npos)
                << order << " state " << i << ": " << states[first + i];
}

}  // namespace

// One process plays all three orders, so each order starts from what the one before it left
// behind. The printed output is then checked in the order of play, and the screenshots are counted
// last.
TEST(OrdersDriverRun, TheNecklaceTheEarringsAndTheBraceletToTheFourthCustomer) {
    fs::path dir = fs::read_symlink("/proc/self/exe").parent_path() / "orders";
    fs::path scripts = fs::path(TRINKETTA_TEST_DATA).parent_path() / "scripts";
    fs::path data = fs::temp_directory_path() / ("trinketta_orders_" + std::to_string(::getpid()));
    // Pictures left by an earlier run would be counted again at the end, so the folder is emptied
    // first. It is made anew before the command, whose `cd` needs it.
    fs::remove_all(dir);
    fs::remove_all(data);
    fs::create_directories(dir);
    // The `cd` covers the whole pipeline, so files the game writes under relative names land in
    // the screenshot folder. The three scripts are joined into one input for a single game. The
    // locale is fixed and SDL gets its dummy drivers, so neither the user's settings nor a display
    // or sound card matter.
    std::string command = "cd " + quoted(dir) + " && cat " + quoted(scripts / "whole_necklace_order.txt") + " " +
                          quoted(scripts / "earrings_order.txt") + " " + quoted(scripts / "bracelet_order.txt") +
                          " | env -u LC_MESSAGES -u LANG LC_ALL=en_GB.UTF-8 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                          quoted(TRINKETTA_BINARY) + " --headless --resources " + quoted(TRINKETTA_RESOURCES) +
                          " --data-dir " + quoted(data);
    ShellRun run = runShell(command);
    // Removed before the first assertion, so a failed run leaves no data folder behind either.
    fs::remove_all(data);
    ASSERT_EQ(run.status, 0) << run.output;

    std::vector<std::string> states = stateLines(run.output);
    // 6 + 4 + 4 = 14 lines. This has to stop the test when it fails, because the checks below
    // index into the list: the earrings start at 6, the bracelet at 10.
    ASSERT_EQ(states.size(), 6 + kEarringStates.size() + kBraceletStates.size()) << run.output;
    expectStates(states, 6, kEarringStates, "earrings");
    expectStates(states, 6 + kEarringStates.size(), kBraceletStates, "bracelet");
    EXPECT_NE(run.output.find("workshop view=ErHuanView step=17 chain=4 mould=2 piece1=3 piece2=5"), std::string::npos)
        << run.output;
    std::vector<int> steps = braceletSteps(run.output);
    // front() and back() need at least one step.
    ASSERT_FALSE(steps.empty()) << run.output;
    EXPECT_EQ(steps.front(), 1);
    EXPECT_EQ(steps.back(), 25);
    // Each printed step must be greater than the one before. Gaps are fine, a repeat or a step
    // back is not.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i - 1], steps[i]) << "the bracelet went back or stuck";
    EXPECT_NE(run.output.find("workshop view=ShouZhuoView step=25 mould=3"), std::string::npos);
    EXPECT_NE(run.output.find("exists tai/shui/shuidi#2 0"), std::string::npos) << "a drop blown off";
    EXPECT_NE(run.output.find("node tai/hui visible=1 shown=1 opacity=0"), std::string::npos) << "sanded clean";
    // Each search starts one character past the last hit, so every occurrence is counted once;
    // three orders give three.
    size_t boxed = 0;
    for (size_t at = run.output.find("exists he/wupin/saveface 1"); at != std::string::npos;
         at = run.output.find("exists he/wupin/saveface 1", at + 1))
        ++boxed;
    EXPECT_EQ(boxed, 3u) << "each piece rides in its gift box";
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(dir)) pictures += entry.path().extension() == ".png";
    EXPECT_EQ(pictures, kScreenshots);
}
