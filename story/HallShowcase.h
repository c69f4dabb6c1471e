#pragma once
// The glass case in the shop hall's counter shows the player's own work: the
// last three pieces of her album, the newest in the middle. Until she has
// made one, the case keeps the shop's stock.

namespace eng {
class Node;
}

inline constexpr int kShowcasePieces = 3;

// Fills the case of the counter sprite "guitai" of the hall's layout; nothing without a counter.
void fillShowcase(eng::Node* counter);
