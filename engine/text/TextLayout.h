#pragma once
// Lines of text ready to draw: each line is a row of pieces in screen order,
// each piece one font, one script and one direction.

#include <string>
#include <vector>

#include "engine/text/FontSet.h"
#include "engine/text/Script.h"

namespace eng {

struct TextPiece {
    int font = 0;  // index in the FontSet
    Script script = Script::Latin;
    bool rtl = false;
    std::string utf8;  // in reading order
    int x = 0;         // from the line's left edge
    int width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int lineHeight = 0;
    int ascent = 0;  // from a line's top to its baseline
    int width = 0;   // widest line
    int height() const { return lineHeight * static_cast<int>(lines.size()); }
};

// Breaks `utf8` into lines no wider than `wrapWidth` (0: only at '\n').
TextBlock layoutText(const std::string& utf8, FontSet& fonts, int wrapWidth);

}  // namespace eng
