/*
 * Places each piece of a laid-out block in the picture, has SDL_ttf render it, and mixes the
 * result in pixel by pixel. paintText works out positions and asks the FontSet for a font prepared
 * for the current pass; stamp renders the piece in white and uses only its alpha as coverage;
 * blend brings in the paint's colour. With an outline the whole block is walked twice, strokes
 * before fills.
 */
#include "engine/text/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace eng {

namespace {

// Straight-alpha "source over destination" for one pixel, source = colour × coverage.
void blend(uint8_t* dst, Color4B c, int coverage) {
    int sa = c.a * coverage / 255;
    if (sa == 0) return;
    int da = dst[3];
    // An opaque pixel stays opaque: sa 128 over da 255 gives 128 + 127 = 255.
    int outA = sa + da * (255 - sa) / 255;
    if (outA == 0) return;
    const uint8_t src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) dst[k] = static_cast<uint8_t>((src[k] * sa + dst[k] * da * (255 - sa) / 255) / outA);
    dst[3] = static_cast<uint8_t>(outA);
}

// Draws one shaped piece's coverage at (x, y) from the picture's top-left, clipped.
void stamp(Image& image, TTF_Font* font, const TextPiece& piece, int x, int y, Color4B color) {
    if (!font || color.a == 0) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, piece.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;  // nothing to draw (spaces only) or the shaper failed
    // The loop below takes alpha from the top byte of a 32-bit pixel, so any other format is
    // converted first.
    SDL_Surface* glyphs = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                              ? rendered
                              : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (glyphs) {
        SDL_LockSurface(glyphs);
        for (int row = 0; row < glyphs->h; ++row) {
            int ty = y + row;
            if (ty < 0 || ty >= image.height()) continue;
            // The pitch counts bytes and may include padding, so the row is found in bytes before
            // the cast to pixels.
            const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                                static_cast<size_t>(row) * glyphs->pitch);
            for (int col = 0; col < glyphs->w; ++col) {
                int tx = x + col;
                int coverage = static_cast<int>(src[col] >> 24);
                if (tx < 0 || tx >= image.width() || coverage == 0) continue;
                blend(image.pixels().data() + (static_cast<size_t>(ty) * image.width() + tx) * 4, color, coverage);
            }
        }
        SDL_UnlockSurface(glyphs);
        // Only a converted copy is freed here; otherwise both pointers name one surface, which
        // would be freed twice.
        if (glyphs != rendered) SDL_FreeSurface(glyphs);
    }
    SDL_FreeSurface(rendered);
}

bool blank(const std::string& utf8) { return utf8.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

Image paintText(const TextBlock& block, const FontSet& fonts, int width, int height, TextHAlign h, TextVAlign v,
                const TextPaint& paint) {
    if (width <= 0 || height <= 0) return {};
    Image image(width, height);
    int o = paint.outline;
    // With height 100, outline 2 and a block 60 high, 36 pixels are free, and a share of 0.5 gives
    // top = 2 + 18 = 20. A block that is too tall can make this negative; stamp clips what falls
    // outside.
    int top = o + static_cast<int>(std::lround(alignShare(v) * static_cast<float>(height - 2 * o - block.height())));
    // Every stroke first, then every fill, so no outline covers a neighbouring letter.
    for (int pass = o > 0 ? 0 : 1; pass < 2; ++pass) {
        bool outlinePass = pass == 0;
        for (size_t k = 0; k < block.lines.size(); ++k) {
            const TextLine& line = block.lines[k];
            int left =
                o + static_cast<int>(std::lround(alignShare(h) * static_cast<float>(width - 2 * o - line.width)));
            int lineTop = top + static_cast<int>(k) * block.lineHeight;
            // Lines wholly outside are skipped before any rendering; partly visible ones go on.
            if (lineTop >= height || lineTop + block.lineHeight <= 0) continue;
            for (const TextPiece& piece : line.pieces) {
                // Skipping is harmless to the other pieces, since each carries its own x.
                if (blank(piece.utf8)) continue;
                TTF_Font* font = fonts.prepared(piece.font, piece.script, piece.rtl, outlinePass ? o : 0);
                // Pieces in different fonts share one baseline: with a block ascent of 20, a font
                // ascent of 16 starts 4 pixels below the line's top.
                int x = left + piece.x, y = lineTop + block.ascent - TTF_FontAscent(fonts.font(piece.font));
                // A stroked rendering has an extra margin of o on its left and top, so it is moved
                // back by o to surround the fill.
                if (outlinePass)
                    stamp(image, font, piece, x - o, y - o, paint.outlineColor);
                else
                    stamp(image, font, piece, x, y, paint.fill);
            }
        }
    }
    return image;
}

}  // namespace eng
