// A window the player resizes: the running scene keeps its layout, shown scaled
// with bars, and the next scene is laid out for the window's new shape
// (tests/scripts/window_refit.txt). The screenshot stays in refit-run/.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ShellRun.h"

TEST(WindowRefitDriverRun, TheNextSceneFitsTheResizedWindow) {
    namespace fs = std::filesystem;
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "refit-run";
    ShellRun run = runDriverScript(folder, "--size 1280x720", "window_refit.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    expectInOrder(run, {
                           // The title as it was, scaled into the new window.
                           "window 1024x500 frame 1280x720 scale 0.6944",
                           // The story fills the window, and the bar sits in its corners.
                           "state scene=4 ",
                           "window 1024x500 frame 1024x500 scale 1.0000 offset 0.0 0.0",
                           "on-window duihua inside=1 ",
                           "on-window mainbtn_set_on inside=1 box=5.88,5.88,",
                           "on-window mainbtn_map inside=1 ",
                           // Fullscreen and back: the same picture.
                           "window 1024x500 frame 1024x500 scale 1.0000 offset 0.0 0.0",
                       });
}
