// `cmake --install` into a temporary prefix: the tree has what a desktop needs,
// and the installed program, started from elsewhere with no --resources, finds
// its own resources and plays a whole order.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ShellRun.h"

namespace fs = std::filesystem;

TEST(InstallTree, PlacesEverythingAndTheInstalledProgramPlaysAWholeOrder) {
    fs::path prefix = fs::temp_directory_path() / ("trinketta_install_" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    ShellRun install = runShell(quoted(TRINKETTA_CMAKE) + " --install " + quoted(TRINKETTA_BUILD_DIR) +
                                " --prefix " + quoted(prefix));
    // Fatal, because the checks below would only repeat a failed install as a list of absent
    // files.
    ASSERT_EQ(install.status, 0) << install.output;

    // These are non-fatal and name the file, so one run reports all the files that were not
    // installed.
    for (const char* file : {"bin/trinketta", "share/applications/com.trinketta.game.desktop",
                             "share/icons/hicolor/48x48/apps/trinketta.png",
                             "share/icons/hicolor/256x256/apps/trinketta.png",
                             "share/trinketta/resources/common/trinketta_icon.png",
                             "share/trinketta/resources/yinsizhengce_res/yinsi_view_heng.csb"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    std::ifstream entry(prefix / "share/applications/com.trinketta.game.desktop");
    std::stringstream text;
    text << entry.rdbuf();
    // The first three lines end in a newline, so their values must match to the end of the line.
    // The category entry has none, so further categories may follow `Game;`.
    for (const char* line : {"Type=Application\n", "Exec=trinketta\n", "Icon=trinketta\n", "Categories=Game;"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line;

    fs::path script = fs::path(TRINKETTA_TEST_DATA).parent_path() / "scripts" / "whole_necklace_order.txt";
    // An empty working folder: a program that looked for its resources relative to where it was
    // started would find none here.
    fs::path work = prefix / "run";
    fs::create_directories(work);
    // Without --resources the program has to work out the folder itself. The script path is
    // absolute, so it still resolves after the `cd`.
    ShellRun run = runShell("cd " + quoted(work) + " && env LC_ALL=en_GB.UTF-8 SDL_VIDEODRIVER=dummy " +
                            "SDL_AUDIODRIVER=dummy " + quoted(prefix / "bin/trinketta") +
                            " --headless --host desktop --data-dir " + quoted(work / "data") + " --script " +
                            quoted(script));
    EXPECT_EQ(run.status, 0) << run.output;
    // Status 0 is not enough on its own; the word "missing" anywhere in the output also fails the
    // test.
    EXPECT_EQ(run.output.find("missing"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("scene=5 guke=2 "), std::string::npos) << run.output;
    fs::remove_all(prefix);
}
