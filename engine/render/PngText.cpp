/*
 * Adds a text chunk to PNG bytes held in memory and finds one again, without decoding pixels. The
 * writer builds a complete chunk and splices it in behind the header; the reader hops from chunk
 * to chunk by their stored lengths. Both use pngChunkCrc, so a text that was damaged is not
 * returned.
 */
#include "engine/render/PngText.h"

#include <cstring>

#include "engine/render/PngStructure.h"
#include "engine/render/PngWriter.h"

namespace eng {

namespace {

constexpr size_t kSignature = 8;
constexpr size_t kHeaderChunk = 8 + 13 + 4;  // length, type, IHDR's 13 bytes, CRC
constexpr size_t kMaxKeyword = 79;

uint32_t big32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void putBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

}  // namespace

std::vector<uint8_t> withPngText(const std::vector<uint8_t>& png, const std::string& keyword,
                                 const std::string& text) {
    if (!looksLikePng(png.data(), png.size()) || png.size() < kSignature + kHeaderChunk) return png;
    if (keyword.empty() || keyword.size() > kMaxKeyword || keyword.find('\0') != std::string::npos) return png;
    std::vector<uint8_t> chunk;
    putBig32(chunk, static_cast<uint32_t>(keyword.size() + 1 + text.size()));
    // The checksum covers type and body but not the length, so it starts here.
    size_t start = chunk.size();
    chunk.insert(chunk.end(), {'t', 'E', 'X', 't'});
    chunk.insert(chunk.end(), keyword.begin(), keyword.end());
    chunk.push_back(0);
    chunk.insert(chunk.end(), text.begin(), text.end());
    putBig32(chunk, pngChunkCrc(chunk.data() + start, chunk.size() - start));

    std::vector<uint8_t> out(png.begin(), png.begin() + kSignature + kHeaderChunk);
    out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + kSignature + kHeaderChunk, png.end());
    return out;
}

std::optional<std::string> findPngText(const uint8_t* data, size_t size, const std::string& keyword) {
    if (!looksLikePng(data, size)) return std::nullopt;
    size_t at = kSignature;
    // Twelve bytes is the smallest chunk: length, type and CRC around an empty body. This also
    // keeps the subtraction below from wrapping.
    while (at + 12 <= size) {
        uint32_t length = big32(data + at);
        const uint8_t* type = data + at + 4;
        if (length > size - at - 12) return std::nullopt;  // runs past what was read
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) return std::nullopt;
        if (std::memcmp(type, "tEXt", 4) == 0) {
            const char* body = reinterpret_cast<const char*>(data + at + 8);
            size_t keyEnd = keyword.size();
            // The strict comparison keeps the zero byte after the keyword inside the body. For a
            // 5-letter keyword and length 11, the text is the last 5 bytes. A chunk with another
            // keyword or a wrong CRC is passed over, and the search goes on.
            bool ours = length > keyEnd && std::memcmp(body, keyword.data(), keyEnd) == 0 && body[keyEnd] == '\0';
            uint32_t crc = pngChunkCrc(type, size_t{length} + 4);
            if (ours && crc == big32(data + at + 8 + length)) return std::string(body + keyEnd + 1, length - keyEnd - 1);
        }
        at += 12 + size_t{length};
    }
    return std::nullopt;
}

}  // namespace eng
