/*
 * Turns raw bytes into an Image in order of rising cost: presence, byte count, header, pixel size,
 * and only then the decoder. A failed check logs one line and returns an empty Image, so callers
 * test empty() to learn the outcome. The vector overloads forward to the pointer version, which
 * holds the checks.
 */
#include "engine/network/PictureDecode.h"

#include "engine/base/Log.h"
#include "engine/network/PictureHeader.h"

namespace eng {

Image decodePicture(const uint8_t* data, size_t size, const PictureLimits& limits) {
    if (!data || size == 0) {
        log("picture: no bytes to decode");
        return {};
    }
    if (size > limits.maxBytes) {
        log("picture: %zu bytes is over the limit of %zu", size, limits.maxBytes);
        return {};
    }
    PictureHeader header;
    if (!readPictureHeader(data, size, header)) {
        log("picture: %zu bytes are not a PNG, JPEG or WebP picture", size);
        return {};
    }
    // Checked before decoding: a tiny file may claim a size that would exhaust memory.
    if (header.width > limits.maxWidth || header.height > limits.maxHeight) {
        log("picture: %d x %d is over the limit of %d x %d", header.width, header.height, limits.maxWidth,
            limits.maxHeight);
        return {};
    }
    // Limits are inclusive: with the defaults a 4096 x 4096 picture gets here, a 4097 x 1 one does
    // not.
    Image image = Image::decodeAs(data, size, header.format);
    if (image.empty()) log("picture: the %s data is damaged or cut short", header.format.c_str());
    return image;
}

Image decodePicture(const std::vector<char>& bytes, const PictureLimits& limits) {
    return decodePicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), limits);
}

Image decodePicture(const std::vector<uint8_t>& bytes, const PictureLimits& limits) {
    return decodePicture(bytes.data(), bytes.size(), limits);
}

}  // namespace eng
