/*
 * Exercises the settings store against a real settings.json in a throwaway folder: what it keeps,
 * what it falls back to, and what it does with damaged, foreign or unreachable files. The store is
 * one shared instance, so the fixture points it at a new folder and catches its log lines, and
 * tests count those lines. Most tests write a file by hand, let the store load it on first use or
 * through reload(), then check both the getters and the bytes left on disk.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text, so callers that care check that it exists.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole file; the temporary stream closes at the end of the statement, so the bytes
// can be read back at once.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Each test gets its own empty data folder.
class UserDefaultTest : public ::testing::Test {
protected:
    // mkdtemp fills in the X's in place, which is why the template is a writable string. The store
    // loads on first use after setDataDirectory, so a test can still put its own file in place
    // before it first calls store().
    void SetUp() override {
        std::string templ = (fs::temp_directory_path() / "trinketta-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir_ = templ;
        eng::setLogSink([this](const std::string& line) { log_.push_back(line); });
        eng::UserDefault::setDataDirectory(dir_.string());
    }
    void TearDown() override {
        eng::UserDefault::setDataDirectory("");
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        eng::setLogSink(nullptr);
        // With an error code, remove_all reports trouble without throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static eng::UserDefault* store() { return eng::UserDefault::getInstance(); }
    fs::path file() const { return dir_ / "settings.json"; }
    // Names in the data folder that contain the given part, for finding temporary files and files
    // moved aside.
    std::vector<std::string> leftovers(const std::string& part) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(part) != std::string::npos) names.push_back(e.path().filename());
        return names;
    }

    fs::path dir_;
    std::vector<std::string> log_;
};

TEST_F(UserDefaultTest, ValuesSurviveAReloadAndUnknownKeysAreKept) {
    writeText(file(), R"({"from_a_newer_build": {"x": [1, 2]}, "sound_flag": false})");
    // Read against the opposite default, so a value that was not loaded would show.
    EXPECT_FALSE(store()->getBoolForKey("sound_flag", true));
    store()->setIntegerForKey("language", 3);
    store()->setBoolForKey("yinsi_agree", true);
    store()->setStringForKey("name", "Ana \"Li\"");
    store()->setIntegerForKey("language", 7);  // overwrite, not a second member

    // Throws away what is in memory, so the checks after it see only what reached the disk.
    store()->reload();
    EXPECT_EQ(store()->getIntegerForKey("language", 0), 7);
    EXPECT_TRUE(store()->getBoolForKey("yinsi_agree", false));
    EXPECT_FALSE(store()->getBoolForKey("sound_flag", true));
    EXPECT_EQ(store()->getStringForKey("name"), "Ana \"Li\"");

    rapidjson::Document doc;
    doc.Parse(readText(file()).c_str());
    ASSERT_TRUE(doc.IsObject());
    // Two members came with the file and three were set. A second entry for language would make
    // six.
    EXPECT_EQ(doc.MemberCount(), 5u);
    ASSERT_TRUE(doc.HasMember("from_a_newer_build"));
    EXPECT_EQ(doc["from_a_newer_build"]["x"][1].GetInt(), 2);
    EXPECT_TRUE(log_.empty());
}

// Two copies of the game on one data folder: each keeps the other's settings.
TEST_F(UserDefaultTest, TwoCopiesOnOneFolderEachKeepTheOthersKeys) {
    // Both values must be on disk and in memory before the fork, so that each process starts from
    // the same state.
    store()->setIntegerForKey("language", 2);
    store()->setBoolForKey("sound_flag", true);
    // The other copy, started from the same file, chooses French and ends.
    pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        eng::UserDefault::getInstance()->setIntegerForKey("language", 9);
        // Ends the child without running the exit handlers and buffered output it inherited from
        // the test program.
        _exit(0);
    }
    int status = 0;
    // The child's write has to be finished before this copy writes, or the order the test is about
    // would not be certain.
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Only the key being set may go on top of the file. Writing out the whole of memory would put
    // language back from 9 to 2.
    store()->setBoolForKey("sound_flag", false);  // this copy still holds language 2 in memory
    store()->reload();
    EXPECT_EQ(store()->getIntegerForKey("language", 0), 9) << "the other copy's language is not undone";
    EXPECT_FALSE(store()->getBoolForKey("sound_flag", true));

    // A file the other copy left damaged is not merged: this copy's whole settings replace it.
    writeText(file(), "{\"language\": 4,");
    store()->setBoolForKey("yinsi_agree", true);
    store()->reload();
    // The 9 comes from this copy's memory, filled by the reload above, and not the 4 in the
    // cut-off file.
    EXPECT_EQ(store()->getIntegerForKey("language", 0), 9);
    EXPECT_TRUE(store()->getBoolForKey("yinsi_agree", false));
    EXPECT_TRUE(leftovers(".tmp-").empty());
}

TEST_F(UserDefaultTest, MissingKeysAndWrongTypesReadAsTheDefault) {
    // Well-formed JSON with values that do not fit the getter: a number for a bool, text for a
    // number, a bool for text, 10000000000 beyond a 32-bit int, and 2.5, which must not be cut to
    // 2.
    writeText(file(), R"({"b": 5, "i": "7", "s": true, "huge": 10000000000, "frac": 2.5})");
    EXPECT_TRUE(store()->getBoolForKey("b", true));
    EXPECT_EQ(store()->getIntegerForKey("i", -1), -1);
    EXPECT_EQ(store()->getStringForKey("s", "dflt"), "dflt");
    EXPECT_EQ(store()->getIntegerForKey("huge", 4), 4);
    EXPECT_EQ(store()->getIntegerForKey("frac", 4), 4);
    EXPECT_TRUE(store()->getBoolForKey("absent", true));
    EXPECT_FALSE(store()->getBoolForKey("absent", false));
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.broken-1")) << "a well-formed file is never moved aside";
}

TEST_F(UserDefaultTest, DamagedFileIsMovedAsideAndReplacedOnTheNextSet) {
    // A cut-off object, valid JSON that is no object, an empty file, and bytes that are no JSON.
    const std::string damaged[] = {"{\"language\": 3,", "[1, 2]", "", "\x01\xff garbage"};
    int n = 0;
    for (const auto& text : damaged) {
        // Earlier rounds leave their moved file in the folder, so the number must go up each time
        // and no older copy may be overwritten.
        ++n;
        SCOPED_TRACE("contents #" + std::to_string(n));
        writeText(file(), text);
        log_.clear();
        store()->reload();
        // From the second round on, the round before had set 5, so a 0 also shows that reload()
        // forgets old values.
        EXPECT_EQ(store()->getIntegerForKey("language", 0), 0);
        fs::path aside = dir_ / ("settings.json.broken-" + std::to_string(n));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(readText(aside), text);
        // Loading only moves the damaged file away; a new one appears with the next set.
        EXPECT_FALSE(fs::exists(file()));
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find("damaged"), std::string::npos) << log_[0];

        store()->setBoolForKey("sound_flag", false);
        store()->setIntegerForKey("language", 5);
        rapidjson::Document doc;
        doc.Parse(readText(file()).c_str());
        ASSERT_TRUE(doc.IsObject());
        // Just the two keys set in this round: nothing from the damaged text or the earlier rounds
        // comes back.
        EXPECT_EQ(doc.MemberCount(), 2u);
        EXPECT_EQ(doc["language"].GetInt(), 5);
        EXPECT_FALSE(doc["sound_flag"].GetBool());
    }
}

// Once these hung the launch (a FIFO), ate memory (/dev/zero), were read and rewritten whole
// (300 MB) or overflowed the stack at every launch (deep nesting).
TEST_F(UserDefaultTest, WhatIsNoSettingsFileIsMovedAsideWithoutBeingReadWhole) {
    // The two nesting cases hit different limits. 150000 levels make a file of about 300 KB,
    // refused for its size, while 30000 levels make about 60 KB, which passes the size limit and
    // is refused for its depth. The 300 MB file is only stretched to that length, not written out.
    struct Case {
        const char* what;
        void (*make)(const fs::path& file);
        const char* logPart;
    };
    // clang-format off
    const Case cases[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
        {"a 300 MB file", [](const fs::path& f) { writeText(f, "{}"); fs::resize_file(f, 300u << 20); }, "larger than"},
        {"150000 levels of nesting",
         [](const fs::path& f) { writeText(f, "{\"a\":" + std::string(150000, '[') + std::string(150000, ']') + "}"); },
         "larger than"},
        {"30000 levels of nesting",
         [](const fs::path& f) { writeText(f, "{\"a\":" + std::string(30000, '[') + std::string(30000, ']') + "}"); },
         "nested deeper"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the file the round before wrote, since mkfifo and create_symlink fail on a name
        // in use. On a link it removes the link, not its target.
        fs::remove(file());
        c.make(file());
        log_.clear();
        store()->reload();
        EXPECT_EQ(store()->getIntegerForKey("language", 0), 0);
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(c.logPart), std::string::npos) << log_[0];
        EXPECT_NE(log_[0].find("moved to"), std::string::npos) << log_[0];
        store()->setIntegerForKey("language", 4);
        store()->reload();
        EXPECT_EQ(store()->getIntegerForKey("language", 0), 4) << "a fresh file took its place";
        for (const auto& aside : leftovers(".broken-")) fs::remove(dir_ / aside);
    }
}

// Permission bits do not stop root, so unreadable places are made from wrong file kinds.
TEST_F(UserDefaultTest, UnreadablePlaceGivesDefaultsAndOneLogLine) {
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& dir);
        fs::path (*dataDir)(const fs::path& dir);
    };
    // clang-format off
    const Case cases[] = {
        {"data folder below a plain file", [](const fs::path& d) { writeText(d / "plain", "x"); },
         [](const fs::path& d) { return d / "plain" / "trinketta"; }},
        {"settings file is a folder", [](const fs::path& d) { fs::create_directories(d / "inner" / "settings.json"); },
         [](const fs::path& d) { return d / "inner"; }},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(dir_);
        // Both folders lie inside dir_, so the teardown removes them too.
        eng::UserDefault::setDataDirectory(c.dataDir(dir_).string());
        log_.clear();
        EXPECT_TRUE(store()->getBoolForKey("sound_flag", true));
        store()->setBoolForKey("sound_flag", false);
        store()->setIntegerForKey("language", 2);
        EXPECT_FALSE(store()->getBoolForKey("sound_flag", true)) << "the run goes on with what it set";
        // One load and two sets that cannot reach the disk still give a single line, not one per
        // call.
        EXPECT_EQ(log_.size(), 1u);
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "inner" / "settings.json")) << "what could not be read is left alone";
}

TEST_F(UserDefaultTest, DataFolderFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied because setenv may invalidate what getenv returned. The old pointers are later tested
    // only for null, to tell an unset variable from an empty one.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    struct Case {
        const char* xdg;  // null: unset
        std::string expected;
    };
    // clang-format off
    const Case cases[] = {
        {"/srv/data", "/srv/data/trinketta"},
        {nullptr, "/home/ana/.local/share/trinketta"},
        {"", "/home/ana/.local/share/trinketta"},
        {"relative/data", "/home/ana/.local/share/trinketta"},
    };
    // clang-format on
    setenv("HOME", "/home/ana", 1);
    // An unset, empty or relative XDG_DATA_HOME falls back to the home folder. The check is an
    // EXPECT, so a failing case still reaches the lines that restore the environment.
    for (const auto& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(eng::UserDefault::defaultDataDirectory(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
    // A folder set by hand wins over both variables.
    EXPECT_EQ(eng::UserDefault::getFilePath(), file().string());
}

TEST_F(UserDefaultTest, LoadClearsTemporariesOfDeadWritersOnly) {
    // Pid numbers above the kernel's limit belong to no process.
    writeText(dir_ / "settings.json.tmp-2147483000-abc123", "{");
    // The parent process is alive while the test runs, so a temporary file carrying its id may
    // still be in use and must stay.
    std::string live = "settings.json.tmp-" + std::to_string(getppid()) + "-def456";
    writeText(dir_ / live, "{");
    // Any read will do: the first use loads the store, and loading does the clearing.
    store()->getBoolForKey("anything", false);
    EXPECT_EQ(leftovers(".tmp-"), std::vector<std::string>{live});
}

}  // namespace
