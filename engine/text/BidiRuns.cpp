/*
 * Splits text into runs of one direction and puts them in screen order. resolveBidi has fribidi
 * assign an embedding level to each character, visualRuns groups equal levels and reorders the
 * groups, and splitDirectionRuns chains both for a line of UTF-8. Only the order of runs changes;
 * the characters inside each run stay in reading order.
 */
#include "engine/text/BidiRuns.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/text/Utf8.h"

namespace eng {

BidiParagraph resolveBidi(const std::u32string& paragraph, bool rtlIfNeutral) {
    BidiParagraph out;
    out.rtl = rtlIfNeutral;
    // These defaults are the answer for empty text and for a fribidi failure, so levels matches
    // the paragraph in length on every return.
    out.levels.assign(paragraph.size(), rtlIfNeutral ? 1 : 0);
    if (paragraph.empty()) return out;

    const auto* chars = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    auto len = static_cast<FriBidiStrIndex>(paragraph.size());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> levels(paragraph.size());
    fribidi_get_bidi_types(chars, len, types.data());
    fribidi_get_bracket_types(chars, len, types.data(), brackets.data());
    // The weak base directions let a strong character in the text override the preference; fribidi
    // writes the resolved direction back into base.
    FriBidiParType base = rtlIfNeutral ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
    // 0 means fribidi gave up; the plain paragraph direction is the best guess then.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()) == 0) return out;
    out.rtl = FRIBIDI_IS_RTL(base);
    for (size_t i = 0; i < levels.size(); ++i) out.levels[i] = static_cast<uint8_t>(std::max<int>(levels[i], 0));
    return out;
}

std::vector<LevelRun> visualRuns(const std::vector<uint8_t>& levels, size_t begin, size_t end) {
    std::vector<LevelRun> runs;
    // An end past the levels is cut back, and a range that is then empty gives no runs.
    end = std::min(end, levels.size());
    for (size_t i = begin; i < end;) {
        size_t j = i + 1;
        while (j < end && levels[j] == levels[i]) ++j;
        runs.push_back({i, j, levels[i]});
        i = j;
    }
    if (runs.empty()) return runs;
    // From the highest level down to the lowest odd one, reverse every stretch
    // of runs at or above that level.
    uint8_t highest = 0, lowestOdd = 255;
    // With no right-to-left run lowestOdd stays 255, the loop below does nothing and reading order
    // stands.
    for (const auto& r : runs) {
        highest = std::max(highest, r.level);
        if (r.rtl()) lowestOdd = std::min(lowestOdd, r.level);
    }
    // Runs A, B, C, D at levels 0, 1, 2, 1: level 2 reverses C alone, level 1 then reverses B, C,
    // D, giving A, D, C, B on screen. Going downwards lets the outer reversal carry the inner
    // stretches along.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runs[j].level >= level) ++j;
            std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
            i = j;
        }
    }
    return runs;
}

std::vector<DirectionRun> splitDirectionRuns(const std::string& utf8, bool rtlIfNeutral) {
    std::u32string text = decodeUtf8(utf8);
    BidiParagraph para = resolveBidi(text, rtlIfNeutral);
    std::vector<DirectionRun> out;
    for (const LevelRun& r : visualRuns(para.levels, 0, text.size()))
        out.push_back({encodeUtf8(text, r.begin, r.end), r.rtl()});
    return out;
}

}  // namespace eng
