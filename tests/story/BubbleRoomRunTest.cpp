// The real game, headless through the driver, with a banner shown from the
// shop hall on: the banner lifts the scene, and the customer's and the owner's
// speech bubbles in the hall and the thanks at delivery still show whole,
// lowered into the room above the banner.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameScript.h"

namespace {

namespace fs = std::filesystem;

// Inserts `text` before the first `line` of `script` found after `from`; fails when there is none.
size_t insertBefore(std::string& script, const std::string& line, const std::string& text, size_t from = 0) {
    size_t at = script.find(line, from);
    EXPECT_NE(at, std::string::npos) << line;
    if (at == std::string::npos) return from;
    script.insert(at, text);
    return at + text.size() + line.size();
}

std::vector<std::string> onWindowLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("on-window ", 0) == 0) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(BubbleRoom, TheBubblesShowWholeAboveTheBanner) {
    std::string script = scriptText("whole_necklace_order.txt");
    size_t at = insertBefore(script, "screenshot 01-hall.png",
                             "host callback ADBannerManager.onBannerSuccess\nwait 0.1\nprint state\n"
                             "print on-window duihua_guke\n");
    at = insertBefore(script, "wait 0.7\n", "wait 0.7\nprint on-window duihua_dianzhang\n", at);
    insertBefore(script, "screenshot 17-thanks.png", "print on-window duihua\nprint state\n", at);
    for (const char* size : {"1280x720", "1024x768"}) {
        SCOPED_TRACE(size);
        fs::path folder = fs::temp_directory_path() / ("trinketta_bubble_room_" + std::to_string(::getpid()));
        ShellRun run = playScript(script, folder, std::string("--size ") + size + " --host-answer getBannerHeight=100");
        fs::remove_all(folder);
        ASSERT_EQ(run.status, 0) << run.output;
        std::vector<std::string> states = stateLines(run.output);
        ASSERT_GE(states.size(), 2u) << run.output;
        EXPECT_NE(states.front().find("banner_visible=1 banner_success=1"), std::string::npos) << states.front();
        bool bannerAtDelivery = false;
        for (const std::string& state : states)
            bannerAtDelivery |= state.find("scene=12 ") != std::string::npos &&
                                state.find("banner_visible=1 banner_success=1") != std::string::npos;
        EXPECT_TRUE(bannerAtDelivery) << run.output;
        std::vector<std::string> bubbles = onWindowLines(run.output);
        ASSERT_EQ(bubbles.size(), 3u) << run.output;
        for (const std::string& line : bubbles) EXPECT_NE(line.find(" inside=1 "), std::string::npos) << line;
    }
}
