#pragma once
// Pictures from untrusted bytes (downloaded icons): PNG, JPEG or WebP within
// size limits. Anything else gives an empty Image and one log line.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

struct PictureLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    size_t maxBytes = 8u << 20;
};

Image decodePicture(const uint8_t* data, size_t size, const PictureLimits& limits = {});
Image decodePicture(const std::vector<char>& bytes, const PictureLimits& limits = {});
Image decodePicture(const std::vector<uint8_t>& bytes, const PictureLimits& limits = {});

}  // namespace eng
