#include "engine/text/LineBreak.h"

#include <algorithm>
#include <iterator>

#include "engine/text/Script.h"
#include "engine/text/ThaiWords.h"

namespace eng {

namespace {

// Closing punctuation, small kana and Thai following vowels never start a line.
// clang-format off
constexpr char32_t kNoLineStart[] = {
    U'!', U')', U',', U'.', U':', U';', U'?', U']', U'}', U'%', 0x00BB, 0x0E30, 0x0E32, 0x0E33, 0x0E45,
    0x0E46, 0x2019, 0x201D, 0x2026, 0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017,
    0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x309D, 0x309E, 0x30A1,
    0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC,
    0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D,
};
// clang-format on
// Opening punctuation and Thai vowels written before their consonant never end a line.
// clang-format off
constexpr char32_t kNoLineEnd[] = {
    U'(', U'[', U'{', 0x00AB, 0x0E40, 0x0E41, 0x0E42, 0x0E43, 0x0E44, 0x2018, 0x201C,
    0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016, 0xFF08, 0xFF3B, 0xFF5B,
};
// clang-format on

template <size_t N>
bool inSet(const char32_t (&set)[N], char32_t c) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// A mark or a joined character stays with what comes before it; a Thai vowel
// written before its consonant stays with what follows it.
bool isClusterStart(char32_t prev, char32_t cur) {
    bool thaiLeadingVowel = prev >= 0x0E40 && prev <= 0x0E44;
    return !isCombiningMark(cur) && prev != 0x200D && !thaiLeadingVowel;
}

}  // namespace

std::vector<bool> clusterStarts(const std::u32string& text) {
    std::vector<bool> out(text.size(), false);
    for (size_t i = 1; i < text.size(); ++i) out[i] = isClusterStart(text[i - 1], text[i]);
    return out;
}

std::vector<bool> lineBreakOpportunities(const std::u32string& text) {
    std::vector<bool> out(text.size(), false);
    std::vector<bool> thaiWords = thaiWordStarts(text);
    for (size_t i = 1; i < text.size(); ++i) {
        char32_t prev = text[i - 1], cur = text[i];
        // Spaces hang at the end of the line they follow.
        if (!isClusterStart(prev, cur) || isBreakingSpace(cur) || inSet(kNoLineEnd, prev)) continue;
        if (isBreakingSpace(prev)) {
            out[i] = true;
            continue;
        }
        // Inside Thai (vowels and marks included) only word ends may break.
        if (isThaiCharacter(prev) && isThaiCharacter(cur)) {
            out[i] = thaiWords[i] && !inSet(kNoLineStart, cur);
            continue;
        }
        bool dense = breaksBetweenCharacters(scriptOf(prev)) || breaksBetweenCharacters(scriptOf(cur));
        out[i] = dense && !inSet(kNoLineStart, cur);
    }
    return out;
}

}  // namespace eng
