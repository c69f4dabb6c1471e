#pragma once
// The faces one label draws with: its language's own face first, then faces
// for characters that face lacks (a Latin word in Arabic or Thai text, a
// Chinese name in English text).

#include <string>
#include <utility>
#include <vector>

#include "engine/text/FontCache.h"
#include "engine/text/LanguageFaces.h"

namespace eng {

class FontSet {
public:
    // Faces for `languageTag` at `pixelSize`; empty when the language's own face cannot be opened.
    FontSet(const std::string& languageTag, int pixelSize);
    bool empty() const { return fonts_.empty(); }
    const LanguageFace& language() const { return *language_; }
    int pixelSize() const { return size_; }

    // The face for `c`; a neutral character (script Common) stays in `previous` when it can.
    int pick(char32_t c, Script script, int previous);
    // Face `i` set up to shape text of `script` in the given direction; `outline` > 0 gives its stroked twin.
    TTF_Font* prepared(int i, Script script, bool rtl, int outline = 0) const;
    TTF_Font* font(int i) const { return fonts_[static_cast<size_t>(i)]; }

private:
    int faceFor(const LanguageFace& lang);
    bool provides(int i, char32_t c) const;

    const LanguageFace* language_;
    int size_;
    std::vector<FontFace> faces_;
    std::vector<TTF_Font*> fonts_;
    std::vector<std::pair<const LanguageFace*, int>> resolved_;  // language face -> index, -1 unusable
};

}  // namespace eng
