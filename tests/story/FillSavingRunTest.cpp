// The whole necklace order drawn twice from the same seed, with and without
// the fill savings (quads under opaque pictures left out, opaque pictures
// unblended): every screenshot must be the same to the last pixel.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/Image.h"
#include "support/ShellRun.h"

namespace {
namespace fs = std::filesystem;

// Writes prelude and order into one script and plays it in its own folder, where the pictures and
// the saved data also end up.
ShellRun runOrder(const fs::path& dir, const std::string& prelude) {
    fs::path script = fs::path(TRINKETTA_TEST_DATA).parent_path() / "scripts" / "whole_necklace_order.txt";
    std::ifstream in(script);
    std::stringstream order;
    // The prelude comes first so that its settings hold from the start. It has to end with a line
    // break, or its last command would run into the first line of the order.
    order << prelude << in.rdbuf();
    fs::create_directories(dir);
    std::ofstream(dir / "order.txt") << order.str();
    return runShell("cd " + quoted(dir) + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                    quoted(TRINKETTA_BINARY) + " --headless --resources " + quoted(TRINKETTA_RESOURCES) +
                    " --data-dir " + quoted(dir / "data") + " --script order.txt");
}
}  // namespace

TEST(FillSavingRun, EveryScreenshotOfAWholeOrderIsPixelIdentical) {
    fs::path root = fs::temp_directory_path() / ("trinketta_fill_" + std::to_string(::getpid()));
    fs::remove_all(root);
    // Both runs share seed 11, so random choices agree and the fill-saving line is the only
    // difference between them.
    ShellRun plain = runOrder(root / "plain", "seed 11\nfill-saving off\n");
    ShellRun saving = runOrder(root / "saving", "seed 11\n");
    ASSERT_EQ(plain.status, 0) << plain.output;
    ASSERT_EQ(saving.status, 0) << saving.output;
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(root / "plain")) {
        if (entry.path().extension() != ".png") continue;
        eng::Image a = eng::Image::loadFile(entry.path().string());
        eng::Image b = eng::Image::loadFile((root / "saving" / entry.path().filename()).string());
        // A picture that failed to load is empty, and two empty ones would compare as equal.
        ASSERT_FALSE(a.empty()) << entry.path();
        EXPECT_EQ(a.width(), b.width()) << entry.path().filename();
        EXPECT_TRUE(a.pixels() == b.pixels()) << entry.path().filename() << " differs";
        ++compared;
    }
    // Guards against a loop that found few or no pictures and so compared nothing.
    EXPECT_EQ(compared, 19);
    fs::remove_all(root);
}
