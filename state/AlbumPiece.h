#pragma once
// One finished piece of jewellery as the album keeps it: what was made, for
// whom, with which choices and in which box, and when. Its picture lives in a
// file of its own (state/Album.h) that carries this record too, as text.

#include <array>
#include <string>
#include <utility>
#include <vector>

struct AlbumPiece {
    int id = 0;        // the number of its picture file; grows with every piece, never reused
    int kind = 0;      // 1 necklace, 2 earrings, 3 bracelet, 4 ring, 5 brooch
    int customer = 0;  // 1..5, who ordered it
    // What the pickers chose (field, option tag), by field name.
    std::vector<std::pair<std::string, int>> choices;
    int decorations = 0;  // decorations put on it
    std::array<int, 3> box{};  // the gift box, its pattern, its bow
    std::string date;          // the day it was handed over, YYYY-MM-DD
    bool photo = false;        // the player saved its photo

    bool operator==(const AlbumPiece&) const = default;
};

// One line of JSON, the form of the index's entries and of a picture's text.
std::string albumPieceToJson(const AlbumPiece& piece);
// False (and `piece` untouched) for text that is no such record.
bool albumPieceFromJson(const std::string& text, AlbumPiece& piece);
