#pragma once
// Which writing system a character belongs to: it picks the font that has the
// glyph, the shaping rules and whether lines may break between characters.

namespace eng {

enum class Script { Common, Latin, Greek, Cyrillic, Arabic, Thai, Han, Kana, Hangul };

// Common covers digits, spaces and punctuation shared by all scripts; combining
// marks answer Common too and take the script of the letter they sit on.
Script scriptOf(char32_t c);
// The four-letter ISO 15924 tag the shaper wants ("Latn", "Arab", ...).
const char* scriptTag(Script s);
// Scripts written without spaces between words, so a line may break between characters.
bool breaksBetweenCharacters(Script s);

// A mark that belongs to the character before it (accents, Arabic vowel signs,
// Thai vowels and tone marks above or below, joiners).
bool isCombiningMark(char32_t c);
bool isBreakingSpace(char32_t c);

}  // namespace eng
