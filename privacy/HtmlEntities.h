#pragma once
// HTML character references ("&amp;", "&bull;", "&#8226;", "&#x2022;") turned
// into the UTF-8 text they stand for.

#include <string>
#include <string_view>

// Appends to `out` what the reference `body` (the text between "&" and ";")
// stands for; false, and nothing appended, when it names no character we know.
bool appendHtmlEntity(std::string_view body, std::string& out);

// Appends code point `cp` as UTF-8; anything that is not a character (0,
// surrogates, beyond U+10FFFF) becomes U+FFFD.
void appendUtf8(unsigned long cp, std::string& out);
