// Pure text rules: UTF-8 decoding, direction runs, line-break opportunities.
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/BidiRuns.h"
#include "engine/text/LineBreak.h"
#include "engine/text/Utf8.h"

using namespace eng;

// Decoding gives one U+FFFD for each byte it can't use, not one per broken sequence: the three
// surrogate bytes ED A0 80 give three and the cut-short E4 B8 gives two. Good characters around a
// bad byte survive.
TEST(TextUtf8, BrokenBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // clang-format off
    const Case cases[] = {
        {"a\xC3\xA9z", U"a\u00E9z"},
        {"\xE4\xB8\xAD", U"\u4E2D"},
        {"\xF0\x9F\x92\x8E", U"\U0001F48E"},
        {"a\xFFz", U"a\uFFFDz"},           // byte that never starts a character
        {"\xC0\xAF", U"\uFFFD\uFFFD"},     // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xE4\xB8", U"\uFFFD\uFFFD"},     // cut short
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.bytes;
        // A replacement character encodes to its own bytes, EF BF BD, so broken input can't come
        // back as it was. The way back is checked for sound text alone.
        if (c.expected.find(U'\uFFFD') == std::u32string::npos) {
            EXPECT_EQ(encodeUtf8(c.expected), c.bytes);
        }
    }
}

// Runs are listed from left to right as drawn, while the text inside a run keeps its reading
// order. In the year case the first word therefore comes last, with its trailing space.
// rtlIfNeutral is false there, so the letters themselves turn the line right to left.
TEST(TextBidi, RunsComeInScreenOrderAndNumbersStayLeftToRight) {
    struct Case {
        const char* name;
        std::string text;
        bool rtlIfNeutral;
        std::vector<DirectionRun> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"latin", "Hello world", false, {{"Hello world", false}}},
        {"arabic with a year", "عام 2024 سعيد", false, {{" سعيد", true}, {"2024", false}, {"عام ", true}}},
        {"arabic with a latin name", "في Trinketta", false, {{"Trinketta", false}, {"في ", true}}},
        {"latin with an arabic word", "Hello عالم", false, {{"Hello ", false}, {"عالم", true}}},
        {"digits alone in an arabic label", "2024", true, {{"2024", false}}},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(splitDirectionRuns(c.text, c.rtlIfNeutral), c.expected) << c.name;
}

TEST(TextBidi, NestedLevelsReverseInsideOut) {
    // LTR text holding an RTL stretch that itself holds an LTR number.
    const std::vector<uint8_t> levels = {0, 1, 1, 2, 2, 1, 0};
    std::vector<std::pair<size_t, size_t>> order;
    // The level 2 stretch is a single run, so turning it moves no run. Turning everything from
    // level 1 up then makes 1-3, 3-5, 5-6 into 5-6, 3-5, 1-3. Ends are exclusive.
    for (const LevelRun& r : visualRuns(levels, 0, levels.size())) order.push_back({r.begin, r.end});
    const std::vector<std::pair<size_t, size_t>> expected = {{0, 1}, {5, 6}, {3, 5}, {1, 3}, {6, 7}};
    EXPECT_EQ(order, expected);
}

TEST(TextLineBreak, OpportunitiesFollowTheScript) {
    struct Case {
        const char* name;
        std::u32string text;
        std::vector<size_t> breaks;  // indices where a new line may start
    };
    // clang-format off
    const Case cases[] = {
        {"after spaces only", U"ab  cd ef", {4, 7}},
        {"between han characters", U"中文字", {1, 2}},
        {"not before a closing mark", U"中文。字", {1, 3}},
        {"latin then han", U"Hi中文", {2, 3}},
        {"thai breaks between words, not letters", U"\u0E22\u0E34\u0E19\u0E14\u0E35\u0E15\u0E49\u0E2D\u0E19\u0E23\u0E31\u0E1A", {5}},
        {"thai leading vowel starts the next word", U"\u0E40\u0E01\u0E21\u0E40\u0E25\u0E48\u0E19", {3}},
        {"combining accent stays", U"e\u0301 x", {3}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Flag i says whether a line may start at character i, counted in code points rather than
        // bytes. The start of the text is no opportunity, so index 0 is in none of the lists.
        std::vector<bool> got = lineBreakOpportunities(c.text);
        std::vector<size_t> at;
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i]) at.push_back(i);
        EXPECT_EQ(at, c.breaks) << c.name;
    }
}
