#pragma once
// A text riding inside a PNG file (a "tEXt" chunk before the pixels), so a
// picture can carry its own description: whoever has the file has the words.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// `png` with one text chunk under `keyword` put right after its header; `png`
// unchanged when it is no PNG or the keyword is not 1..79 Latin-1 letters.
std::vector<uint8_t> withPngText(const std::vector<uint8_t>& png, const std::string& keyword, const std::string& text);

// The text under `keyword` in the chunks before the pixels, or nothing. Reads
// only as far as the data goes, so the first few kilobytes of a file will do.
std::optional<std::string> findPngText(const uint8_t* data, size_t size, const std::string& keyword);

}  // namespace eng
