// The real game, headless through the driver, from a fresh data folder to the
// first workshop, once in each of three device languages. The screenshots stay
// beside the test executable (story-run/<language>/) to be looked at.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

// One run of the game: the locale goes into LC_ALL, the folder collects that run's pictures, and
// the number is what the game must report as its language, for example language=2 for en_GB.
struct Language {
    const char* locale;
    const char* folder;
    int number;
};

// clang-format off
const Language kLanguages[] = {
    {"en_GB.UTF-8", "english", 2},
    {"ar_EG.UTF-8", "arabic", 3},
    {"zh_CN.UTF-8", "chinese", 1},
};
// clang-format on

// What each `print state` of the script must show, in order.
const std::vector<std::vector<std::string>> kExpectedStates = {
    {"scene=0 ", "view=YinSiView"},
    {"scene=1 ", "view=LogoView"},
    {"scene=2 ", "view=HomeView"},
    {"scene=4 ", "view=JuQingView", "next=0"},
    {"scene=5 ", "view=DaTingView", "guke=0 guanka=0"},
    {"scene=6 ", "guke=1 guanka=1"},
    {"scene=6 ", "guke=1 guanka=1"},
};

// Only the presence of these pictures is checked; their content is left to the eye.
const char* const kScreenshots[] = {"1-consent.png",     "2-title.png",        "3-story-line1.png",
                                    "4-story-line2.png", "5-hall-thought.png", "6-hall-customer.png",
                                    "7-hall-owner.png"};

}  // namespace

// Starts the game as a separate process for each language and judges it by its exit status, its
// printed states and its pictures.
TEST(DaTingDriverRun, FromConsentToTheNecklaceWorkshopInThreeLanguages) {
    fs::path shots = fs::read_symlink("/proc/self/exe").parent_path() / "story-run";
    fs::path script = fs::path(TRINKETTA_TEST_DATA).parent_path() / "scripts" / "story_to_necklace.txt";
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.folder);
        fs::path dir = shots / language.folder;
        // The process id keeps simultaneous test runs apart. The folder is emptied before and
        // after each language, so the game starts without saved data and shows the consent screen
        // again.
        fs::path scratch = fs::temp_directory_path() / ("trinketta_story_run_" + std::to_string(::getpid()));
        fs::path data = scratch / "data";
        fs::remove_all(dir);
        fs::remove_all(scratch);
        fs::create_directories(dir);
        // Changing into the picture folder makes relative screenshot names land there. LC_ALL is
        // the one locale setting left, and the dummy drivers spare the run a display and a sound
        // device.
        std::string command = "cd " + quoted(dir) + " && env -u LC_MESSAGES -u LANG LC_ALL=" + language.locale +
                              " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + quoted(TRINKETTA_BINARY) +
                              " --headless --host desktop --resources " + quoted(TRINKETTA_RESOURCES) + " --data-dir " +
                              quoted(data) + " --script " + quoted(script);
        ShellRun run = runShell(command);
        // Removed before the status is asserted, since a failed ASSERT leaves the test at once.
        fs::remove_all(scratch);
        ASSERT_EQ(run.status, 0) << run.output;

        std::vector<std::string> states = stateLines(run.output);
        // Must hold before the loop, which uses the same index for both lists.
        ASSERT_EQ(states.size(), kExpectedStates.size()) << run.output;
        std::string languageField = "language=" + std::to_string(language.number);
        for (size_t i = 0; i < states.size(); ++i) {
            for (const std::string& part : kExpectedStates[i])
                EXPECT_NE(states[i].find(part), std::string::npos) << "state " << i << ": " << states[i];
            EXPECT_NE(states[i].find(languageField), std::string::npos) << states[i];
        }
        for (const char* shot : kScreenshots) EXPECT_TRUE(fs::exists(dir / shot)) << shot;
    }
}
