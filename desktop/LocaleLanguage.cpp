#include "desktop/LocaleLanguage.h"

#include <cctype>
#include <cstdlib>

namespace {

constexpr int kEnglish = 2;

struct LocaleLanguage {
    const char* code;  // ISO 639-1
    int language;
};

// clang-format off
constexpr LocaleLanguage kLanguages[] = {
    {"zh", 1},  {"en", 2},  {"ar", 3},  {"pt", 4},  {"es", 5}, {"vi", 6},  {"id", 7},
    {"in", 7},  // the old code for Indonesian, still seen in some locales
    {"ru", 8},  {"fr", 9},  {"ko", 10}, {"ja", 11}, {"th", 12}, {"de", 13},
};
// clang-format on

}  // namespace

std::string userLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

int languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; some systems write "fr-FR".
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const LocaleLanguage& l : kLanguages)
        if (code == l.code) return l.language;
    return kEnglish;
}
