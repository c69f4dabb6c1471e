#pragma once
// Reads a picture's format and pixel size from its first bytes, without decoding,
// so a hostile file can be refused before any decoder allocates for it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

struct PictureHeader {
    std::string format;  // the decoder's name: "PNG", "JPG" or "WEBP"
    int width = 0;
    int height = 0;
};

// False when the bytes are none of the known formats or the header is cut short.
bool readPictureHeader(const uint8_t* data, size_t size, PictureHeader& out);

}  // namespace eng
