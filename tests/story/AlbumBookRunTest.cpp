// The real game, headless, on a data folder holding an album: the book pages
// by its arrows and by swipes (the other way round in Arabic), a piece leaves
// only after the question is answered yes, an empty album leads to the shop
// hall, and the words of a piece show in Arabic and Japanese.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "state/LanguageManager.h"
#include "support/AlbumData.h"
#include "support/GameScript.h"

namespace fs = std::filesystem;

namespace {

class AlbumBookRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("trinketta_album_book_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void makeData(int count, int language) { makeAlbumData(folder / "data", count, language); }
    // From the logo to the title, then `lines`.
    ShellRun play(const std::string& lines) { return playScriptOnData("wait 6\n" + lines, folder); }
    fs::path folder;
};

struct Turn {
    const char* action;  // driver lines
    int page;            // the page shown after them
};

// A swipe across the book's middle (1280 x 720 window), and one too short or too steep to turn.
constexpr const char* kPullLeft = "drag 900 360 500 360";
constexpr const char* kPullRight = "drag 500 360 900 360";
constexpr const char* kTooShort = "drag 640 360 600 360";
constexpr const char* kTooSteep = "drag 640 500 560 200";

void expectTurns(const ShellRun& run, const std::vector<Turn>& turns) {
    std::vector<std::string> pages = {"album book page=1/3"};
    for (const Turn& t : turns) pages.push_back("album book page=" + std::to_string(t.page) + "/3");
    expectInOrder(run, pages);
}

std::string scriptOf(const std::vector<Turn>& turns) {
    std::string lines = "album open\nwait 0.6\nprint album\n";
    for (const Turn& t : turns) lines += std::string(t.action) + "\nwait 0.1\nprint album\necho turned\n";
    return lines;
}

}  // namespace

