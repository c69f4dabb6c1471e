// Fonts in the browser: the faces under "fonts/", one file per family of the language
// table ("Noto Sans Thai" bold is NotoSansThai-Bold.ttf, the CJK faces are OpenType:
// "Noto Sans CJK SC" bold is NotoSansCJKSC-Bold.otf). Noto Sans comes packed with the game;
// the faces listed in /fonts/fetched.txt (web/WebApp.cmake) stay beside the page and are
// fetched the first time a text needs them: a player of one language fetches only its face.

#include <emscripten.h>
#include <emscripten/threading.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/text/FaceQuery.h"

namespace eng {

namespace {
bool exists(const std::string& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0;
}

bool fetchable(const std::string& name) {
    std::ifstream list("/fonts/fetched.txt");
    for (std::string line; std::getline(list, line);)
        if (line == name) return true;
    return false;
}

// Fetches fonts/NAME from beside the page into /fonts (the engine's thread waits, the page goes on).
bool fetchFace(const std::string& file) {
    const std::string name = file.substr(file.rfind('/') + 1);
    if (!emscripten_is_main_browser_thread() || !fetchable(name)) return false;
    emscripten_wget(("fonts/" + name).c_str(), file.c_str());
    if (exists(file)) return true;
    log("text: the font %s could not be fetched", name.c_str());
    return false;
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
    for (const char* suffix : {".ttf", ".otf"})
        if (fetchFace(stem + suffix)) return FontFace{stem + suffix, 0};
    const std::string fallback = "/fonts/NotoSans-Bold.ttf";
    if (exists(fallback)) {
        log("text: no packed font for '%s'; using %s", pattern.c_str(), fallback.c_str());
        return FontFace{fallback, 0};
    }
    log("text: no font packed for '%s'; labels in it stay empty", pattern.c_str());
    return std::nullopt;
}

}  // namespace eng
