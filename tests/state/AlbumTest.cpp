// The album's keeping: pieces in order across a restart, the index rebuilt
// from the pictures, missing pictures left out, the bound of 500 told once,
// removal, and what a kill between the two writes leaves behind.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/PngWriter.h"
#include "engine/storage/UserDefault.h"
#include "state/Album.h"

namespace fs = std::filesystem;

namespace {

eng::Image tinyPicture(uint8_t shade) {
    eng::Image image(4, 3);
    for (size_t i = 0; i < image.pixels().size(); ++i) image.pixels()[i] = i % 4 == 3 ? 255 : shade;
    return image;
}

StagedPiece staged(int kind) {
    StagedPiece piece;
    piece.kind = kind;
    piece.picture = tinyPicture(3);
    return piece;
}

AlbumPiece pieceOf(int kind, int customer, int stone) {
    AlbumPiece piece;
    piece.kind = kind;
    piece.customer = customer;
    piece.choices = {{"stone", stone}, {"chain", 2}};
    piece.decorations = 3;
    piece.box = {1, 2, 3};
    return piece;
}

class AlbumTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("trinketta_album_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        eng::UserDefault::setDataDirectory(dir.string());
        Album::setToday("2026-12-24");
        album()->reload();
    }
    void TearDown() override {
        eng::UserDefault::setDataDirectory("");
        Album::setToday("");
        album()->reload();
        fs::remove_all(dir);
    }
    static Album* album() { return Album::getInstance(); }
    // A new process: nothing in memory, the folder read again.
    std::vector<AlbumPiece> afterRestart() {
        album()->reload();
        return album()->pieces();
    }
    fs::path folder() const { return dir / "album"; }
    fs::path dir;
};

std::vector<int> kindsOf(const std::vector<AlbumPiece>& pieces) {
    std::vector<int> kinds;
    kinds.reserve(pieces.size());
    for (const AlbumPiece& p : pieces) kinds.push_back(p.kind);
    return kinds;
}

}  // namespace

TEST_F(AlbumTest, KeepsPiecesInOrderWithTheirChoicesAcrossARestart) {
    for (int kind : {1, 2, 3}) ASSERT_TRUE(album()->add(pieceOf(kind, kind, kind + 10), tinyPicture(10)));
    std::vector<AlbumPiece> before = album()->pieces();
    std::vector<AlbumPiece> after = afterRestart();
    EXPECT_EQ(kindsOf(after), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(after, before);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1].choices, (std::vector<std::pair<std::string, int>>{{"chain", 2}, {"stone", 12}}));
    EXPECT_EQ(after[1].date, "2026-12-24");
    EXPECT_EQ(after[2].box, (std::array<int, 3>{1, 2, 3}));
    EXPECT_TRUE(fs::exists(album()->picturePath(after[2].id)));
}

TEST_F(AlbumTest, TheStagedPieceIsKeptAtDeliveryWithItsPhoto) {
    EXPECT_FALSE(album()->keepStaged(1, {1, 1, 1})) << "nothing was staged";
    album()->notePhoto();
    StagedPiece ring = staged(4);
    ring.choices = {{"shape", 7}};
    ring.decorations = 5;
    album()->stage(std::move(ring));
    ASSERT_TRUE(album()->keepStaged(4, {2, 3, 4}));
    EXPECT_FALSE(album()->hasStaged());
    std::vector<AlbumPiece> kept = afterRestart();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].kind, 4);
    EXPECT_EQ(kept[0].customer, 4);
    EXPECT_EQ(kept[0].decorations, 5);
    EXPECT_TRUE(kept[0].photo);
    EXPECT_EQ(kept[0].box, (std::array<int, 3>{2, 3, 4}));
}

TEST_F(AlbumTest, APhotoGoesWithItsOwnPieceOnly) {
    // A piece photographed and packed but never handed over (the player went home) ...
    album()->notePhoto();
    album()->stage(staged(1));
    // ... gives its photo to nobody: the next piece was not photographed; one saved after staging counts.
    album()->stage(staged(2));
    ASSERT_TRUE(album()->keepStaged(2, {1, 1, 1}));
    album()->stage(staged(3));
    album()->notePhoto();
    ASSERT_TRUE(album()->keepStaged(3, {1, 1, 1}));
    std::vector<AlbumPiece> kept = afterRestart();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(kept[0].photo);
    EXPECT_TRUE(kept[1].photo);
}

TEST_F(AlbumTest, ADamagedOrMissingIndexIsRebuiltFromThePictures) {
    struct Case {
        const char* name;
        const char* index;  // null: no index at all
    };
    // clang-format off
    const Case cases[] = {
        {"missing", nullptr},
        {"cut short", "{\"next\": 4, \"pieces\": [{\"id\":1,"},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        album()->reload();
        for (int kind : {5, 1, 2}) ASSERT_TRUE(album()->add(pieceOf(kind, 1, kind), tinyPicture(40)));
        std::vector<AlbumPiece> before = album()->pieces();
        fs::remove(folder() / "index.json");
        if (c.index) std::ofstream(folder() / "index.json") << c.index;
        EXPECT_EQ(afterRestart(), before);
        // Rebuilt once, written again: the next launch reads the index.
        fs::remove(album()->picturePath(before[0].id));
        EXPECT_EQ(kindsOf(afterRestart()), (std::vector<int>{1, 2}));
    }
}

