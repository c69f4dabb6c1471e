/*
 * Builds a PNG in memory and writes it out in one go. encodePNG filters the rows, compresses them
 * with zlib into a single block, and wraps header, data and end marker as chunks behind the
 * signature. writePNG encodes before it opens the file, so an empty picture leaves an existing
 * file untouched.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace eng {

namespace {

void putBig32(std::vector<uint8_t>& out, uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                          static_cast<uint8_t>(v)};
    out.insert(out.end(), b, b + 4);
}

// Appends length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data, which is why start is taken after the length is written.
void putChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    putBig32(out, static_cast<uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    putBig32(out, static_cast<uint32_t>(crc));
}

// Every row as filter type 2 ("up"): each byte minus the one above it.
std::vector<uint8_t> filteredRows(const Image& image) {
    // Each row gains one leading byte for its filter type: a 2x2 picture gives (8 + 1) * 2 = 18
    // bytes.
    const size_t stride = static_cast<size_t>(image.width()) * 4;
    const uint8_t* pixels = image.pixels().data();
    std::vector<uint8_t> rows((stride + 1) * static_cast<size_t>(image.height()));
    uint8_t* out = rows.data();
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t* row = pixels + stride * static_cast<size_t>(y);
        *out++ = y == 0 ? 0 : 2;
        // The first row has nothing above it and is stored unchanged, as filter type 0.
        if (y == 0) {
            std::memcpy(out, row, stride);
        } else {
            const uint8_t* above = row - stride;
            // The difference wraps modulo 256: 10 below 250 is stored as 16, and the reader gets
            // 250 + 16 = 266, which is 10 again.
            for (size_t i = 0; i < stride; ++i) out[i] = static_cast<uint8_t>(row[i] - above[i]);
        }
        out += stride;
    }
    return rows;
}

}  // namespace

std::vector<uint8_t> encodePNG(const Image& image) {
    if (image.empty()) return {};
    std::vector<uint8_t> raw = filteredRows(image);
    // packedSize goes into compress2 as the buffer's capacity and comes out as the bytes used,
    // hence the resize afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 1) != Z_OK) return {};
    packed.resize(packedSize);

    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> file(signature, signature + 8);
    // Signature, header and chunk overheads take 8 + 25 + 12 + 12 = 57 bytes beside the packed
    // data, so 64 avoids growing again.
    file.reserve(packed.size() + 64);
    std::vector<uint8_t> header;
    putBig32(header, static_cast<uint32_t>(image.width()));
    putBig32(header, static_cast<uint32_t>(image.height()));
    const uint8_t rest[5] = {8, 6, 0, 0, 0};  // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace
    header.insert(header.end(), rest, rest + 5);
    putChunk(file, "IHDR", header.data(), header.size());
    putChunk(file, "IDAT", packed.data(), packed.size());
    putChunk(file, "IEND", nullptr, 0);
    return file;
}

bool writePNG(const Image& image, const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes = encodePNG(image);
    if (bytes.empty()) {
        error = "nothing to write";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot open for writing";
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the expression so that the file is closed even after a short write.
    // Its result counts too, since buffered bytes may fail only then.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = "cannot write";
    return ok;
}

}  // namespace eng
