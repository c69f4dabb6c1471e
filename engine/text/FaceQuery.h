#pragma once
// The platform's answer to "which font file has this pattern and this letter":
// fontconfig on the desktop, the fonts packed with the game in the browser.

#include <optional>
#include <string>

#include "engine/text/FontLocator.h"

namespace eng {

// The best face for `pattern` that has `sample`, else the plain match after one
// log line; nothing at all: one log line, no face.
std::optional<FontFace> queryFace(const std::string& pattern, char32_t sample);

}  // namespace eng
