// Fonts in the browser: the faces packed with the game under "fonts/", one file per
// family of the language table ("Noto Sans Thai" bold is NotoSansThai-Bold.ttf, the
// CJK faces are OpenType: "Noto Sans CJK SC" bold is NotoSansCJKSC-Bold.otf).

#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/text/FaceQuery.h"

namespace eng {

namespace {
bool exists(const std::string& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0;
}
}  // namespace

std::optional<FontFace> queryFace(const std::string& pattern, char32_t) {
    std::string family = pattern.substr(0, pattern.find(':'));
    std::string stem = "/fonts/";
    for (char c : family)
        if (c != ' ') stem += c;
    stem += pattern.find("weight=bold") != std::string::npos ? "-Bold" : "-Regular";
    for (const char* suffix : {".ttf", ".otf"})
        if (exists(stem + suffix)) return FontFace{stem + suffix, 0};
    const std::string fallback = "/fonts/NotoSans-Bold.ttf";
    if (exists(fallback)) {
        log("text: no packed font for '%s'; using %s", pattern.c_str(), fallback.c_str());
        return FontFace{fallback, 0};
    }
    log("text: no font packed for '%s'; labels in it stay empty", pattern.c_str());
    return std::nullopt;
}

}  // namespace eng
