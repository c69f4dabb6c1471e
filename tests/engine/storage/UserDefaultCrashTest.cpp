#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/UserDefault.h"
#include "support/SpawnSelf.h"

namespace fs = std::filesystem;

namespace {

// Set by spawnWriter and read by the child; without it the writer test skips itself, even when
// disabled tests are asked for.
constexpr const char* kWriterEnv = "TRINKETTA_SETTINGS_WRITER_DIR";

// The child: sets ever larger counters as fast as it can until it is killed
// (or its parent goes away).
TEST(UserDefaultWriter, DISABLED_WritesUntilKilled) {
    const char* dir = std::getenv(kWriterEnv);
    if (!dir) GTEST_SKIP() << "runs only as the writer child";
    // When the parent dies the child is handed to another process, so a changed parent id is the
    // sign to stop.
    pid_t parent = getppid();
    eng::UserDefault::setDataDirectory(dir);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // Padding makes each write span more than one disk block.
    store->setStringForKey("padding", std::string(6000, 'p'));
    // Goes on from the stored counter, because each round waits for a value above the last one and
    // a restart at 1 would lose that order.
    for (int i = store->getIntegerForKey("counter", 0) + 1; i < 100000000; ++i) {
        store->setIntegerForKey("counter", i);
        // Looked at once in 64 writes, to keep the loop busy with saving.
        if (i % 64 == 0 && getppid() != parent) return;
    }
}

pid_t spawnWriter(const fs::path& dir) {
    return spawnSelfTest("UserDefaultWriter.DISABLED_WritesUntilKilled", kWriterEnv, dir.string());
}

// -1: no file yet; -2: a file that is not a complete settings object.
int counterInFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1;
    std::ostringstream ss;
    ss << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(ss.str().c_str());
    // The writer stores the padding before its first count, so a file without it is not a whole
    // save.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("padding")) return -2;
    // Padding without a counter is a valid moment between the child's first two saves, so it
    // counts as not started, not as damage.
    return doc.HasMember("counter") && doc["counter"].IsInt() ? doc["counter"].GetInt() : -1;
}

TEST(UserDefaultCrash, KilledWriterLeavesAWholeFile) {
    std::string templ = (fs::temp_directory_path() / "trinketta-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    fs::path dir = templ, file = dir / "settings.json";

    // TRINKETTA_KILL_ROUNDS=600 for a long run (docs/robustness.md).
    const char* asked = std::getenv("TRINKETTA_KILL_ROUNDS");
    // Text that is no number reads as 0 and is raised to one round.
    const int rounds = asked ? std::max(1, std::atoi(asked)) : 6;
    int lastSeen = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = spawnWriter(dir);
        ASSERT_GT(child, 0);
        // Every read while the child writes must see a whole file; go on until it has moved well past the last round.
        int target = lastSeen + 30, seen = -1;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool whole = true;
        while (seen < target && std::chrono::steady_clock::now() < deadline) {
            int v = counterInFile(file);
            if (v == -2) whole = false;
            if (v > seen) seen = v;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone; otherwise it could still be saving while the final
        // count is read, and its process id would still look alive.
        waitpid(child, &status, 0);
        EXPECT_TRUE(whole) << "a reader saw a half-written file";
        ASSERT_GE(seen, target) << "the writer did not get going in time";

        int final = counterInFile(file);
        // The child may have saved more between the last read and the kill, so the final count can
        // be higher but never lower.
        EXPECT_GE(final, seen);
        lastSeen = final;

        eng::UserDefault::setDataDirectory(dir.string());
        // This read makes the store load the folder, which also clears temporaries left by dead
        // writers. It must come before the folder listing below.
        EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("counter", -1), final);
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename(), "settings.json") << "left behind: " << e.path().filename();
        eng::UserDefault::setDataDirectory("");
    }
    std::printf("killed the writer %d times; every file left was whole, counter at %d\n", rounds, lastSeen);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
