#pragma once
// Writes RGBA pictures as PNG quickly: one cheap filter ("up") on every row and
// a fast deflate (libdeflate where the build has it, else zlib's fastest level).
// Screenshots come out a little larger than a careful encoder's and many times
// sooner.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

// The CRC of a chunk's type and data, as PNG files carry it.
uint32_t pngChunkCrc(const uint8_t* data, size_t size);

// The whole file in memory; empty for an empty picture. Safe on several threads at once.
std::vector<uint8_t> encodePNG(const Image& image);
// Writes a file encodePNG made, whole or not at all (a temporary file renamed over `path`);
// false with `error` set when `png` is empty or the file cannot be written.
bool writePNGFile(const std::vector<uint8_t>& png, const std::string& path, std::string& error);
// Both of the above.
bool writePNG(const Image& image, const std::string& path, std::string& error);

}  // namespace eng
