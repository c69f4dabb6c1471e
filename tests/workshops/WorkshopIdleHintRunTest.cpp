// The idle hint in the real game: a step that waits for the player shows the
// move hand from the tool to where it works after a few idle seconds, beside
// its target and never over it; a touch takes it away, and none shows while
// something is carried.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameScript.h"

namespace fs = std::filesystem;

namespace {

// The "exists hint_head N" answers, in order.
std::vector<int> hintAnswers(const std::string& output) {
    // Takes the last character of each answer as a digit, so "exists hint_head 1" gives 1. The
    // other lines of the output are skipped.
    std::vector<int> answers;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("exists hint_head ", 0) == 0) answers.push_back(line.back() - '0');
    return answers;
}

// x and y are the lower left corner, with y growing upwards.
struct Box {
    float x, y, w, h;
};

// The world box of a "node PATH ... box=X,Y,W,H ..." line of `path`.
bool boxOf(const std::string& output, const std::string& path, Box& box) {
    // The space after the path keeps a longer name with the same beginning from matching. The
    // first such line wins, so a node printed twice needs the output cut before its second line.
    size_t at = output.find("node " + path + " ");
    if (at == std::string::npos) return false;
    at = output.find("box=", at);
    // All four numbers must be read; a line with fewer counts as no box.
    return at != std::string::npos &&
           std::sscanf(output.c_str() + at, "box=%f,%f,%f,%f", &box.x, &box.y, &box.w, &box.h) == 4;
}

// Boxes that only touch do not overlap: one from x 0 to 10 and one starting at x 10 are apart.
bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// The waits add up between touches: 2 and then 2.5 make 4.5 idle seconds. The press and the
// release each break the count, and after the release it runs from nothing again, with no hand at
// 3 seconds and one at 4.5. The boxes are printed another 1.6 seconds after the hand was first
// seen, when it has had time to move along its way.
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
    // One answer for each `print exists` in the script, in the same order.
    EXPECT_EQ(hintAnswers(run.output), (std::vector<int>{0, 1, 0, 0, 0, 1}))
        << "idle 2 s: none; 4.5 s: the hand; pressed: gone; held 6 s: none; 3 s after: none; 4.5 s: again\n"
        << run.output;
    Box hand, stone;
    ASSERT_TRUE(boxOf(run.output, "hint_head", hand)) << run.output;
    ASSERT_TRUE(boxOf(run.output, "yuanshi/yuanshi", stone)) << run.output;
    EXPECT_FALSE(overlap(hand, stone)) << "the hand ends beside the stone, not on it";
}

// Asked at 1.5 seconds and again at 4 in all, so the hand must come somewhere between the two.
TEST(WorkshopIdleHintRun, TheDecorationListShowsAnIconOnItsWayToAnEmptySlot) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_idle_hint_list_" + std::to_string(::getpid()));
    std::string script = scriptBefore("tap-node icon_zhuangban_xianglian_bieke#1") +
                         "wait 1.5\nprint exists hint_head\nwait 2.5\nprint exists hint_head\n"
                         "print node hint_head\nprint node lian#1/zhuangshi#1\n";
    ShellRun run = playScript(script, folder);
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    // A hand already there at the first question would fail here too, not just a missing one.
    EXPECT_EQ(hintAnswers(run.output), (std::vector<int>{0, 1})) << run.output;
    Box hand, slot;
    ASSERT_TRUE(boxOf(run.output, "hint_head", hand)) << run.output;
    ASSERT_TRUE(boxOf(run.output, "lian#1/zhuangshi#1", slot)) << run.output;
    EXPECT_FALSE(overlap(hand, slot));
}

// A single question after 4.5 seconds is enough here, since the hammer test covers when the hand
// comes and goes. What matters is where it stands: clear of the place the stone is to be dropped
// on.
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

// The tapping hand's fingertip, a quarter across and 0.7 up its picture, or where a hand turned round
// from an edge of the screen has it.
bool fingertipOn(const Box& hand, const Box& target) {
    for (float u : {0.25f, 0.75f})
        for (float v : {0.7f, 0.3f}) {
            float x = hand.x + u * hand.w, y = hand.y + v * hand.h;
            if (x >= target.x && x <= target.x + target.w && y >= target.y && y <= target.y + target.h) return true;
        }
    return false;
}

}  // namespace

// The tap on option 3 does two things: it takes the first hand away, and it makes a choice, after
// which the hint moves on from the options to the confirm button. The hand points at option 1
// first, although the script goes on to tap option 3.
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
    // Before the choice, one frame after the tap, and after another 4.5 idle seconds.
    EXPECT_EQ(hintAnswers(run.output), (std::vector<int>{1, 0, 1})) << run.output;
    Box hand, option, confirm;
    // The hand is printed twice in this run; this reads the first, the one from before the tap.
    ASSERT_TRUE(boxOf(run.output, "hint_head", hand)) << run.output;
    ASSERT_TRUE(boxOf(run.output, "tool1/xianglian_xingzhuang#1", option)) << run.output;
    EXPECT_TRUE(fingertipOn(hand, option)) << "the first option is tapped\n" << run.output;
    // The last such line is the hand over the button. boxOf takes the first match, so it is given
    // the output from here on. The line is sure to exist, as the hand's box was found above.
    size_t second = run.output.rfind("node hint_head ");
    ASSERT_TRUE(boxOf(run.output.substr(second), "hint_head", hand)) << run.output;
    ASSERT_TRUE(boxOf(run.output, "tool1/queding", confirm)) << run.output;
    EXPECT_TRUE(fingertipOn(hand, confirm)) << "then queding\n" << run.output;
}

