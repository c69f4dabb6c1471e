// `print frames` tells the frames since the game last changed scene and the
// longest of them; a scene change starts the count again.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/GameScript.h"

namespace fs = std::filesystem;

TEST(FramesReadoutRun, CountsTheFramesSinceTheLastSceneChangeAndTheLongest) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_frames_" + std::to_string(::getpid()));
    std::string toHall = scriptBefore("print state");
    ShellRun run = playScript(toHall + "print frames\nframes 20\nprint frames\n", folder);
    // The folder goes before the first assertion, so a failed run leaves nothing in the temporary
    // directory.
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::regex line(R"(frames (\d+) since the scene change, longest (\d+\.\d\d) ms \(engine thread (\d+\.\d\d) ms\))");
    std::vector<unsigned> counts;
    for (std::sregex_iterator m(run.output.begin(), run.output.end(), line), end; m != end; ++m) {
        counts.push_back(static_cast<unsigned>(std::stoul((*m)[1])));
        EXPECT_GT(std::stod((*m)[2]), 0) << m->str();
    }
    ASSERT_EQ(counts.size(), 2u) << run.output;
    // Exact on purpose: `frames 20` must add 20 and the printing itself none, so 130 would be
    // followed by 150.
    EXPECT_EQ(counts[1], counts[0] + 20);
    unsigned played = 0;
    std::smatch wait;
    // Adds up the script's waits at 60 frames a second: `wait 1.5` gives 90. Each product is cut
    // to a whole number, so rounding can lower the sum but not raise it, which makes the check
    // below stricter.
    for (auto at = toHall.cbegin(); std::regex_search(at, toHall.cend(), wait, std::regex(R"(wait ([0-9.]+))"));
         at = wait.suffix().first)
        played += static_cast<unsigned>(std::stod(wait[1]) * 60);
    EXPECT_LT(counts[0], played / 2) << "the hall's frames only, not the consent's, the title's and the story's";
}
