#pragma once
// Draws the finished piece for the album, larger than the game shows it on a
// small window, so its picture stays sharp in the album's big view on a
// tablet, and hands it to the album with the workshop's choices until
// delivery keeps it.

#include "engine/render/Image.h"

namespace eng {
class Node;
}

namespace workshop {

// The piece and everything shown on it, with a small transparent rim, its longest side kAlbumLongestSide.
eng::Image drawPieceForAlbum(eng::Node* piece);
// `view` is the workshop (its choices and decorations go with the picture).
void stagePieceForAlbum(eng::Node* view, eng::Node* piece);

inline constexpr int kAlbumLongestSide = 900;

}  // namespace workshop
