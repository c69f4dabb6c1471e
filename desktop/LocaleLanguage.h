#pragma once
// The game's language number for the user's locale.

#include <string>
#include <string_view>

// The locale that names the user's language: LC_ALL, then LC_MESSAGES, then LANG ("" when none is set).
std::string userLocale();

// "fr_FR.UTF-8" → 9. A locale of none of the game's languages (or "C") gives English, 2.
int languageFromLocale(std::string_view locale);
