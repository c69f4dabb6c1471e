#pragma once
// Delivery hands the piece over: the album keeps it, with who got it and in which box.

// Keeps the piece the workshop staged; nothing when none is waiting.
void keepDeliveredPiece();

// The album's pieces newest first, as the book and the shop's showcase show them.
#include <vector>

#include "state/AlbumPiece.h"

std::vector<AlbumPiece> albumNewestFirst();
