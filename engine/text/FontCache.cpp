/*
 * Opens SDL_ttf fonts on demand and keeps them in one process-wide cache, starting the library at
 * the first request. The cache owns the fonts: callers get a bare pointer that is valid until
 * closeAllFonts and must not close it themselves.
 */
#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <tuple>

#include "engine/base/Log.h"

namespace eng {

namespace {

using FontKey = std::tuple<std::string, int, int, int>;

class FontCache {
public:
    ~FontCache() { closeAll(); }

    TTF_Font* open(const FontFace& face, int size, int outline) {
        if (!ensureStarted()) return nullptr;
        // Size and outline are part of the key because both are state of the TTF_Font; sharing one
        // font would change text drawn with other settings.
        FontKey key{face.file, face.index, size, outline};
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
        if (!font) {
            // insert reports whether the pair is new, so a bad face is logged once for all sizes,
            // though each request tries to open it again.
            if (failed_.insert({face.file, face.index}).second)
                log("text: cannot open font %s (face %d): %s", face.file.c_str(), face.index, TTF_GetError());
            return nullptr;
        }
        if (outline > 0) TTF_SetFontOutline(font, outline);
        fonts_.emplace(key, font);
        return font;
    }

    void closeAll() {
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
        // Forgetting the failures lets a face that still cannot be opened be logged again.
        failed_.clear();
    }

private:
    bool ensureStarted() {
        if (TTF_WasInit()) return true;
        if (TTF_Init() == 0) return true;
        if (!initFailureLogged_) log("text: cannot start the font library: %s", TTF_GetError());
        // Later calls still retry TTF_Init, but only the first failure is logged.
        initFailureLogged_ = true;
        return false;
    }

    std::map<FontKey, TTF_Font*> fonts_;
    std::set<std::pair<std::string, int>> failed_;
    bool initFailureLogged_ = false;
};

FontCache& cache() {
    static FontCache instance;
    return instance;
}

}  // namespace

TTF_Font* openFont(const FontFace& face, int pixelSize, int outline) { return cache().open(face, pixelSize, outline); }

void closeAllFonts() { cache().closeAll(); }

}  // namespace eng
