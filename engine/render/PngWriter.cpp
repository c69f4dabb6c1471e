#include "engine/render/PngWriter.h"

#include "engine/storage/AtomicFile.h"

#include <cstring>
#include <memory>

#ifdef TRINKETTA_LIBDEFLATE
#include <libdeflate.h>
#else
#include <zlib.h>
#endif

namespace eng {

namespace {

#ifdef TRINKETTA_LIBDEFLATE
// Each thread keeps one compressor: making one costs more than packing a small picture.
struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// Level 1 packs screenshots smaller than zlib's level 1, in less than half the time.
constexpr int kLevel = 1;

size_t packBound(size_t size) { return libdeflate_zlib_compress_bound(nullptr, size); }

// The zlib stream of `in` into `out` (packBound bytes); 0 when it failed.
size_t pack(const uint8_t* in, size_t size, uint8_t* out, size_t room) {
    thread_local std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
        libdeflate_alloc_compressor(kLevel));
    if (!compressor) return 0;
    return libdeflate_zlib_compress(compressor.get(), in, size, out, room);
}

uint32_t crcOf(const uint8_t* data, size_t size) { return libdeflate_crc32(0, data, size); }
#else
size_t packBound(size_t size) { return compressBound(static_cast<uLong>(size)); }

size_t pack(const uint8_t* in, size_t size, uint8_t* out, size_t room) {
    uLongf packed = static_cast<uLongf>(room);
    if (compress2(out, &packed, in, static_cast<uLong>(size), 1) != Z_OK) return 0;
    return packed;
}

uint32_t crcOf(const uint8_t* data, size_t size) {
    return static_cast<uint32_t>(crc32(0L, data, static_cast<uInt>(size)));
}
#endif

void putBig32(std::vector<uint8_t>& out, uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                          static_cast<uint8_t>(v)};
    out.insert(out.end(), b, b + 4);
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    putBig32(out, static_cast<uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    putBig32(out, crcOf(out.data() + start, out.size() - start));
}

// Sixteen bytes at a time: the compilers turn these into one vector subtraction.
typedef uint8_t Bytes16 __attribute__((vector_size(16)));

// out = row - above, byte by byte (wrapping), for `size` bytes.
void subtractRow(uint8_t* out, const uint8_t* row, const uint8_t* above, size_t size) {
    size_t i = 0;
    for (; i + 16 <= size; i += 16) {
        Bytes16 a, b;
        std::memcpy(&a, row + i, 16);
        std::memcpy(&b, above + i, 16);
        a -= b;
        std::memcpy(out + i, &a, 16);
    }
    for (; i < size; ++i) out[i] = static_cast<uint8_t>(row[i] - above[i]);
}

// Every row as filter type 2 ("up"): each byte minus the one above it. Every byte of the
// buffer is written, so it is left uninitialised rather than cleared first.
std::unique_ptr<uint8_t[]> filteredRows(const Image& image, size_t& size) {
    const size_t stride = static_cast<size_t>(image.width()) * 4;
    const uint8_t* pixels = image.pixels().data();
    size = (stride + 1) * static_cast<size_t>(image.height());
    std::unique_ptr<uint8_t[]> rows(new uint8_t[size]);
    uint8_t* out = rows.get();
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t* row = pixels + stride * static_cast<size_t>(y);
        *out++ = y == 0 ? 0 : 2;
        if (y == 0)
            std::memcpy(out, row, stride);
        else
            subtractRow(out, row, row - stride, stride);
        out += stride;
    }
    return rows;
}

}  // namespace

uint32_t pngChunkCrc(const uint8_t* data, size_t size) { return crcOf(data, size); }

std::vector<uint8_t> encodePNG(const Image& image) {
    if (image.empty()) return {};
    size_t rawSize = 0;
    std::unique_ptr<uint8_t[]> raw = filteredRows(image, rawSize);
    size_t room = packBound(rawSize);
    std::unique_ptr<uint8_t[]> packed(new uint8_t[room]);
    size_t packedSize = pack(raw.get(), rawSize, packed.get(), room);
    if (packedSize == 0) return {};
    raw.reset();

    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> file;
    file.reserve(packedSize + 64);
    file.insert(file.end(), signature, signature + 8);
    std::vector<uint8_t> header;
    putBig32(header, static_cast<uint32_t>(image.width()));
    putBig32(header, static_cast<uint32_t>(image.height()));
    const uint8_t rest[5] = {8, 6, 0, 0, 0};  // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace
    header.insert(header.end(), rest, rest + 5);
    putChunk(file, "IHDR", header.data(), header.size());
    putChunk(file, "IDAT", packed.get(), packedSize);
    putChunk(file, "IEND", nullptr, 0);
    return file;
}

bool writePNGFile(const std::vector<uint8_t>& png, const std::string& path, std::string& error) {
    if (png.empty()) {
        error = "nothing to write";
        return false;
    }
    // Under a temporary name first: a full disk or a crash leaves no broken picture at `path`.
    return replaceFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                                 error);
}

bool writePNG(const Image& image, const std::string& path, std::string& error) {
    return writePNGFile(encodePNG(image), path, error);
}

}  // namespace eng
