#pragma once
// A kept piece in the player's words: what it is, for whom, and the choices
// that made it, from the language tables (so in every language the game speaks).

#include <string>

#include "state/AlbumPiece.h"

std::string albumKindWord(int kind);
std::string albumCustomerName(int customer);
// "Made for Lily".
std::string albumCustomerLine(const AlbumPiece& piece);
// One line per choice ("Stone: 2"), then the decorations and the gift box.
std::string albumChoiceLines(const AlbumPiece& piece);
