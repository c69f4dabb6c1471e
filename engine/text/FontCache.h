#pragma once
// Opened fonts, one per (file, face, pixel size, outline width), kept for the
// whole run: labels come and go, the handful of sizes a game uses stays.

#include "engine/text/FontLocator.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own tag

namespace eng {

// Null when the file cannot be opened (logged once per face).
TTF_Font* openFont(const FontFace& face, int pixelSize, int outline = 0);
// Closes every font and forgets failed files; only while no label is alive (tests between cases).
void closeAllFonts();

}  // namespace eng
