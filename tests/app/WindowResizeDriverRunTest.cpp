// The real game headless through the driver on several window sizes: a window
// resized after launch (the frame shown scaled, with bars) and games started on
// a small netbook and a 4K screen. Every button of the title, the story, the
// shop hall and the necklace workshop must lie wholly inside the window, and
// taps at window pixels, as the window system reports them, must work.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

struct WindowCase {
    const char* name;
    int frameW, frameH;    // --size: what the layouts are fitted to
    int windowW, windowH;  // the window after the player resized it
};

// clang-format off
const WindowCase kCases[] = {
    {"resized-to-netbook", 1280, 720, 1024, 600},
    {"resized-to-ultrawide", 1280, 720, 2560, 1080},
    {"resized-to-tall", 1280, 720, 900, 1000},
    {"started-on-netbook", 1024, 600, 1024, 600},
    {"started-on-4k", 3840, 2160, 3840, 2160},
};
// clang-format on

const char* const kBarButtons[] = {"mainbtn_set_on", "mainbtn_map"};
const char* const kFanButtons[] = {"mainbtn_set_off", "mainbtn_home", "mainbtn_music_on", "mainbtn_save",
                                   "mainbtn_common", "mainbtn_map"};

std::string script(const WindowCase& c) {
    std::ostringstream s;
    auto onWindow = [&s](const std::string& path) { s << "print on-window " << path << "\n"; };
    std::string centre = std::to_string(c.frameW / 2) + " " + std::to_string(c.frameH / 2);
    s << "resize " << c.windowW << " " << c.windowH << "\nprint window\nwait 0.6\n";
    onWindow("di/agree");
    onWindow("di/disagree");
    s << "tap-window-node di/agree\nwait 5\nprint state\n";
    onWindow("start");
    s << "tap-window-node start\nwait 6.7\ntap " << centre << "\nwait 1.1\nprint state\n";
    onWindow("nv/kaishi");
    for (const char* b : kBarButtons) onWindow(b);
    s << "tap-window-node nv/kaishi\nwait 10.6\nprint state\n";
    for (const char* b : kBarButtons) onWindow(b);
    s << "tap-window-node mainbtn_set_on\nwait 0.6\n";
    for (const char* b : kFanButtons) onWindow(b);
    s << "tap-window-node mainbtn_set_off\nwait 0.6\n";
    s << "tap " << centre << "\nwait 0.7\ntap " << centre << "\nwait 5.2\nprint state\n";
    for (int stone = 1; stone <= 6; ++stone) onWindow("tool1/yuanshi#" + std::to_string(stone));
    for (const char* b : kBarButtons) onWindow(b);
    return s.str();
}

std::vector<std::string> linesStarting(const std::string& output, const std::string& head) {
    std::vector<std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(head, 0) == 0) out.push_back(line);
    return out;
}

}  // namespace

TEST(WindowResizeDriverRun, EveryButtonStaysInsideTheWindowAndTakesTapsAtWindowPixels) {
    for (const WindowCase& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::path scratch = fs::temp_directory_path() / ("trinketta_resize_" + std::to_string(::getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        fs::path file = scratch / "script.txt";
        {
            std::ofstream out(file);
            out << script(c);
        }
        std::string command = "env LC_ALL=en_GB.UTF-8 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                              quoted(TRINKETTA_BINARY) + " --headless --host desktop --resources " +
                              quoted(TRINKETTA_RESOURCES) + " --data-dir " + quoted(scratch / "data") + " --size " +
                              std::to_string(c.frameW) + "x" + std::to_string(c.frameH) + " --script " +
                              quoted(file);
        ShellRun run = runShell(command);
        fs::remove_all(scratch);
        ASSERT_EQ(run.status, 0) << run.output;

        std::vector<std::string> window = linesStarting(run.output, "window ");
        ASSERT_EQ(window.size(), 1u) << run.output;
        EXPECT_NE(window[0].find("window " + std::to_string(c.windowW) + "x" + std::to_string(c.windowH)),
                  std::string::npos)
            << window[0];

        std::vector<std::string> placed = linesStarting(run.output, "on-window ");
        EXPECT_EQ(placed.size(), 2u + 1 + 3 + 2 + std::size(kFanButtons) + 6 + 2) << run.output;
        for (const std::string& line : placed) EXPECT_NE(line.find(" inside=1 "), std::string::npos) << line;

        // The window taps carried the player from the consent to the necklace workshop.
        std::vector<std::string> states = stateLines(run.output);
        const char* const expected[] = {"scene=2 ", "scene=4 ", "scene=5 ", "scene=6 "};
        ASSERT_EQ(states.size(), std::size(expected)) << run.output;
        for (size_t i = 0; i < states.size(); ++i)
            EXPECT_NE(states[i].find(expected[i]), std::string::npos) << "state " << i << ": " << states[i];
    }
}
