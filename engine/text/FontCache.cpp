/*
 * Opens SDL_ttf fonts on demand and keeps them in one shared cache, so asking again for the same
 * file, face, size and outline gives back the same pointer. The library is started by the first
 * open that finds it not running. A face can also be test-drawn, to catch files that open but
 * render blank. The cache owns the fonts: callers borrow the pointers, which closeAllFonts makes
 * invalid.
 */
#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "engine/base/Log.h"

namespace eng {

namespace {

using FontKey = std::tuple<std::string, int, int, int>;

// A letter the face says it has, drawn: a file cut off before its outlines
// opens and measures like a whole one, and draws blank.
bool hasInk(TTF_Font* font, char32_t sample) {
    if (!TTF_GlyphIsProvided32(font, sample)) return true;  // not ours to judge by this letter
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, sample, SDL_Color{255, 255, 255, 255});
    if (!glyph) return false;
    bool ink = false;
    SDL_LockSurface(glyph);
    for (int y = 0; y < glyph->h && !ink; ++y) {
        // The pitch is a row's length in bytes, padding included, so the row is found through a
        // byte pointer before it is read as the 32-bit pixels blended rendering gives.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyph->pixels) +
                                                            static_cast<ptrdiff_t>(y) * glyph->pitch);
        for (int x = 0; x < glyph->w && !ink; ++x) ink = (row[x] & glyph->format->Amask) != 0;
    }
    SDL_UnlockSurface(glyph);
    SDL_FreeSurface(glyph);
    return ink;
}

class FontCache {
public:
    ~FontCache() { closeAll(); }

    TTF_Font* open(const FontFace& face, int size, int outline) {
        if (!ensureStarted()) return nullptr;
        FontKey key{face.file, face.index, size, outline};
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
        if (!font) {
            // The insert reports true only for a new entry, so a bad file asked for at sizes 24
            // and 32 logs once, though opening is tried each time.
            if (failed_.insert({face.file, face.index}).second)
                log("text: cannot open font %s (face %d): %s", face.file.c_str(), face.index, TTF_GetError());
            return nullptr;
        }
        // The outline is a setting of the font object itself, hence its place in the key: outlines
        // 0 and 2 at one size need two fonts.
        if (outline > 0) TTF_SetFontOutline(font, outline);
        fonts_.emplace(key, font);
        return font;
    }

    bool draws(const FontFace& face, TTF_Font* font, char32_t sample) {
        std::pair<std::string, int> key{face.file, face.index};
        // Size and outline are not in this key, so one test drawing answers for the face at all of
        // them until closeAll.
        auto known = draws_.find(key);
        if (known != draws_.end()) return known->second;
        bool ok = hasInk(font, sample);
        if (!ok)
            log("text: font %s (face %d) draws nothing (a damaged or cut-off file?); another face is used",
                face.file.c_str(), face.index);
        draws_.emplace(key, ok);
        return ok;
    }

    void closeAll() {
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
        failed_.clear();
        draws_.clear();
    }

private:
    bool ensureStarted() {
        if (TTF_WasInit()) return true;
        // A failed start is tried again at the next open, but logged only once.
        if (TTF_Init() == 0) return true;
        if (!initFailureLogged_) log("text: cannot start the font library: %s", TTF_GetError());
        initFailureLogged_ = true;
        return false;
    }

    std::map<FontKey, TTF_Font*> fonts_;
    std::set<std::pair<std::string, int>> failed_;
    std::map<std::pair<std::string, int>, bool> draws_;
    bool initFailureLogged_ = false;
};

FontCache& cache() {
    static FontCache instance;
    return instance;
}

}  // namespace

TTF_Font* openFont(const FontFace& face, int pixelSize, int outline) { return cache().open(face, pixelSize, outline); }

bool faceDraws(const FontFace& face, TTF_Font* font, char32_t sample) { return cache().draws(face, font, sample); }

void closeAllFonts() { cache().closeAll(); }

}  // namespace eng
