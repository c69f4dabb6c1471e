#include "engine/network/PictureHeader.h"

#include <cstring>

namespace eng {

namespace {

uint32_t bigEndian16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t bigEndian32(const uint8_t* p) { return (bigEndian16(p) << 16) | bigEndian16(p + 2); }
uint32_t littleEndian16(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
uint32_t littleEndian24(const uint8_t* p) { return littleEndian16(p) | (uint32_t(p[2]) << 16); }
uint32_t littleEndian32(const uint8_t* p) { return littleEndian24(p) | (uint32_t(p[3]) << 24); }

bool startsWith(const uint8_t* data, size_t size, size_t at, const char* magic, size_t n) {
    return size >= at + n && std::memcmp(data + at, magic, n) == 0;
}

bool setSize(uint32_t w, uint32_t h, PictureHeader& out) {
    // Above INT32 range a size is nonsense for any decoder we use.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    return true;
}

bool readPng(const uint8_t* d, size_t size, PictureHeader& out) {
    // Signature, then the IHDR chunk must come first: length 13, type, width, height.
    if (!startsWith(d, size, 0, "\x89PNG\r\n\x1a\n", 8) || !startsWith(d, size, 12, "IHDR", 4) || size < 24)
        return false;
    return setSize(bigEndian32(d + 16), bigEndian32(d + 20), out);
}

bool isJpegFrameMarker(uint8_t m) {
    // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC) which share the range.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

bool readJpeg(const uint8_t* d, size_t size, PictureHeader& out) {
    if (size < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= size) {
        if (d[i] != 0xFF) return false;
        uint8_t marker = d[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // image ends or scan starts before a frame header
        size_t length = bigEndian16(d + i + 2);
        if (length < 2) return false;
        if (isJpegFrameMarker(marker)) {
            if (i + 9 > size) return false;
            return setSize(bigEndian16(d + i + 7), bigEndian16(d + i + 5), out);
        }
        i += 2 + length;
    }
    return false;
}

bool readWebp(const uint8_t* d, size_t size, PictureHeader& out) {
    if (!startsWith(d, size, 0, "RIFF", 4) || !startsWith(d, size, 8, "WEBP", 4)) return false;
    if (startsWith(d, size, 12, "VP8 ", 4)) {  // lossy: a key frame's start code, then 14-bit sizes
        if (size < 30 || d[23] != 0x9D || d[24] != 0x01 || d[25] != 0x2A) return false;
        return setSize(littleEndian16(d + 26) & 0x3FFF, littleEndian16(d + 28) & 0x3FFF, out);
    }
    if (startsWith(d, size, 12, "VP8L", 4)) {  // lossless: signature byte, then 14-bit sizes minus one
        if (size < 25 || d[20] != 0x2F) return false;
        uint32_t bits = littleEndian32(d + 21);
        return setSize((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1, out);
    }
    if (startsWith(d, size, 12, "VP8X", 4)) {  // extended: 24-bit canvas sizes minus one
        if (size < 30) return false;
        return setSize(littleEndian24(d + 24) + 1, littleEndian24(d + 27) + 1, out);
    }
    return false;
}

const struct {
    const char* format;
    bool (*read)(const uint8_t*, size_t, PictureHeader&);
} kReaders[] = {{"PNG", readPng}, {"JPG", readJpeg}, {"WEBP", readWebp}};

}  // namespace

bool readPictureHeader(const uint8_t* data, size_t size, PictureHeader& out) {
    if (!data) return false;
    for (const auto& r : kReaders) {
        PictureHeader h;
        if (r.read(data, size, h)) {
            h.format = r.format;
            out = h;
            return true;
        }
    }
    return false;
}

}  // namespace eng
