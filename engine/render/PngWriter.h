#pragma once
// Writes RGBA pictures as PNG quickly: one cheap filter ("up") on every row and
// zlib's fastest level. Screenshots come out a little larger than a careful
// encoder's and many times sooner.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

// The whole file in memory; empty for an empty picture.
std::vector<uint8_t> encodePNG(const Image& image);
// False with `error` set when the picture is empty or the file cannot be written.
bool writePNG(const Image& image, const std::string& path, std::string& error);

}  // namespace eng
