/*
 * Shrinks a picture with integer arithmetic only, and never enlarges one. scaledToFit decides
 * whether there is work to do and picks the new size, then boxShrink cuts the source into one
 * block per output pixel and averages each. Neither changes the source picture.
 */
#include "engine/render/ImageScale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

namespace {

// Each output pixel averages the whole block of source pixels under it
// (premultiplied, so transparent pixels lend no colour to their neighbours).
Image boxShrink(const Image& src, int w, int h) {
    Image out(w, h);
    const std::vector<uint8_t>& in = src.pixels();
    std::vector<uint8_t>& px = out.pixels();
    const int sw = src.width(), sh = src.height();
    for (int y = 0; y < h; ++y) {
        int y0 = static_cast<int>(static_cast<int64_t>(y) * sh / h);
        int y1 = std::max(y0 + 1, static_cast<int>(static_cast<int64_t>(y + 1) * sh / h));
        for (int x = 0; x < w; ++x) {
            // Neighbouring blocks share their edge, so no source column is skipped or counted
            // twice. Shrinking 5 columns to 2 gives blocks 0..1 and 2..4.
            int x0 = static_cast<int>(static_cast<int64_t>(x) * sw / w);
            int x1 = std::max(x0 + 1, static_cast<int>(static_cast<int64_t>(x + 1) * sw / w));
            uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const uint8_t* p = &in[(static_cast<size_t>(sy) * sw + x0) * 4];
                for (int sx = x0; sx < x1; ++sx, p += 4) {
                    r += static_cast<uint64_t>(p[0]) * p[3];
                    g += static_cast<uint64_t>(p[1]) * p[3];
                    b += static_cast<uint64_t>(p[2]) * p[3];
                    a += p[3];
                }
            }
            uint64_t n = static_cast<uint64_t>(x1 - x0) * static_cast<uint64_t>(y1 - y0);
            uint8_t* o = &px[(static_cast<size_t>(y) * w + x) * 4];
            // The sums are weighted by alpha, so dividing by total alpha restores the plain
            // colour. One opaque red and one clear pixel give red 255 with alpha 127. A fully
            // clear block has no weight to divide by and becomes zero.
            o[0] = a ? static_cast<uint8_t>(r / a) : 0;
            o[1] = a ? static_cast<uint8_t>(g / a) : 0;
            o[2] = a ? static_cast<uint8_t>(b / a) : 0;
            o[3] = static_cast<uint8_t>(a / n);
        }
    }
    return out;
}

}  // namespace

Image scaledToFit(const Image& image, int maxSide) {
    int w = image.width(), h = image.height();
    if (image.empty() || maxSide <= 0 || (w <= maxSide && h <= maxSide)) return image;
    int longer = std::max(w, h);
    // 4000x3000 with maxSide 512 becomes 512x384. A very thin picture would round to zero, so each
    // side keeps at least one pixel.
    int nw = std::max(1, static_cast<int>(static_cast<int64_t>(w) * maxSide / longer));
    int nh = std::max(1, static_cast<int>(static_cast<int64_t>(h) * maxSide / longer));
    return boxShrink(image, nw, nh);
}

}  // namespace eng
