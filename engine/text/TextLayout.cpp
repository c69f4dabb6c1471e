/*
 * Turns UTF-8 text into lines of measured pieces in screen order. The text is decoded, cleaned and
 * split at newlines; each paragraph is then grouped into items of one font, script and level,
 * broken into ranges by width, and built into lines. One width cache serves all paragraphs of a
 * call. The line metrics come last, because they depend on which fonts the finished pieces use.
 */
#include "engine/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/text/BidiRuns.h"
#include "engine/text/LineBreak.h"
#include "engine/text/Utf8.h"

namespace eng {

namespace {

using Range = std::pair<size_t, size_t>;

// A stretch of one paragraph drawn with one font, script and level.
struct Item {
    // Half-open range of indices into the paragraph, not into the whole text.
    size_t begin, end;
    int font;
    Script script;
    // An odd level reads right to left.
    uint8_t level;
};

// Tabs and other control characters draw as spaces; carriage returns vanish.
std::u32string cleanText(const std::u32string& raw) {
    std::u32string out;
    out.reserve(raw.size());
    for (char32_t c : raw) {
        if (c == U'\r') continue;
        out.push_back(c < 0x20 && c != U'\n' ? U' ' : c);
    }
    return out;
}

// Neutral characters take the script of the letters around them, so "2024"
// inside Arabic is shaped with the Arabic text.
std::vector<Script> shapingScripts(const std::u32string& text, Script fallback) {
    std::vector<Script> out(text.size(), Script::Common);
    // The forward pass gives neutrals the script of the last letter before them; the backward pass
    // fills those ahead of the first letter. In "12 ab" the digits become Latin on the way back,
    // and text without letters takes the fallback.
    Script last = Script::Common;
    for (size_t i = 0; i < text.size(); ++i) {
        Script s = scriptOf(text[i]);
        if (s != Script::Common) last = s;
        out[i] = last;
    }
    Script next = fallback;
    for (size_t i = text.size(); i-- > 0;) {
        if (scriptOf(text[i]) != Script::Common) next = scriptOf(text[i]);
        if (out[i] == Script::Common) out[i] = next;
    }
    return out;
}

// Holds references to the text, the fonts and the cache, so all three must outlive it.
class ParagraphLayout {
public:
    ParagraphLayout(const std::u32string& text, FontSet& fonts, std::unordered_map<std::string, int>& widths)
        : text_(text), fonts_(fonts), widths_(widths) {
        BidiParagraph bidi = resolveBidi(text, fonts.language().rtl);
        levels_ = std::move(bidi.levels);
        std::vector<Script> scripts = shapingScripts(text, fonts.language().script);
        int previous = -1;
        for (size_t i = 0; i < text.size(); ++i) {
            int font = fonts.pick(text[i], scriptOf(text[i]), previous);
            previous = font;
            if (!items_.empty() && items_.back().font == font && items_.back().script == scripts[i] &&
                items_.back().level == levels_[i])
                items_.back().end = i + 1;
            else
                items_.push_back({i, i + 1, font, scripts[i], levels_[i]});
        }
    }

    // A line is measured whole, as it will be drawn: the sum of its words'
    // rounded widths can come out a pixel or two short of the shaped line.
    std::vector<Range> breakLines(int wrapWidth) {
        size_t n = text_.size();
        // An empty paragraph still yields one empty range, which keeps blank lines in the block.
        if (wrapWidth <= 0 || n == 0) return {{0, n}};
        std::vector<bool> opportunities = lineBreakOpportunities(text_);
        std::vector<Range> lines;
        size_t lineStart = 0;
        for (size_t s = 0; s < n;) {
            size_t e = s + 1;
            while (e < n && !opportunities[e]) ++e;
            // Trailing spaces are left out of the measurement, so they cannot push a word to the
            // next line.
            size_t wordEnd = trimEnd(s, e);
            // With 10 px characters and a wrap of 50, "aa bb cc" keeps "aa bb" (exactly 50) and
            // breaks before "cc", where the line would reach 80.
            if (s > lineStart && width(lineStart, wordEnd) > wrapWidth) {
                lines.push_back({lineStart, s});
                lineStart = s;
            }
            // Checked after the break above, so a long word is cut only from the start of a line.
            // The call moves lineStart, and the next word may join the last part.
            if (s == lineStart && width(s, wordEnd) > wrapWidth) cutLongWord(s, e, wrapWidth, lines, lineStart);
            s = e;
        }
        lines.push_back({lineStart, n});
        return lines;
    }

