// The real game, headless through the driver, on 4:3 tablets: there the
// layouts reach the screen's left edge, where the button bar stands, and the
// customer's speech bubble, in the hall and at delivery, stays clear of the
// bar's buttons.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameScript.h"

namespace {

namespace fs = std::filesystem;

// The comparisons are strict, so boxes that only share an edge do not overlap: with x = 0, w = 10
// the next box may start at x = 10.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// The boxes of the `print on-window` lines of `path`, in order.
std::vector<Box> onWindow(const std::string& output, const std::string& path) {
    std::vector<Box> boxes;
    std::istringstream lines(output);
    // The space at the end keeps "duihua" from also matching the lines of "duihua_guke".
    const std::string head = "on-window " + path + " ";
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 can only match at the start of the line, so this is
        // a test for a prefix.
        if (line.rfind(head, 0) != 0) continue;
        Box b;
        // A line counts only when all four numbers were read; others are dropped, which the
        // callers notice by the number of boxes.
        if (std::sscanf(line.c_str() + line.find("box=") + 4, "%f,%f,%f,%f", &b.x, &b.y, &b.w, &b.h) == 4)
            boxes.push_back(b);
    }
    return boxes;
}

const char* const kBarButtons[] = {"settings_menu/mainbtn_set_on", "settings_menu/mainbtn_map", "moregames"};

// Gives one line for the bubble and one for each bar button, so every use of it adds one box per
// button to the output.
std::string printBubbleAndBar(const std::string& bubble) {
    std::string text = "print on-window " + bubble + "\n";
    for (const char* button : kBarButtons) text += std::string("print on-window ") + button + "\n";
    return text;
}

}  // namespace

TEST(BubbleClearOfBar, InTheHallAndAtDeliveryOnATablet) {
    const std::string hall = "screenshot 01-hall.png", thanks = "screenshot 17-thanks.png";
    std::string whole = scriptText("whole_necklace_order.txt");
    size_t hallAt = whole.find(hall), thanksAt = whole.find(thanks);
    ASSERT_NE(hallAt, std::string::npos);
    ASSERT_NE(thanksAt, std::string::npos);
    // The prints go in just before each screenshot line, when the script has brought the game to
    // that view. Everything from the second screenshot on is left out, so the run ends there. This
    // relies on the hall coming before the thanks in the script.
    std::string script = whole.substr(0, hallAt) + printBubbleAndBar("duihua_guke") +
                         whole.substr(hallAt, thanksAt - hallAt) + printBubbleAndBar("duihua");
    for (const char* size : {"2048x1536", "1024x768"}) {
        SCOPED_TRACE(size);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        fs::path folder = fs::temp_directory_path() / ("trinketta_bubble_bar_" + std::to_string(::getpid()));
        ShellRun run = playScript(script, folder, std::string("--size ") + size);
        // Removed before the checks, because a failing ASSERT leaves the test at once and would
        // leave the folder behind.
        fs::remove_all(folder);
        ASSERT_EQ(run.status, 0) << run.output;
        for (const char* bubble : {"duihua_guke", "duihua"}) {
            std::vector<Box> said = onWindow(run.output, bubble);
            ASSERT_EQ(said.size(), 1u) << bubble << "\n" << run.output;
            for (const char* button : kBarButtons) {
                std::vector<Box> bar = onWindow(run.output, button);
                // The bar is printed at both stops and each bubble at one, hence two boxes here
                // and one above. The bubble is held against both.
                ASSERT_EQ(bar.size(), 2u) << button;
                for (const Box& b : bar) EXPECT_FALSE(said[0].overlaps(b)) << bubble << " under " << button;
            }
        }
    }
}
