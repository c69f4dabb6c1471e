#pragma once
// What each language of the game needs from a font: which face to ask
// fontconfig for, a character that face must have, and the reading direction.

#include <string>

#include "engine/text/Script.h"

namespace eng {

struct LanguageFace {
    const char* tag;      // lower case, "zh-cn", "en", ...
    const char* pattern;  // fontconfig pattern of the preferred face
    char32_t sample;      // a letter the face must have to be of use
    Script script;        // the language's main script
    bool rtl;
};

// "zh-CN", "zh_cn" and "zh" all find Simplified Chinese; "pt-BR" finds "pt".
// Unknown tags answer English.
const LanguageFace& languageFace(const std::string& tag);
// The face to fall back on for a character of `script` the current face lacks (null: none).
const LanguageFace* faceForScript(Script script);
// Lower case with '-' separators.
std::string normalizeLanguageTag(const std::string& tag);
bool isKnownLanguage(const std::string& tag);

}  // namespace eng
