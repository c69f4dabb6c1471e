/*
 * Draws a 32 by 32 dot into an image the first time it is asked for, then hands out the texture
 * cached under its key.
 */
#include "engine/particles/SoftDot.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

constexpr int kDotSize = 32;
const char* const kDotKey = "particles:soft-dot";

Image makeDot() {
    Image img(kDotSize, kDotSize);
    // This is 15.5, between the two middle pixels, so the dot comes out symmetrical.
    const float centre = (kDotSize - 1) / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            float d = std::hypot(x - centre, y - centre) / (kDotSize / 2.0f);
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            uint8_t* px = &img.pixels()[(static_cast<size_t>(y) * kDotSize + x) * 4];
            px[0] = px[1] = px[2] = 255;
            // Squaring makes the fade steeper than a straight line: halfway out, a is 0.5 and the
            // stored alpha is 64, not 128.
            px[3] = static_cast<uint8_t>(std::lround(a * a * 255));
        }
    }
    return img;
}

}  // namespace

Texture* particleSoftDot() {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    if (Texture* t = cache->getTextureForKey(kDotKey)) return t;
    return cache->addImage(makeDot(), kDotKey);
}

}  // namespace eng
