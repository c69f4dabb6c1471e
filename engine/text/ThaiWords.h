#pragma once
// Thai writes no spaces between words; lines may only break where a word ends.

#include <string>
#include <vector>

namespace eng {

// result[i] is true when a word starts at text[i] inside a run of Thai letters
// (from libthai's dictionary). Without the dictionary every entry is false and
// one log line says so.
std::vector<bool> thaiWordStarts(const std::u32string& text);
// Letters, vowels and marks of the Thai block.
inline bool isThaiCharacter(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

}  // namespace eng
