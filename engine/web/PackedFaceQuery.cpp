// Fonts in the browser: the faces packed with the game under "fonts/", one file
// per family of the language table ("Noto Sans Thai" bold is NotoSansThai-Bold.ttf).

#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/text/FaceQuery.h"

namespace eng {

std::optional<FontFace> queryFace(const std::string& pattern, char32_t) {
    std::string family = pattern.substr(0, pattern.find(':'));
    std::string file = "/fonts/";
    for (char c : family)
        if (c != ' ') file += c;
    file += pattern.find("weight=bold") != std::string::npos ? "-Bold.ttf" : "-Regular.ttf";
    struct stat info {};
    if (stat(file.c_str(), &info) == 0) return FontFace{file, 0};
    const std::string fallback = "/fonts/NotoSans-Bold.ttf";
    if (stat(fallback.c_str(), &info) == 0) {
        log("text: no packed font for '%s'; using %s", pattern.c_str(), fallback.c_str());
        return FontFace{fallback, 0};
    }
    log("text: no font packed for '%s'; labels in it stay empty", pattern.c_str());
    return std::nullopt;
}

}  // namespace eng
