#pragma once
// Every piece the player has made, kept across runs: one picture file per
// piece and one index, in the "album" folder of the data folder (beside the
// settings, and in the browser in the same page storage). Both are replaced
// atomically, the picture first, so a kill at any moment loses no piece that
// was already kept: a picture the index does not know yet is taken back in at
// the next launch. A damaged or missing index is rebuilt from the pictures,
// which carry their records as text; a piece whose picture is gone is left out.
// At most kMaxPieces are kept: the oldest leave, and the album tells the player
// so the first time. Main thread only.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "state/AlbumPiece.h"

// The piece a workshop has just finished, waiting to be handed over.
struct StagedPiece {
    int kind = 0;
    std::vector<std::pair<std::string, int>> choices;
    int decorations = 0;
    eng::Image picture;
    bool photo = false;  // the player saved a photo of it
};

class Album {
public:
    static constexpr size_t kMaxPieces = 500;

    static Album* getInstance();

    // Oldest first.
    const std::vector<AlbumPiece>& pieces();
    size_t count() { return pieces().size(); }
    // Null for an id the album does not hold.
    const AlbumPiece* find(int id);
    // The piece's picture file.
    std::string picturePath(int id);

    // The workshop's save hands the finished piece here; delivery keeps it.
    // A photo saved before (the photo moment comes just before the save) goes with it.
    void stage(StagedPiece piece);
    bool hasStaged() const { return !staged_.picture.empty(); }
    // The player saved a photo of the piece on its way. Only that she did is kept:
    // the picture's file name stays out of the album, whose pictures may be sent.
    // It belongs to the staged piece, or, before there is one, to the next one staged.
    void notePhoto();
    // Adds the staged piece with who got it and in which box; false when nothing was staged or it could not be kept.
    bool keepStaged(int customer, const std::array<int, 3>& box);

    // Adds a piece (its id and, when empty, its date are filled in); false when nothing could be written.
    bool add(AlbumPiece piece, const eng::Image& picture);
    // Forgets a piece and its picture.
    bool remove(int id);

    // True once after a piece could not be written (a full disk); the album's screen says so then.
    bool takeKeepFailure();
    // True once, the first time the oldest piece had to leave; the album's screen says so then.
    bool takeFullNotice();
    bool hasFullNotice();

    // Where the album lives: the data folder's "album" ("" when there is no data folder).
    std::string folder() const;
    // Drops what is in memory (the staged piece too); the next access reads the folder again.
    void reload();
    // Today as YYYY-MM-DD, or what a test set.
    static void setToday(std::string date) { today() = std::move(date); }

private:
    Album() = default;
    void load();
    bool writeIndex();
    static std::string& today();

    std::vector<AlbumPiece> pieces_;
    int next_ = 1;
    bool fullTold_ = false;
    bool fullNotice_ = false;
    bool loaded_ = false;
    std::string loadedFrom_;
    bool writeFailureReported_ = false;
    bool keepFailed_ = false;
    StagedPiece staged_;
    bool photo_ = false;
};
