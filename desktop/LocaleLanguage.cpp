/*
 * Turns the environment's locale into a language number: userLocale() picks the locale string, and
 * languageFromLocale() cuts it to a lower-case code and looks that up in the language table,
 * numbered from 1.
 */
#include "desktop/LocaleLanguage.h"

#include <cctype>
#include <cstdlib>

#include "state/LanguageManager.h"

namespace {

// Whether `code` is one of the space-separated codes of `locales`.
bool among(std::string_view locales, std::string_view code) {
    // Compares whole codes, so "e" does not match "en".
    while (!locales.empty()) {
        size_t end = locales.find(' ');
        if (locales.substr(0, end) == code) return true;
        if (end == std::string_view::npos) break;
        locales.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

std::string userLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset.
        if (value && *value) return value;
    }
    return "";
}

int languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; some systems write "fr-FR".
    std::string code;
    // "pt_BR.UTF-8" gives "pt".
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (int n = 1; n <= languageCount(); ++n)
        if (among(languageInfo(n)->locales, code)) return n;
    return LANGUAGE_YINGYU;
}
