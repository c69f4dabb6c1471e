/*
 * Answers which font to request for a language or a script, from two constant tables. A raw tag is
 * normalized and looked up in kFaces; faceForScript() maps a script to a tag and goes through the
 * same lookup. Results point into kFaces, so they stay valid for the whole run and can be compared
 * by address.
 */
#include "engine/text/LanguageFaces.h"

#include <cctype>

namespace eng {

namespace {

// Han characters without a language hint use the Simplified Chinese face;
// Japanese text has them in its own face already.
// clang-format off
constexpr LanguageFace kFaces[] = {
    {"en", "Noto Sans:lang=en:weight=bold", U'A', Script::Latin, false},
    {"zh-cn", "Noto Sans CJK SC:lang=zh-cn:weight=bold", 0x4E2D, Script::Han, false},
    {"ar", "Noto Sans Arabic:lang=ar:weight=bold", 0x0627, Script::Arabic, true},
    {"pt", "Noto Sans:lang=pt:weight=bold", 0x00E3, Script::Latin, false},
    {"es", "Noto Sans:lang=es:weight=bold", 0x00F1, Script::Latin, false},
    {"vi", "Noto Sans:lang=vi:weight=bold", 0x1EA1, Script::Latin, false},
    {"id", "Noto Sans:lang=id:weight=bold", U'A', Script::Latin, false},
    {"ru", "Noto Sans:lang=ru:weight=bold", 0x0416, Script::Cyrillic, false},
    {"fr", "Noto Sans:lang=fr:weight=bold", 0x00E7, Script::Latin, false},
    {"ko", "Noto Sans CJK KR:lang=ko:weight=bold", 0xAC00, Script::Hangul, false},
    {"ja", "Noto Sans CJK JP:lang=ja:weight=bold", 0x3042, Script::Kana, false},
    {"th", "Noto Sans Thai:lang=th:weight=bold", 0x0E01, Script::Thai, false},
    {"de", "Noto Sans:lang=de:weight=bold", 0x00DF, Script::Latin, false},
};
// clang-format on

struct ScriptFallback {
    // Scripts may share a tag: Greek has no language entry and borrows the English face.
    Script script;
    const char* tag;
};
// clang-format off
constexpr ScriptFallback kScriptFaces[] = {
    {Script::Latin, "en"},  {Script::Greek, "en"}, {Script::Cyrillic, "ru"}, {Script::Arabic, "ar"},
    {Script::Thai, "th"},   {Script::Han, "zh-cn"}, {Script::Kana, "ja"},    {Script::Hangul, "ko"},
};
// clang-format on

std::string primarySubtag(const std::string& tag) { return tag.substr(0, tag.find('-')); }

const LanguageFace* findFace(const std::string& raw) {
    std::string tag = normalizeLanguageTag(raw);
    // Full matches go first, so entries with the same primary subtag could still be told apart.
    for (const auto& f : kFaces)
        if (tag == f.tag) return &f;
    std::string primary = primarySubtag(tag);
    // "pt_BR" arrives as "pt-br" and matches by "pt"; "zh-tw" ends at "zh-cn" the same way.
    for (const auto& f : kFaces)
        if (primary == primarySubtag(f.tag)) return &f;
    return nullptr;
}

}  // namespace

std::string normalizeLanguageTag(const std::string& tag) {
    std::string out;
    // tolower() is undefined for most negative values, which a plain char can hold for bytes above
    // 127.
    for (char c : tag) out.push_back(c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

bool isKnownLanguage(const std::string& tag) { return findFace(tag) != nullptr; }

const LanguageFace& languageFace(const std::string& tag) {
    const LanguageFace* f = findFace(tag);
    // English has to remain the first entry.
    return f ? *f : kFaces[0];
}

const LanguageFace* faceForScript(Script script) {
    for (const auto& s : kScriptFaces)
        if (s.script == script) return &languageFace(s.tag);
    // Common has no entry and ends here.
    return nullptr;
}

}  // namespace eng