TEST_F(AlbumBookRun, PagesTurnByArrowsAndSwipesTheOtherWayInArabic) {
    struct Case {
        int language;
        std::vector<Turn> turns;
    };
    // clang-format off
    const Case cases[] = {
        {LANGUAGE_YINGYU, {{"tap-node book/right", 2}, {kPullLeft, 3}, {kPullLeft, 3}, {kPullRight, 2},
                           {"tap-node book/left", 1}, {kPullRight, 1}, {kTooShort, 1}, {kTooSteep, 1}}},
        {LANGUAGE_ALABOYU, {{"tap-node book/left", 2}, {kPullRight, 3}, {kPullLeft, 2}, {"tap-node book/right", 1},
                            {kPullLeft, 1}, {kPullRight, 2}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        makeData(13, c.language);
        ShellRun run = play(scriptOf(c.turns));
        ASSERT_EQ(run.status, 0) << run.output;
        expectTurns(run, c.turns);
        fs::remove_all(folder / "data");
    }
}

TEST_F(AlbumBookRun, APieceLeavesOnlyAfterTheQuestionIsAnsweredYes) {
    makeData(2, LANGUAGE_YINGYU);
    ShellRun run = play(
        "album open\nwait 0.6\nalbum piece 1\nwait 0.6\ntap-node big/remove\nprint album\n"
        "tap-node queren/question/no\nprint album\necho kept\n"
        "tap-node big/remove\ntap-node queren/question/yes\nwait 1\nprint album\n");
    ASSERT_EQ(run.status, 0) << run.output;
    expectInOrder(run, {"album count=2", "album book page=1/1 piece=2 asking=1", "album count=2",
                        "album book page=1/1 piece=2\n", "kept", "album count=1", "album 1 kind=1 ",
                        "album book page=1/1\n"});
    EXPECT_FALSE(fs::exists(folder / "data" / "album" / "piece-2.png"));
    EXPECT_TRUE(fs::exists(folder / "data" / "album" / "piece-1.png"));
}

TEST_F(AlbumBookRun, AnEmptyAlbumLeadsToTheShopHall) {
    makeData(0, LANGUAGE_YINGYU);
    ShellRun run = play("album open\nwait 0.6\nprint node book/empty\nprint node book/right\n"
                        "tap-node book/empty/go\nwait 3\nprint state\nprint exists book\n");
    ASSERT_EQ(run.status, 0) << run.output;
    expectInOrder(run, {"node book/empty visible=1 shown=1", "node book/right visible=0", "state scene=5 ",
                        "exists book 0"});
}

TEST_F(AlbumBookRun, APieceIsToldInArabicAndJapanese) {
    struct Case {
        int language;
        std::vector<std::string> texts;  // what the large view's labels say
        const char* newestAt;            // the shelf slot of the newest piece: top right when read from the right
    };
    // clang-format off
    const Case cases[] = {
        {LANGUAGE_ALABOYU, {"أقراط", "صُنعت لـالجدة روز", "القالب: 2", "علبة الهدية: 1 · 2 · 3"}, "slot3"},
        {LANGUAGE_RIYU, {"イヤリング", "ローズおばあちゃんへ", "型: 2", "ギフトボックス: 1 · 2 · 3"}, "slot1"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        makeData(2, c.language);
        ShellRun run = play("album open\nwait 0.6\nprint tree book/" + std::string(c.newestAt) +
                            "\nalbum piece 1\nwait 0.6\ndump piece.json\n");
        ASSERT_EQ(run.status, 0) << run.output;
        expectInOrder(run, {std::string(c.newestAt) + " [Node #", "zuopin [Sprite #2] "});
        std::ifstream in(folder / "piece.json");
        std::string dump((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const std::string& text : c.texts) EXPECT_NE(dump.find(text), std::string::npos) << text;
        fs::remove_all(folder / "data");
    }
}

TEST_F(AlbumBookRun, TurningPagesKeepsOnlyTheShownPiecesInThePictureCache) {
    makeData(40, LANGUAGE_YINGYU);
    std::string lines = "album open\nwait 0.6\nprint memory\n";
    for (int page : {2, 3, 4, 5, 6, 7, 1}) lines += "album page " + std::to_string(page) + "\nwait 0.1\n";
    ShellRun run = play(lines + "print memory\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<int> held;
    for (size_t at = run.output.find("pictures="); at != std::string::npos;
         at = run.output.find("pictures=", at + 1))
        held.push_back(std::stoi(run.output.substr(at + 9)));
    ASSERT_EQ(held.size(), 2u) << run.output;
    EXPECT_EQ(held[1], held[0]) << "the pages turned past stay in the picture cache";
}

TEST_F(AlbumBookRun, AFullAlbumSaysSoOnceWhereTheTitleStands) {
    makeData(1, LANGUAGE_YINGYU);
    // As the album leaves it when the oldest piece made room for the 501st.
    fs::path index = folder / "data" / "album" / "index.json";
    std::ifstream in(index);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = text.find("\"full_notice\": false");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 20, "\"full_notice\": true ");
    std::ofstream(index) << text;
    ShellRun run = play("album open\nwait 0.6\nprint node book/notice\nprint node book/title\nalbum close\nwait 1\n"
                        "album open\nwait 0.6\nprint node book/notice\nprint node book/title\n");
    ASSERT_EQ(run.status, 0) << run.output;
    expectInOrder(run, {"node book/notice visible=1", "node book/title visible=0", "node book/notice visible=0",
                        "node book/title visible=1"});
}

TEST_F(AlbumBookRun, APieceThatCouldNotBeKeptIsToldInTheBook) {
    // A first launch whose data folder has something that is no folder where the album goes.
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "album") << "not a folder";
    ShellRun run = playScriptOnData(scriptText("whole_necklace_order.txt") +
                                        "\nprint album\nalbum open\nwait 0.6\nprint node book/notice\ndump book.json\n",
                                    folder);
    ASSERT_EQ(run.status, 0) << run.output;
    expectInOrder(run, {"album count=0", "node book/notice visible=1"});
    std::ifstream in(folder / "book.json");
    std::string dump((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(dump.find("A piece could not be kept in your album"), std::string::npos);
}
