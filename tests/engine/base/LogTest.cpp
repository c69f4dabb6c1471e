/*
 * Tests the log's level filter, its two sinks and the environment variable that sets the starting
 * level. The first tests run in this process: they emit one line per log function and compare what
 * reaches the plain sink and the sink that also gets the level. The starting level needs a fresh
 * process, so the last test runs this same binary again with the variable set and searches the
 * child's output.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Level and sinks are global, so the level is saved here and put back in TearDown, and the
        // sinks, which point at this fixture, are removed there.
        saved_ = eng::getLogLevel();
        eng::setLogSink([this](const std::string& line) { plain_.push_back(line); });
        eng::setLevelLogSink(
            [this](eng::LogLevel level, const std::string& line) { tagged_.emplace_back(level, line); });
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        eng::setLevelLogSink(nullptr);
        eng::setLogLevel(saved_);
    }
    static void emitOnePerLevel() {
        eng::logDebug("d %d", 1);
        eng::logInfo("i %s", "two");
        // The call without a level counts as Info: its line survives a minimum of Info and is
        // dropped at Warning.
        eng::log("plain %d", 3);
        eng::logWarning("w %.1f", 4.0);
        eng::logError("e");
    }
    eng::LogLevel saved_ = eng::LogLevel::Info;
    std::vector<std::string> plain_;
    std::vector<std::pair<eng::LogLevel, std::string>> tagged_;
};

TEST_F(LogTest, MinimumLevelDropsQuieterLinesAndSinksGetTheTextUnchanged) {
    struct Case {
        eng::LogLevel minimum;
        std::vector<std::string> lines;
    };
    // clang-format off
    const Case cases[] = {
        {eng::LogLevel::Debug, {"d 1", "i two", "plain 3", "w 4.0", "e"}},
        {eng::LogLevel::Info, {"i two", "plain 3", "w 4.0", "e"}},
        {eng::LogLevel::Warning, {"w 4.0", "e"}},
        {eng::LogLevel::Error, {"e"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The sink keeps appending, so lines from the previous minimum have to go first.
        plain_.clear();
        eng::setLogLevel(c.minimum);
        emitOnePerLevel();
        EXPECT_EQ(plain_, c.lines) << eng::logLevelName(c.minimum);
    }
}

TEST_F(LogTest, LevelSinkSeesEachLinesLevel) {
    eng::setLogLevel(eng::LogLevel::Debug);
    emitOnePerLevel();
    using L = eng::LogLevel;
    std::vector<std::pair<L, std::string>> expected = {
        {L::Debug, "d 1"}, {L::Info, "i two"}, {L::Info, "plain 3"}, {L::Warning, "w 4.0"}, {L::Error, "e"}};
    EXPECT_EQ(tagged_, expected);
}

// Only runs as a child of the test below, under a chosen TRINKETTA_LOG.
TEST(LogChild, DISABLED_EmitsOneLinePerLevel) {
    eng::logDebug("probe-debug");
    eng::logInfo("probe-info");
}

std::string runChildWithLogEnv(const char* value) {
    char self[4096];
    // readlink writes no terminator; one byte of the buffer is held back for it.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    self[n] = '\0';
    // The child's stderr is folded into the pipe, so its log lines are caught whichever stream
    // carries them.
    std::string command =
        std::string("TRINKETTA_LOG='") + value + "' '" + self +
        "' --gtest_also_run_disabled_tests --gtest_filter=LogChild.DISABLED_EmitsOneLinePerLevel 2>&1";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// An empty value and an unknown one both leave the level at Info, but only the unknown one earns a
// complaint.
TEST(LogEnvironment, TrinkettaLogSetsTheStartingLevel) {
    struct Case {
        const char* value;
        bool debugShown;
        bool infoShown;
        bool complains;
    };
    // clang-format off
    const Case cases[] = {
        {"", false, true, false},
        {"debug", true, true, false},
        {"error", false, false, false},
        {"loud", false, true, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        std::string out = runChildWithLogEnv(c.value);
        // Proves that the child really ran its one test. Without this, the "error" row, which
        // expects no probe lines, would also pass on empty output.
        ASSERT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
        EXPECT_EQ(out.find("[trinketta] debug: probe-debug") != std::string::npos, c.debugShown) << c.value;
        EXPECT_EQ(out.find("[trinketta] probe-info") != std::string::npos, c.infoShown) << c.value;
        EXPECT_EQ(out.find("TRINKETTA_LOG is not one of") != std::string::npos, c.complains) << c.value;
    }
}

}  // namespace
