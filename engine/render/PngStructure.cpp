/*
 * Checks PNG bytes by stepping from chunk to chunk, using the stored lengths alone. Checksums and
 * the contents of chunks are not examined, and bytes after the end chunk are ignored.
 */
#include "engine/render/PngStructure.h"

#include <cstring>

namespace eng {

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kChunkOverhead = 12;  // length, type, CRC

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

bool looksLikePng(const uint8_t* data, size_t size) {
    return data && size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

const char* pngStructureFault(const uint8_t* data, size_t size) {
    if (!looksLikePng(data, size)) return "no PNG signature";
    size_t at = sizeof kSignature;
    bool first = true, imageData = false;
    // at never passes size, because each length is checked before the step, so this subtraction
    // cannot wrap round.
    while (size - at >= kChunkOverhead) {
        uint32_t length = bigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        if (length > 0x7fffffffu) return "a chunk length is out of range";
        // Compared by subtraction, so a huge length cannot overflow a sum.
        if (length > size - at - kChunkOverhead) return "a chunk runs past the end of the data";
        if (first && std::memcmp(type, "IHDR", 4) != 0) return "the header chunk is not first";
        first = false;
        if (std::memcmp(type, "IDAT", 4) == 0) imageData = true;
        if (std::memcmp(type, "IEND", 4) == 0) return imageData ? nullptr : "there is no image data";
        // A 13-byte header chunk starting at 8 moves at to 8 + 12 + 13 = 33.
        at += kChunkOverhead + length;
    }
    return "the data ends before the end chunk";
}

}  // namespace eng
