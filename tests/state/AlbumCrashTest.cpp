// A child keeps pieces as fast as it can and is killed at a random moment,
// several times: the album read afterwards holds every piece the index showed
// before the kill, numbered without a gap, and no temporary file stays.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/storage/UserDefault.h"
#include "state/Album.h"
#include "support/SpawnSelf.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWriterEnv = "TRINKETTA_ALBUM_WRITER_DIR";

TEST(AlbumWriter, DISABLED_KeepsPiecesUntilKilled) {
    const char* dir = std::getenv(kWriterEnv);
    if (!dir) GTEST_SKIP() << "runs only as the writer child";
    pid_t parent = getppid();
    eng::UserDefault::setDataDirectory(dir);
    // Pictures of some size, so a write spans several disk blocks.
    eng::Image picture(96, 96);
    std::mt19937 noise(7);
    for (uint8_t& byte : picture.pixels()) byte = static_cast<uint8_t>(noise());
    for (int i = 0; i < 1000000; ++i) {
        AlbumPiece piece;
        piece.kind = i % 5 + 1;
        piece.customer = 1;
        Album::getInstance()->add(piece, picture);
        if (getppid() != parent) return;
    }
}

// How many pieces the index names now; -1 while there is none, -2 for a file that is not whole.
int piecesInIndex(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1;
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    if (s.size() < 4 || s.compare(s.size() - 4, 4, "\n]}\n") != 0) return -2;
    int n = 0;
    for (size_t at = s.find("{\"id\":"); at != std::string::npos; at = s.find("{\"id\":", at + 1)) ++n;
    return n;
}

}  // namespace

TEST(AlbumCrash, AKilledWriterLosesNoKeptPiece) {
    std::string templ = (fs::temp_directory_path() / "trinketta-album-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    fs::path dir = templ, index = dir / "album" / "index.json";
    const char* asked = std::getenv("TRINKETTA_KILL_ROUNDS");
    const int rounds = asked ? std::max(1, std::atoi(asked)) : 4;
    std::mt19937 when(static_cast<unsigned>(::getpid()));
    int lastSeen = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = spawnSelfTest("AlbumWriter.DISABLED_KeepsPiecesUntilKilled", kWriterEnv, dir.string());
        ASSERT_GT(child, 0);
        int target = lastSeen + 3 + static_cast<int>(when() % 4), seen = -1;
        bool whole = true;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (seen < target && std::chrono::steady_clock::now() < deadline) {
            int n = piecesInIndex(index);
            if (n == -2) whole = false;
            seen = std::max(seen, n);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // A moment later than the last look, somewhere inside a write.
        std::this_thread::sleep_for(std::chrono::microseconds(when() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(whole) << "a reader saw a half-written index";
        ASSERT_GE(seen, target) << "the writer did not get going in time";

        eng::UserDefault::setDataDirectory(dir.string());
        Album* album = Album::getInstance();
        album->reload();
        const std::vector<AlbumPiece>& kept = album->pieces();
        EXPECT_GE(static_cast<int>(kept.size()), seen);
        for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].id, static_cast<int>(i) + 1) << "a gap";
        for (const auto& e : fs::directory_iterator(dir / "album"))
            EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos)
                << "left behind: " << e.path().filename();
        lastSeen = static_cast<int>(kept.size());
        eng::UserDefault::setDataDirectory("");
        album->reload();
    }
    std::printf("killed the album's writer %d times; %d pieces kept, none lost\n", rounds, lastSeen);
    std::error_code ec;
    fs::remove_all(dir, ec);
}
