// `--host-answer METHOD=TEXT` primes the scripted host before launch, so the
// first launch's questions can be scripted.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

class HostAnswerOption : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test programs running at the same time out of each other's
        // folder. Tests within one process share the path, so it is emptied here as well as in
        // TearDown.
        scratch_ = fs::temp_directory_path() / ("trinketta_host_answer_" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before a launch reads it.
        std::ofstream(scratch_ / "run.txt") << "print state\nprint host\n";
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // `options` goes into the shell command unquoted, so one string can carry several options. The
    // data folder is named but not created here, which is what makes a run after SetUp a first
    // launch with nothing stored.
    ShellRun game(const std::string& options) {
        return runShell("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + quoted(TRINKETTA_BINARY) + " --headless " +
                        options + " --resources " + quoted(TRINKETTA_RESOURCES) + " --data-dir " +
                        quoted(scratch_ / "data") + " --script " + quoted(scratch_ / "run.txt"));
    }

    fs::path scratch_;
};

}  // namespace

TEST_F(HostAnswerOption, TheFirstLaunchAsksTheHostAndGetsTheGivenAnswers) {
    ShellRun run = game("--host-answer getLanguage=9 --host-answer getBannerHeight=50");
    ASSERT_EQ(run.status, 0) << run.output;
    // The space after the 9 is part of the match; without it a stored value such as 90 would pass
    // too.
    EXPECT_NE(run.output.find("state stored language=9 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("host getLanguage\n"), std::string::npos) << run.output;
}

TEST_F(HostAnswerOption, BadAnswersStopBeforeLaunch) {
    const struct {
        const char* options;
        const char* message;
    } cases[] = {
        {"--host-answer getLanguage", "--host-answer wants METHOD=TEXT"},
        {"--host-answer", "--host-answer wants METHOD=TEXT"},
        {"--host-answer nope=1", "unknown host method 'nope'"},
        {"--host-answer showBanner=1", "showBanner answers nothing"},
        {"--host desktop --host-answer getLanguage=9", "needs the scripted host"},
    };
    for (const auto& c : cases) {
        ShellRun run = game(c.options);
        // Both checks are needed: status 2 shows the option was refused, and the absence of a
        // state line shows the script's `print state` did not run.
        EXPECT_EQ(run.status, 2) << c.options << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.options << "\n" << run.output;
        EXPECT_EQ(run.output.find("state scene="), std::string::npos) << c.options;
    }
}
