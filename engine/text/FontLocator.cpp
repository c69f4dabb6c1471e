/*
 * Remembers what queryFace() answered for a pattern and sample, and keeps the game's own font
 * choices in a second table that locateFace() does not read; FontSet asks faceOverride() first.
 */
#include "engine/text/FontLocator.h"

#include <map>

#include "engine/text/FaceQuery.h"
#include "engine/text/LanguageFaces.h"

namespace eng {

namespace {

std::map<std::string, std::optional<FontFace>>& answers() {
    static std::map<std::string, std::optional<FontFace>> cache;
    return cache;
}

std::map<std::string, FontFace>& overrides() {
    static std::map<std::string, FontFace> table;
    return table;
}

}  // namespace

std::optional<FontFace> locateFace(const std::string& pattern, char32_t sample) {
    auto& cache = answers();
    std::string key = pattern + "#" + std::to_string(static_cast<unsigned long>(sample));
    auto it = cache.find(key);
    // An empty answer is stored too, so a pattern without a font is searched for once.
    if (it == cache.end()) it = cache.emplace(key, queryFace(pattern, sample)).first;
    return it->second;
}

void setFaceOverride(const std::string& languageTag, const FontFace& face) {
    // Choices are filed under the table's tag: "zh_TW" lands on "zh-cn", an unlisted tag on "en".
    std::string tag = languageFace(languageTag).tag;
    if (face.file.empty())
        overrides().erase(tag);
    else
        overrides()[tag] = face;
}

std::optional<FontFace> faceOverride(const std::string& languageTag) {
    auto it = overrides().find(languageFace(languageTag).tag);
    if (it == overrides().end()) return std::nullopt;
    return it->second;
}

}  // namespace eng
