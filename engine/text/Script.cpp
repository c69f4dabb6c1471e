/*
 * Classifies code points by binary search in two constant tables, one for scripts and one for
 * combining marks. scriptOf() asks the mark table first, then the script table; a character in
 * neither is Common. Layout uses the answers to choose fonts, split text into runs and find line
 * breaks. Both tables must stay sorted and free of overlaps, because findRange() examines a single
 * candidate.
 */
#include "engine/text/Script.h"

#include <algorithm>
#include <iterator>

namespace eng {

namespace {

// Both ends belong to the range; a single character has first equal to last.
struct Range {
    char32_t first, last;
};

struct ScriptRange {
    char32_t first, last;
    Script script;
};

// Sorted by first code point; gaps are Common.
// clang-format off
constexpr ScriptRange kScripts[] = {
    {0x0041, 0x005A, Script::Latin},    {0x0061, 0x007A, Script::Latin},    {0x00AA, 0x00AA, Script::Latin},
    {0x00BA, 0x00BA, Script::Latin},    {0x00C0, 0x00D6, Script::Latin},    {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x02AF, Script::Latin},    {0x0370, 0x03FF, Script::Greek},    {0x0400, 0x052F, Script::Cyrillic},
    {0x0600, 0x06FF, Script::Arabic},   {0x0750, 0x077F, Script::Arabic},   {0x08A0, 0x08FF, Script::Arabic},
    {0x0E00, 0x0E7F, Script::Thai},     {0x1100, 0x11FF, Script::Hangul},   {0x1E00, 0x1EFF, Script::Latin},
    {0x1F00, 0x1FFF, Script::Greek},    {0x2E80, 0x2FDF, Script::Han},      {0x3000, 0x303F, Script::Han},
    {0x3040, 0x30FF, Script::Kana},     {0x3100, 0x312F, Script::Han},      {0x3130, 0x318F, Script::Hangul},
    {0x3190, 0x31EF, Script::Han},      {0x31F0, 0x31FF, Script::Kana},     {0x3200, 0x33FF, Script::Han},
    {0x3400, 0x4DBF, Script::Han},      {0x4E00, 0x9FFF, Script::Han},      {0xA960, 0xA97F, Script::Hangul},
    {0xAC00, 0xD7FF, Script::Hangul},   {0xF900, 0xFAFF, Script::Han},      {0xFB50, 0xFDFF, Script::Arabic},
    {0xFE30, 0xFE4F, Script::Han},      {0xFE70, 0xFEFE, Script::Arabic},   {0xFF01, 0xFF60, Script::Han},
    {0xFF61, 0xFF9F, Script::Kana},     {0xFFA0, 0xFFDC, Script::Hangul},   {0xFFE0, 0xFFE6, Script::Han},
    {0x20000, 0x3FFFF, Script::Han},
};
// clang-format on

// clang-format off
constexpr Range kMarks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC},
    {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF},
    {0x302A, 0x302F}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};
// clang-format on

template <typename T, size_t N>
const T* findRange(const T (&table)[N], char32_t c) {
    // Finds the first range that starts after `c`; only the one before it can hold `c`. For 0x00D7
    // that is 0x00C0 to 0x00D6, which ends too early, so the answer is null.
    auto it =
        std::upper_bound(std::begin(table), std::end(table), c, [](char32_t v, const T& r) { return v < r.first; });
    if (it == std::begin(table)) return nullptr;
    --it;
    return c <= it->last ? &*it : nullptr;
}

}  // namespace

Script scriptOf(char32_t c) {
    // Marks also lie inside script ranges: 0x064B would otherwise answer Arabic.
    if (isCombiningMark(c)) return Script::Common;
    const ScriptRange* r = findRange(kScripts, c);
    return r ? r->script : Script::Common;
}

const char* scriptTag(Script s) {
    // Indexed by the enum's value, so the order must follow Script and a new script needs its tag
    // at the same place.
    static constexpr const char* kTags[] = {"Zyyy", "Latn", "Grek", "Cyrl", "Arab", "Thai", "Hani", "Kana", "Hang"};
    return kTags[static_cast<int>(s)];
}

bool breaksBetweenCharacters(Script s) { return s == Script::Han || s == Script::Kana || s == Script::Thai; }

bool isCombiningMark(char32_t c) { return findRange(kMarks, c) != nullptr; }

// Layout also trims these characters from line ends, so adding one changes measured widths.
bool isBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x200B; }

}  // namespace eng
