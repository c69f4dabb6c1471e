#pragma once
// Keeps the finished piece for packaging: draws it, where it stands on the
// screen, into a fresh window-sized picture that the game-state record holds
// (SaveFace), releasing the one held before. The picture's sprite is anchored
// at the piece's place on the screen (a fraction of the window) and the
// picture's content size is the piece's displayed size, so the gift box can
// lay it over its placeholder at the placeholder's size.

namespace eng {
class Node;
}

namespace workshop {

// `holder` keeps the picture off-screen for as long as it lives; the record's
// reference outlives it. Without a piece the record ends up holding no picture.
void savePieceForPackaging(eng::Node* holder, eng::Node* piece);

}  // namespace workshop
