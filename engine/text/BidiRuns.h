#pragma once
// Bidirectional text: Arabic reads right to left, but numbers and Latin words
// inside it still read left to right. The text is split into runs of one
// direction, the runs are put in screen order, and each run is shaped on its own.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct BidiParagraph {
    std::vector<uint8_t> levels;  // per character: even = left to right, odd = right to left
    bool rtl = false;             // the paragraph's own direction
};

// Levels of one paragraph (no line breaks inside). The first strong character
// decides the direction; `rtlIfNeutral` decides it for text of digits and signs only.
BidiParagraph resolveBidi(const std::u32string& paragraph, bool rtlIfNeutral);

struct LevelRun {
    size_t begin = 0, end = 0;  // character range, in reading order
    uint8_t level = 0;
    bool rtl() const { return (level & 1) != 0; }
};

// The characters [begin, end) of one line cut into runs of one level, listed
// from the left of the screen to the right.
std::vector<LevelRun> visualRuns(const std::vector<uint8_t>& levels, size_t begin, size_t end);

struct DirectionRun {
    std::string text;  // in reading order; the shaper lays it out in `rtl` direction
    bool rtl = false;
    bool operator==(const DirectionRun&) const = default;
};

// One line of UTF-8 as direction runs, left to right on screen.
std::vector<DirectionRun> splitDirectionRuns(const std::string& utf8, bool rtlIfNeutral = false);

}  // namespace eng
