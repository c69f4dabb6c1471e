#pragma once
// Paints a laid-out text block into an RGBA picture.

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/text/TextAlign.h"
#include "engine/text/TextLayout.h"

namespace eng {

struct TextPaint {
    Color4B fill{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 255};
    int outline = 0;  // stroke width in pixels around every glyph; the picture keeps that margin free
};

// A `width` × `height` picture with `block` aligned inside it (lines that do not fit are cut off).
Image paintText(const TextBlock& block, const FontSet& fonts, int width, int height, TextHAlign h, TextVAlign v,
                const TextPaint& paint);

}  // namespace eng
