#pragma once
// Finds font files through fontconfig, or takes the file a caller named.

#include <optional>
#include <string>

namespace eng {

struct FontFace {
    std::string file;
    int index = 0;  // face inside a collection (.ttc)
    bool operator==(const FontFace&) const = default;
};

// The best face for a fontconfig pattern that has `sample`; when no installed
// face has it, the plain match (Latin text still shows) after one log line.
// Nothing at all: one log line, no face. Answers are remembered.
std::optional<FontFace> locateFace(const std::string& pattern, char32_t sample);

// A font file chosen by the game for a language instead of asking fontconfig
// (an empty file removes the choice).
void setFaceOverride(const std::string& languageTag, const FontFace& face);
std::optional<FontFace> faceOverride(const std::string& languageTag);

}  // namespace eng
