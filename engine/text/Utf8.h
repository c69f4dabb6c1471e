#pragma once
// UTF-8 <-> code points. Broken bytes decode to U+FFFD so bad text still shows something.

#include <string>

namespace eng {

std::u32string decodeUtf8(const std::string& utf8);
void appendUtf8(std::string& out, char32_t c);
// Code points [begin, end) of `text` as UTF-8.
std::string encodeUtf8(const std::u32string& text, size_t begin, size_t end);
inline std::string encodeUtf8(const std::u32string& text) { return encodeUtf8(text, 0, text.size()); }

}  // namespace eng
