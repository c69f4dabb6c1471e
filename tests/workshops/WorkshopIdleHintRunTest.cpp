// The idle hint in the real game: a step that waits for the player shows the
// move hand from the tool to where it works after a few idle seconds, beside
// its target and never over it; a touch takes it away, and none shows while
// something is carried.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameScript.h"

namespace fs = std::filesystem;

namespace {

// The "exists hint_head N" answers, in order.
std::vector<int> hintAnswers(const std::string& output) {
    std::vector<int> answers;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("exists hint_head ", 0) == 0) answers.push_back(line.back() - '0');
    return answers;
}

struct Box {
    float x, y, w, h;
};

// The world box of a "node PATH ... box=X,Y,W,H ..." line of `path`.
bool boxOf(const std::string& output, const std::string& path, Box& box) {
    size_t at = output.find("node " + path + " ");
    if (at == std::string::npos) return false;
    at = output.find("box=", at);
    return at != std::string::npos &&
           std::sscanf(output.c_str() + at, "box=%f,%f,%f,%f", &box.x, &box.y, &box.w, &box.h) == 4;
}

bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(WorkshopIdleHintRun, AfterIdleSecondsTheHandShowsTheToolsWayAndATouchTakesItAway) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_idle_hint_" + std::to_string(::getpid()));
    // The hammer step: it waits for the hammer from the moment the clamps are shut.
    std::string script = scriptBefore("drop tool/chuizi yuanshi/yuanshi -0.67 0.2") +
                         "wait 2\nprint exists hint_head\n"
                         "wait 2.5\nprint exists hint_head\n"
                         "wait 1.6\nprint node hint_head\nprint node yuanshi/yuanshi\n"
                         "down 1034 349\nframes 1\nprint exists hint_head\n"
                         "move 1000 349\nwait 6\nprint exists hint_head\n"
                         "up 1000 349\nwait 3\nprint exists hint_head\nwait 1.5\nprint exists hint_head\n";
    ShellRun run = playScript(script, folder);
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(hintAnswers(run.output), (std::vector<int>{0, 1, 0, 0, 0, 1}))
        << "idle 2 s: none; 4.5 s: the hand; pressed: gone; held 6 s: none; 3 s after: none; 4.5 s: again\n"
        << run.output;
    Box hand, stone;
    ASSERT_TRUE(boxOf(run.output, "hint_head", hand)) << run.output;
    ASSERT_TRUE(boxOf(run.output, "yuanshi/yuanshi", stone)) << run.output;
    EXPECT_FALSE(overlap(hand, stone)) << "the hand ends beside the stone, not on it";
}

TEST(WorkshopIdleHintRun, TheDecorationListShowsAnIconOnItsWayToAnEmptySlot) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_idle_hint_list_" + std::to_string(::getpid()));
    std::string script = scriptBefore("tap-node icon_zhuangban_xianglian_bieke#1") +
                         "wait 1.5\nprint exists hint_head\nwait 2.5\nprint exists hint_head\n"
                         "print node hint_head\nprint node lian#1/zhuangshi#1\n";
    ShellRun run = playScript(script, folder);
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(hintAnswers(run.output), (std::vector<int>{0, 1})) << run.output;
    Box hand, slot;
    ASSERT_TRUE(boxOf(run.output, "hint_head", hand)) << run.output;
    ASSERT_TRUE(boxOf(run.output, "lian#1/zhuangshi#1", slot)) << run.output;
    EXPECT_FALSE(overlap(hand, slot));
}

TEST(WorkshopIdleHintRun, TheStonePickerShowsAStoneOnItsWayBetweenTheClamps) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_idle_hint_picker_" + std::to_string(::getpid()));
    std::string script = scriptBefore("drop tool1/yuanshi#2 yuanshi/yuanshi -0.3 0.3") +
                         "wait 4.5\nprint exists hint_head\nprint node hint_head\nprint node yuanshi/yuanshi\n";
    ShellRun run = playScript(script, folder);
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(hintAnswers(run.output), (std::vector<int>{1})) << run.output;
    Box hand, place;
    ASSERT_TRUE(boxOf(run.output, "hint_head", hand)) << run.output;
    ASSERT_TRUE(boxOf(run.output, "yuanshi/yuanshi", place)) << run.output;
    EXPECT_FALSE(overlap(hand, place));
}

