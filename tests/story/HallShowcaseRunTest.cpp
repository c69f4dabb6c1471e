// The real game, headless: the shop hall's glass case after 0, 1 and 4 pieces
// in the album: the shop's stock, then the player's newest pieces, the newest
// in the middle, at most three.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/AlbumData.h"
#include "support/GameScript.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    int pieces;
    std::vector<std::string> tree;  // what `print tree guitai` shows, in order
    const char* absent;             // a line that must not show
};

}  // namespace

TEST(HallShowcaseRun, TheGlassCaseShowsTheLatestThreePieces) {
    // clang-format off
    const Case cases[] = {
        {0, {"guitai [Sprite] ygt_dianmian/guitai.png"}, "chuchuang"},
        {1, {"guitai [Sprite] ygt_dianmian/guitai_chuchuang.png", "chuchuang [Node]",
             "zuopin1 [Sprite #1] ", "album/piece-1.png"}, "zuopin2"},
        {4, {"guitai [Sprite] ygt_dianmian/guitai_chuchuang.png", "chuchuang [Node]",
             "zuopin1 [Sprite #4] ", "album/piece-4.png", "zuopin2 [Sprite #3] ", "zuopin3 [Sprite #2] "}, "#1]"},
    };
    // clang-format on
    fs::path folder = fs::temp_directory_path() / ("trinketta_showcase_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pieces) + " pieces");
        fs::remove_all(folder);
        fs::create_directories(folder);
        makeAlbumData(folder / "data", c.pieces, 0);
        ShellRun run = playScriptOnData(scriptText("to_the_hall.txt") + "\nprint tree guitai\n", folder);
        ASSERT_EQ(run.status, 0) << run.output;
        expectInOrder(run, c.tree);
        EXPECT_EQ(run.output.find(c.absent), std::string::npos) << run.output;
    }
    fs::remove_all(folder);
}