// Here the hand taps in place instead of showing a way, so its fingertip has to be on the button,
// where the dragging hints must keep clear of their target.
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
    const std::vector<std::string> waits = {"drop tool/baoshi erhuan/you/hupo -0.3 0.3", "drop tool/shui moju/3/ye -0.83 0.28",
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

namespace {

// Before every gesture of `script` (the pictures show the player what to do next), an idle player: five
// seconds with no touch, then what shows. The screen and the step before and after tell whether it was
// waiting for the player (it did not move on by itself). With `stopAt`, the script ends at that line, once
// it is checked.
std::string withIdlePlayer(const std::string& script, const std::string& stopAt = "") {
    static const std::vector<std::string> kGestures = {"drop", "rub", "tap-node", "tap", "down", "drag-node"};
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::string first = line.substr(0, line.find(' '));
        if (std::find(kGestures.begin(), kGestures.end(), first) != kGestures.end())
            out += "echo idle before " + line + "\nprint state\nprint workshop\nwait 5\necho idle for 5 s\n"
                   "print state\nprint workshop\nprint exists bg/quxiao\nprint hands\n";
        if (!stopAt.empty() && line == stopAt) break;
        out += line + "\n";
    }
    return out;
}

const std::vector<std::string> kWaitingViews = {"DaTingView",   "XiangLianView", "ErHuanView",
                                                "ShouZhuoView", "JieZhiView",    "XiongZhenView"};

}  // namespace

// Every step of the shop hall and the five workshops that waits for the player, on the three screen
// shapes: an idle player sees exactly one hand within 5 s, and all of it on the screen (clear of a
// cut-out). The bracelet's scripted tweezers move by window pixels, so on the other shapes it is played
// up to them.
TEST(WorkshopIdleHintRun, AnIdlePlayerSeesOneWholeHandAtEveryWaitingStepOnEveryShape) {
    const std::string all =
        "whole_necklace_order.txt earrings_order.txt bracelet_order.txt ring_order.txt brooch_order.txt";
    const std::string tweezers = "down 1050 394";
    struct Run {
        const char* shape;
        std::string script;
        size_t waits;  // at least this many waiting steps checked
    };
    std::vector<Run> runs = {{"--size 1280x720", withIdlePlayer(scriptText(all)), 100}};
    for (const char* shape : {"--size 1024x768", "--size 2400x1080 --safe-left 80"}) {
        runs.push_back({shape, withIdlePlayer(scriptText("whole_necklace_order.txt earrings_order.txt bracelet_order.txt"),
                                              tweezers), 50});
        runs.push_back({shape, withIdlePlayer(scriptText("ring_start.txt to_the_hall.txt ring_order.txt")), 18});
        runs.push_back({shape, withIdlePlayer("next-order 5\n" + scriptText("to_the_hall.txt brooch_order.txt")), 22});
    }
    fs::path folder = fs::temp_directory_path() / ("trinketta_idle_hands_" + std::to_string(::getpid()));
    for (const Run& run : runs) {
        SCOPED_TRACE(run.shape);
        ShellRun played = playScript(run.script, folder, run.shape);
        fs::remove_all(folder);
        ASSERT_EQ(played.status, 0) << played.output;
        size_t waits = 0;
        std::istringstream out(played.output);
        std::string idle, view, before, after;
        bool idled = false, popup = false;
        int hands = -1, whole = 0;  // hands -1 until they are printed; the script's own prints follow
        auto check = [&] {
            bool waiting = before == after && !popup &&
                           std::find(kWaitingViews.begin(), kWaitingViews.end(), view) != kWaitingViews.end();
            if (idle.empty() || !waiting) return;
            ++waits;
            EXPECT_EQ(hands, 1) << idle << " in " << view;
            EXPECT_EQ(whole, hands) << idle << " in " << view << ": all of the hand on the screen";
        };
        for (std::string line; std::getline(out, line);) {
            if (line.rfind("idle before ", 0) == 0) {
                check();
                idle = line, view.clear(), before.clear(), after.clear(), hands = -1, whole = 0;
                idled = popup = false;
            } else if (line == "idle for 5 s") {
                idled = true;
            } else if (hands < 0 && (line.rfind("state scene=", 0) == 0 || line.rfind("workshop ", 0) == 0)) {
                // The screen (its view) and the workshop's step.
                for (const char* key : {" view=", " step="})
                    if (size_t at = line.find(key); at != std::string::npos) {
                        std::string value = line.substr(at + 6, line.find(' ', at + 6) - at - 6);
                        (idled ? after : before) += value + " ";
                        if (idled && key[1] == 'v') view = value;
                    }
            } else if (line == "exists bg/quxiao 1") {
                popup = true;  // the rating prompt lies over the hall: no hand points under it
            } else if (line.rfind("hands ", 0) == 0) {
                hands = std::stoi(line.substr(6));
            } else if (hands >= 0 && line.rfind("hand ", 0) == 0) {
                whole += line.find(" whole=1") != std::string::npos;
            }
        }
        check();
        EXPECT_GE(waits, run.waits);
    }
}
