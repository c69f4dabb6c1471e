/*
 * Starts the built program through a shell and checks its exit status and what it prints.
 * runTrinketta sets dummy video and audio drivers, joins the error stream to the output and
 * collects both; ScriptFile provides the command scripts, which reach the program by option or by
 * redirected input. The tests expect status 0 for a completed run, 2 for unusable options, scripts
 * or places, and 1 when no window can be opened. A ScriptFile has to live until its run is over,
 * because its destructor deletes the file.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Result {
    // Is -1 when the shell could not be started or did not exit normally, a value that no test
    // expects.
    int status;
    std::string output;
};

// The arguments enter the shell line unquoted, which lets a test pass a redirection such as "<
// file". A path with a space in it would be split.
Result runTrinketta(const std::string& args) {
    std::string cmd =
        std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + TRINKETTA_BINARY + "' " + args + " 2>&1";
    Result r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    // The exit status comes from pclose, which also closes the pipe, so the output has to be read
    // to its end before this.
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// A script file of this process's own, removed at the end. Test runs of other builds and
// checkouts share the temporary folder: under a fixed name one run could empty the file while
// another's game was opening it, and that game then read no commands at all.
class ScriptFile {
public:
    ScriptFile(const std::string& name, const std::string& text)
        : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".txt")) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the program opens it. Binary mode keeps each byte as given.
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~ScriptFile() {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    // A copy would delete the file while the other object still needs it.
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace

TEST(TrinkettaBinary, RunsAScriptHeadlessAndPrintsFacts) {
    ScriptFile script("trinketta_ok", "wait 1\nprint time\n");
    Result r = runTrinketta("--headless --size 800x600 --script " + script.path());
    EXPECT_EQ(r.status, 0) << r.output;
    // One second of game time is 60 frames.
    EXPECT_NE(r.output.find("time 1.0000 frames=60"), std::string::npos) << r.output;
}

TEST(TrinkettaBinary, ABadScriptLineExitsTwoNamingTheLine) {
    ScriptFile script("trinketta_bad", "wait 1\n\n# a comment\nfly away\nprint time\n");
    Result r = runTrinketta("--script " + script.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find(":4: unknown command 'fly'"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("time "), std::string::npos);
}

TEST(TrinkettaBinary, BadOptionsAndAMissingScriptExitTwo) {
    EXPECT_EQ(runTrinketta("--size huge").status, 2);
    EXPECT_EQ(runTrinketta("--frobnicate").status, 2);
    EXPECT_EQ(runTrinketta("--script does/not/exist.txt").status, 2);
}

// Each once ran with status 0: a folder as script ran nothing, a missing resource folder gave
// a game of fifteen "missing" lines, and `nan` hid the bar's buttons.
TEST(TrinkettaBinary, UnusableLaunchPlacesAndValuesStopAtOnceWithOneLine) {
    ScriptFile waiting("trinketta_wait", "wait 1\n");
    // The option cases below get this valid script, so that the option under test is the one thing
    // wrong with the launch.
    const std::string script = waiting.path();
    auto folder = std::filesystem::temp_directory_path();
    const struct {
        std::string args;
        const char* message;
    } cases[] = {
        {"--script " + folder.string(), "a folder, not a file"},
        {"--script /dev/null", "not a regular file"},
        {"--resources " + (folder / "trinketta-no-such-folder").string() + " --script " + script, "resource folder"},
        {"--resources " + script + " --script " + script, "not a folder"},
        {"--safe-left nan --script " + script, "bad --safe-left 'nan'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        Result r = runTrinketta(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        // The program has to stop before it gets as far as reporting missing resources.
        EXPECT_EQ(r.output.find("missing"), std::string::npos) << r.output;
    }
}

TEST(TrinkettaBinary, ANulByteIsAnErrorNamingItsLineInFilesAndOnStandardInput) {
    // The length is given because a plain C string would end at the NUL, after 17 characters. The
    // whole is 36: 7 for the first line, 10 and the NUL, then 7 and 11.
    ScriptFile script("trinketta_nul", std::string("wait 1\nprint time\0wait 9\nprint time\n", 36));
    for (const std::string& how : {"--script " + script.path(), "--headless < " + script.path()}) {
        SCOPED_TRACE(how);
        Result r = runTrinketta(how);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.output.find(":2: a NUL byte in the line"), std::string::npos) << r.output;
        // The print before the NUL is on the same line, so it must not run either.
        EXPECT_EQ(r.output.find("time "), std::string::npos) << "nothing after the NUL ran";
    }
}

TEST(TrinkettaBinary, CommandsAlsoComeOnStandardInput) {
    ScriptFile script("trinketta_stdin", "wait 0.5\nprint time\n");
    Result r = runTrinketta("--headless < " + script.path());
    EXPECT_EQ(r.status, 0) << r.output;
    // Half a second at 60 frames a second.
    EXPECT_NE(r.output.find("frames=30"), std::string::npos) << r.output;
}

TEST(TrinkettaBinary, NoDisplayForAWindowIsAClearErrorNotACrash) {
    // Does not use runTrinketta, whose dummy driver needs no display. Here the x11 driver is
    // forced and both display variables are taken away, so opening a window has to fail.
    std::string cmd =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '") + TRINKETTA_BINARY + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int raw = pclose(p);
    ASSERT_TRUE(WIFEXITED(raw)) << "it must exit, not die from a signal";
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_NE(out.find("cannot"), std::string::npos) << out;
}

TEST(TrinkettaBinary, VersionAndHelpSayWhatTheyShouldAndStop) {
    Result version = runTrinketta("--version");
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match at the very start alone, so this tests a
    // prefix.
    EXPECT_EQ(version.output.rfind("trinketta ", 0), 0u) << version.output;

    Result help = runTrinketta("--help --data-dir /nowhere/trinketta-data");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--fullscreen", "--size", "--headless", "--script", "--safe-left", "--data-dir",
                               "--resources", "--version", "--help", "--host"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    // Where this user's things go, with the folder given on the command line.
    EXPECT_NE(help.output.find("settings     /nowhere/trinketta-data/settings.json"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("screenshots  "), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("trinketta.log"), std::string::npos) << help.output;
}