TEST_F(AlbumTest, APieceWhosePictureIsMissingIsLeftOut) {
    for (int kind : {1, 2, 3}) ASSERT_TRUE(album()->add(pieceOf(kind, 1, 1), tinyPicture(5)));
    fs::remove(album()->picturePath(album()->pieces()[1].id));
    EXPECT_EQ(kindsOf(afterRestart()), (std::vector<int>{1, 3}));
    // The index no longer names it: a later launch is quiet and the same.
    EXPECT_EQ(kindsOf(afterRestart()), (std::vector<int>{1, 3}));
}

TEST_F(AlbumTest, AKillBetweenPictureAndIndexLosesNoPiece) {
    for (int kind : {1, 2}) ASSERT_TRUE(album()->add(pieceOf(kind, 1, 1), tinyPicture(5)));
    std::string indexOfTwo;
    {
        std::ifstream in(folder() / "index.json");
        indexOfTwo.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_TRUE(album()->add(pieceOf(3, 1, 1), tinyPicture(5)));
    int third = album()->pieces().back().id;
    // The third picture was written whole, the index write never happened.
    std::ofstream(folder() / "index.json") << indexOfTwo;
    // And a removal that stopped after its index write left a picture no piece names.
    EXPECT_EQ(kindsOf(afterRestart()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(album()->pieces().back().id, third);
    ASSERT_TRUE(album()->remove(album()->pieces().front().id));
    std::string leftover = album()->picturePath(1);
    fs::copy_file(album()->picturePath(2), leftover);
    EXPECT_EQ(kindsOf(afterRestart()), (std::vector<int>{2, 3}));
    EXPECT_FALSE(fs::exists(leftover));
}

TEST_F(AlbumTest, RemovingAPieceForgetsItAndItsPicture) {
    for (int kind : {1, 2, 3}) ASSERT_TRUE(album()->add(pieceOf(kind, 1, 1), tinyPicture(5)));
    int middle = album()->pieces()[1].id;
    std::string picture = album()->picturePath(middle);
    EXPECT_TRUE(album()->remove(middle));
    EXPECT_FALSE(album()->remove(middle));
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_EQ(kindsOf(afterRestart()), (std::vector<int>{1, 3}));
}

TEST_F(AlbumTest, The501stPieceTakesTheOldestsPlaceAndTellsOnce) {
    // A full album written straight to the folder (500 adds, each flushed to disk, would take seconds).
    fs::create_directories(folder());
    std::string index = "{\"next\": 501, \"pieces\": [";
    std::vector<uint8_t> png = eng::encodePNG(tinyPicture(1));
    for (int id = 1; id <= static_cast<int>(Album::kMaxPieces); ++id) {
        AlbumPiece piece = pieceOf(id % 5 + 1, 1, id);
        piece.id = id;
        index += (id > 1 ? ",\n" : "\n") + albumPieceToJson(piece);
        std::ofstream(album()->picturePath(id), std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                         static_cast<std::streamsize>(png.size()));
    }
    std::ofstream(folder() / "index.json") << index << "]}";
    ASSERT_EQ(afterRestart().size(), Album::kMaxPieces);
    EXPECT_FALSE(album()->hasFullNotice());

    ASSERT_TRUE(album()->add(pieceOf(2, 1, 501), tinyPicture(2)));
    EXPECT_EQ(album()->count(), Album::kMaxPieces);
    EXPECT_EQ(album()->find(1), nullptr);
    EXPECT_EQ(album()->pieces().front().id, 2);
    EXPECT_FALSE(fs::exists(album()->picturePath(1)));
    // Told across a restart until the album has said it, then never again.
    album()->reload();
    EXPECT_TRUE(album()->takeFullNotice());
    EXPECT_FALSE(album()->takeFullNotice());
    ASSERT_TRUE(album()->add(pieceOf(3, 1, 502), tinyPicture(2)));
    album()->reload();
    EXPECT_FALSE(album()->takeFullNotice());
    EXPECT_EQ(album()->count(), Album::kMaxPieces);
    EXPECT_EQ(album()->pieces().front().id, 3);
    EXPECT_EQ(album()->pieces().back().choices.back().second, 502);
}

TEST_F(AlbumTest, APieceThatCannotBeWrittenIsToldOnce) {
    // Something that is no folder where the album's folder goes: nothing can be written there.
    fs::create_directories(dir);
    std::ofstream(folder()) << "not a folder";
    album()->reload();
    EXPECT_FALSE(album()->add(pieceOf(1, 1, 1), tinyPicture(5)));
    EXPECT_EQ(album()->count(), 0u);
    EXPECT_TRUE(album()->takeKeepFailure());
    EXPECT_FALSE(album()->takeKeepFailure());
}

TEST(AlbumPicture, CarriesItsRecordAsText) {
    AlbumPiece piece = pieceOf(2, 3, 4);
    piece.id = 9;
    std::string text = albumPieceToJson(piece);
    AlbumPiece back;
    ASSERT_TRUE(albumPieceFromJson(text, back));
    EXPECT_EQ(back, piece);
    EXPECT_FALSE(albumPieceFromJson("{\"id\": 0, \"kind\": 1}", back)) << "no id";
    EXPECT_FALSE(albumPieceFromJson("[[[[[[[[[[]]]]]]]]]]", back));
    EXPECT_EQ(back, piece);
}