    TextLine buildLine(Range r, bool trimStart) {
        size_t begin = r.first, end = trimEnd(r.first, r.second);
        while (trimStart && begin < end && isBreakingSpace(text_[begin])) ++begin;
        TextLine line;
        for (const LevelRun& run : visualRuns(levels_, begin, end)) {
            std::vector<TextPiece> pieces;
            for (const Item& item : items_) {
                // Keeps the part of the item inside this run: item [0, 10) and run [6, 12) give
                // [6, 10).
                size_t a = std::max(item.begin, run.begin), b = std::min(item.end, run.end);
                if (a >= b) continue;
                TextPiece p;
                p.font = item.font;
                p.script = item.script;
                p.rtl = run.rtl();
                p.utf8 = encodeUtf8(text_, a, b);
                p.width = measure(p.font, p.script, p.rtl, p.utf8);
                pieces.push_back(std::move(p));
            }
            // Pieces were collected in reading order, but x grows from the left. For widths 30 and
            // 20 read right to left, the second piece gets x 0 and the first x 20.
            if (run.rtl()) std::reverse(pieces.begin(), pieces.end());
            for (auto& p : pieces) {
                p.x = line.width;
                line.width += p.width;
                line.pieces.push_back(std::move(p));
            }
        }
        return line;
    }

private:
    size_t trimEnd(size_t begin, size_t end) const {
        while (end > begin && isBreakingSpace(text_[end - 1])) --end;
        return end;
    }

    // A word wider than the line: cut it between clusters, as many as fit per line.
    void cutLongWord(size_t s, size_t e, int wrapWidth, std::vector<Range>& lines, size_t& lineStart) {
        if (clusterStarts_.empty()) clusterStarts_ = clusterStarts(text_);
        const std::vector<bool>& starts = clusterStarts_;
        size_t wordEnd = trimEnd(s, e);
        for (size_t c0 = s; c0 < wordEnd;) {
            size_t c1 = c0 + 1;
            while (c1 < wordEnd && !starts[c1]) ++c1;
            // The first test leaves at least one cluster on a line, even one wider than the wrap.
            // With 10 px clusters and a wrap of 35, eight clusters give lines of three and three;
            // the last two stay open for breakLines.
            if (c0 > lineStart && width(lineStart, c1) > wrapWidth) {
                lines.push_back({lineStart, c0});
                lineStart = c0;
            }
            c0 = c1;
        }
    }

    // Width of characters [begin, end) shaped item by item.
    int width(size_t begin, size_t end) {
        int total = 0;
        for (const Item& item : items_) {
            size_t a = std::max(item.begin, begin), b = std::min(item.end, end);
            if (a < b) total += measure(item.font, item.script, (item.level & 1) != 0, encodeUtf8(text_, a, b));
        }
        return total;
    }

    int measure(int font, Script script, bool rtl, const std::string& utf8) {
        // The size is not in the key because the cache lives for one layoutText call with one
        // FontSet. Latin "Hi" in font 0 gives "0Latn>Hi".
        std::string key = std::to_string(font) + scriptTag(script) + (rtl ? "<" : ">") + utf8;
        auto it = widths_.find(key);
        if (it != widths_.end()) return it->second;
        int w = 0, h = 0;
        TTF_Font* f = fonts_.prepared(font, script, rtl);
        // Text that cannot be measured counts as zero wide, and that result is cached as well.
        if (!f || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) w = 0;
        widths_.emplace(std::move(key), w);
        return w;
    }

    const std::u32string& text_;
    FontSet& fonts_;
    std::unordered_map<std::string, int>& widths_;
    std::vector<uint8_t> levels_;
    std::vector<Item> items_;
    std::vector<bool> clusterStarts_;  // made when a word first needs cutting
};

// One line height serves the whole block, so a tall fallback face in one line spaces out the
// others too.
void setLineMetrics(TextBlock& block, const FontSet& fonts) {
    std::vector<int> used;
    for (const auto& line : block.lines)
        for (const auto& p : line.pieces)
            if (std::find(used.begin(), used.end(), p.font) == used.end()) used.push_back(p.font);
    if (used.empty()) used.push_back(0);  // blank lines keep the language's own line height
    int descent = 0;
    for (int i : used) {
        TTF_Font* f = fonts.font(i);
        block.ascent = std::max(block.ascent, TTF_FontAscent(f));
        // SDL_ttf gives the descent as a negative number below the baseline, hence the sign
        // change.
        descent = std::max(descent, -TTF_FontDescent(f));
        block.lineHeight = std::max(block.lineHeight, TTF_FontLineSkip(f));
    }
    // Covers faces whose line skip is less than their letters need: ascent 18, descent 6 and skip
    // 22 give 24.
    block.lineHeight = std::max(block.lineHeight, block.ascent + descent);
}

}  // namespace

TextBlock layoutText(const std::string& utf8, FontSet& fonts, int wrapWidth) {
    TextBlock block;
    std::u32string text = cleanText(decodeUtf8(utf8));
    if (text.empty() || fonts.empty()) return block;
    std::unordered_map<std::string, int> widths;
    size_t start = 0;
    // Equality is allowed so that a trailing newline adds an empty last line: "a\n" gives two
    // lines.
    while (start <= text.size()) {
        // A failed find returns the largest size_t, which min turns into the end of the text.
        size_t stop = std::min(text.find(U'\n', start), text.size());
        std::u32string paragraph = text.substr(start, stop - start);
        ParagraphLayout layout(paragraph, fonts, widths);
        bool first = true;
        for (Range r : layout.breakLines(wrapWidth)) {
            // Later lines of a paragraph lose their leading spaces; the first keeps them as
            // indentation.
            block.lines.push_back(layout.buildLine(r, !first));
            block.width = std::max(block.width, block.lines.back().width);
            first = false;
        }
        start = stop + 1;
    }
    setLineMetrics(block, fonts);
    return block;
}

}  // namespace eng
