#pragma once
// Opened fonts, one per (file, face, pixel size, outline width), kept for the
// whole run: labels come and go, the handful of sizes a game uses stays.

#include "engine/text/FontLocator.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own tag

namespace eng {

// Null when the file cannot be opened (logged once per face).
TTF_Font* openFont(const FontFace& face, int pixelSize, int outline = 0);
// False when `font` (opened from `face`) draws nothing for `sample`, a letter
// it says it has: a damaged or cut-off file (logged once per face, the answer kept).
bool faceDraws(const FontFace& face, TTF_Font* font, char32_t sample);
// Closes every font and forgets failed files; only while no label is alive (tests between cases).
void closeAllFonts();

}  // namespace eng