namespace {

// The tapping hand's fingertip, a quarter across and 0.7 up its picture.
bool fingertipOn(const Box& hand, const Box& target) {
    float x = hand.x + 0.25f * hand.w, y = hand.y + 0.7f * hand.h;
    return x >= target.x && x <= target.x + target.w && y >= target.y && y <= target.y + target.h;
}

}  // namespace

TEST(WorkshopIdleHintRun, ATapPickerShowsATapOnItsFirstOptionThenOnQueding) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_idle_hint_tap_" + std::to_string(::getpid()));
    std::string script = scriptBefore("tap-node tool1/xianglian_xingzhuang#3") +
                         "wait 4.5\nprint exists hint_head\nprint node hint_head\n"
                         "print node tool1/xianglian_xingzhuang#1\n"
                         "tap-node tool1/xianglian_xingzhuang#3\nframes 1\nprint exists hint_head\n"
                         "wait 4.5\nprint exists hint_head\nprint node hint_head\nprint node tool1/queding\n";
    ShellRun run = playScript(script, folder);
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(hintAnswers(run.output), (std::vector<int>{1, 0, 1})) << run.output;
    Box hand, option, confirm;
    ASSERT_TRUE(boxOf(run.output, "hint_head", hand)) << run.output;
    ASSERT_TRUE(boxOf(run.output, "tool1/xianglian_xingzhuang#1", option)) << run.output;
    EXPECT_TRUE(fingertipOn(hand, option)) << "the first option is tapped\n" << run.output;
    size_t second = run.output.rfind("node hint_head ");
    ASSERT_TRUE(boxOf(run.output.substr(second), "hint_head", hand)) << run.output;
    ASSERT_TRUE(boxOf(run.output, "tool1/queding", confirm)) << run.output;
    EXPECT_TRUE(fingertipOn(hand, confirm)) << "then queding\n" << run.output;
}

TEST(WorkshopIdleHintRun, AFilledDecorationListShowsATapOnSure) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_idle_hint_sure_" + std::to_string(::getpid()));
    std::string script = scriptBefore("tap-node sure") +
                         "wait 4.5\nprint exists hint_head\nprint node hint_head\nprint node sure\n";
    ShellRun run = playScript(script, folder);
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(hintAnswers(run.output), (std::vector<int>{1})) << run.output;
    Box hand, sure;
    ASSERT_TRUE(boxOf(run.output, "hint_head", hand)) << run.output;
    ASSERT_TRUE(boxOf(run.output, "sure", sure)) << run.output;
    EXPECT_TRUE(fingertipOn(hand, sure)) << run.output;
}

// Steps whose tool has no one path to its target in the table still show the way:
// the earrings' first stone, the bracelet's water, tweezers and dryer.
TEST(WorkshopIdleHintRun, EveryToolStepShowsTheHand) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_idle_hint_tools_" + std::to_string(::getpid()));
    const std::vector<std::string> waits = {"drop tool/baoshi erhuan/you/hupo -0.3 0.3", "drop tool/shui moju/3/ye -0.7 0.5",
                                            "down 1050 394", "rub tool/chuifengji tai/shui/shuidi#2 -0.3 0 4"};
    std::istringstream in(scriptText("whole_necklace_order.txt earrings_order.txt bracelet_order.txt"));
    std::string script;
    size_t next = 0;
    for (std::string line; std::getline(in, line);) {
        if (next < waits.size() && line == waits[next]) {
            script += "wait 4.5\nprint exists hint_head\n";
            ++next;
        }
        script += line + "\n";
    }
    ASSERT_EQ(next, waits.size()) << "the scripts still have those lines";
    ShellRun run = playScript(script, folder);
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(hintAnswers(run.output), (std::vector<int>{1, 1, 1, 1})) << run.output;
}
