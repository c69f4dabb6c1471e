// The real game, headless: the shop hall's glass case after 0, 1 and 4 pieces
// in the album: the shop's stock, then the player's newest pieces, the newest
// in the middle, at most three.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/UserDefault.h"
#include "state/Album.h"
#include "support/GameScript.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    int pieces;
    std::vector<std::string> tree;  // what `print tree guitai` shows, in order
    const char* absent;             // a line that must not show
};

void keepPieces(const fs::path& data, int count) {
    eng::UserDefault::setDataDirectory(data.string());
    Album::getInstance()->reload();
    eng::Image picture(40, 30);
    picture.pixels().assign(picture.pixels().size(), 200);
    for (int i = 0; i < count; ++i) {
        AlbumPiece piece;
        piece.kind = i % 5 + 1;
        piece.customer = i % 5 + 1;
        ASSERT_TRUE(Album::getInstance()->add(piece, picture));
    }
    eng::UserDefault::setDataDirectory("");
    Album::getInstance()->reload();
}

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
        keepPieces(folder / "data", c.pieces);
        std::ofstream(folder / "script.txt") << scriptText("to_the_hall.txt") << "\nprint tree guitai\n";
        ShellRun run = runShell("cd " + quoted(folder) + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                quoted(TRINKETTA_BINARY) + " --headless --resources " + quoted(TRINKETTA_RESOURCES) +
                                " --data-dir data --script script.txt");
        ASSERT_EQ(run.status, 0) << run.output;
        expectInOrder(run, c.tree);
        EXPECT_EQ(run.output.find(c.absent), std::string::npos) << run.output;
    }
    fs::remove_all(folder);
}
