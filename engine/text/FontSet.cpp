#include "engine/text/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace eng {

namespace {
// The game's chosen file first, then the installed face fontconfig names.
std::vector<FontFace> candidateFaces(const LanguageFace& lang) {
    std::vector<FontFace> faces;
    if (auto chosen = faceOverride(lang.tag)) faces.push_back(*chosen);
    if (auto found = locateFace(lang.pattern, lang.sample))
        if (std::find(faces.begin(), faces.end(), *found) == faces.end()) faces.push_back(*found);
    return faces;
}
}  // namespace

FontSet::FontSet(const std::string& languageTag, int pixelSize)
    : language_(&languageFace(languageTag)), size_(std::max(1, pixelSize)) {
    faceFor(*language_);
}

int FontSet::faceFor(const LanguageFace& lang) {
    for (const auto& [known, index] : resolved_)
        if (known == &lang) return index;
    int index = -1;
    for (const FontFace& face : candidateFaces(lang)) {
        auto same = std::find(faces_.begin(), faces_.end(), face);
        if (same != faces_.end()) {
            index = static_cast<int>(same - faces_.begin());
            break;
        }
        TTF_Font* f = openFont(face, size_);
        // A file that cannot be read (logged once) gives way to the next face.
        if (!f || !faceDraws(face, f, lang.sample)) continue;
        faces_.push_back(face);
        fonts_.push_back(f);
        index = static_cast<int>(fonts_.size()) - 1;
        break;
    }
    // With no face of its own at all, a language still writes in the English one.
    if (index < 0 && &lang == language_ && &lang != &languageFace("en")) index = faceFor(languageFace("en"));
    resolved_.emplace_back(&lang, index);
    return index;
}

bool FontSet::provides(int i, char32_t c) const {
    return i >= 0 && i < static_cast<int>(fonts_.size()) && TTF_GlyphIsProvided32(fonts_[i], c) != 0;
}

int FontSet::pick(char32_t c, Script script, int previous) {
    if (empty()) return -1;
    if (script == Script::Common && provides(previous, c)) return previous;
    if (provides(0, c)) return 0;
    if (const LanguageFace* own = faceForScript(script)) {
        int i = faceFor(*own);
        if (provides(i, c)) return i;
    }
    int latin = faceFor(languageFace("en"));
    if (provides(latin, c)) return latin;
    // Nobody has it: the missing-glyph box of the neighbouring face.
    return previous >= 0 ? previous : 0;
}

TTF_Font* FontSet::prepared(int i, Script script, bool rtl, int outline) const {
    TTF_Font* f = outline > 0 ? openFont(faces_[static_cast<size_t>(i)], size_, outline) : font(i);
    if (!f) return nullptr;
    // Cached fonts are shared, so direction and script left by the last use are overwritten here.
    TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, scriptTag(script));
    return f;
}

}  // namespace eng
