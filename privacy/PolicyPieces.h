#pragma once
// The policy text cut into pieces small enough for one label each: a label's
// picture has a largest side, so one label for a long policy would cut it off.

#include <string>
#include <vector>

// Pieces of at most `maxBytes` bytes, cut after a line break where there is
// one in reach, else after a space, else before a UTF-8 character; joined
// again they give `text`. An empty text gives one empty piece.
std::vector<std::string> cutIntoPieces(const std::string& text, size_t maxBytes);
