/*
 * Brings encoded pictures into tightly packed RGBA rows and hands them back out as pixels or PNG
 * files. Each decoding path checks its input, wraps the bytes in an SDL memory stream, and passes
 * the decoded surface to fromSurface, which converts it if needed and copies it through
 * Image::fromRows. Failures come back as an empty Image, so callers test empty() instead of
 * catching errors.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PngStructure.h"
#include "engine/render/PngWriter.h"

namespace eng {

namespace {
// PNG bytes whose chunks do not hold together never reach the decoder (see PngStructure.h).
bool decodable(const uint8_t* data, size_t size) { return !looksLikePng(data, size) || !pngStructureFault(data, size); }

// Takes ownership of the surface and frees it on every path; the returned Image holds its own copy
// of the pixels.
Image fromSurface(SDL_Surface* loaded) {
    if (!loaded) return {};
    // Decoders mostly hand over RGBA already: then the rows are taken as they are, without a conversion pass.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // When no conversion took place both pointers name the same surface, which is still to be read
    // and is freed at the end.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) return {};
    SDL_LockSurface(rgba);
    Image img = Image::fromRows(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels),
                                static_cast<size_t>(rgba->pitch));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}
}  // namespace

// Drops the padding between rows: with w = 3 and a pitch of 16, 12 bytes of each row are kept and
// 4 skipped. The pitch must be at least w * 4, and the last row needs no padding after it.
Image Image::fromRows(int w, int h, const uint8_t* rows, size_t pitch) {
    Image img;
    if (w <= 0 || h <= 0 || !rows) return img;
    img.width_ = w;
    img.height_ = h;
    const size_t stride = static_cast<size_t>(w) * 4;
    img.pixels_.reserve(stride * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = rows + pitch * static_cast<size_t>(y);
        img.pixels_.insert(img.pixels_.end(), row, row + stride);
    }
    return img;
}

Color4B Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Storage starts at the top row, so y is flipped: in a 10x4 picture, (2, 0) lies in row 3, at
    // byte (3 * 10 + 2) * 4 = 128. Points outside have already been answered with transparent
    // black.
    size_t row = static_cast<size_t>(height_ - 1 - y);
    const uint8_t* p = pixels_.data() + (row * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool Image::savePNG(const std::string& path) const {
    std::string error;
    if (writePNG(*this, path, error)) return true;
    // An empty picture fails without a log line; the caller learns of it only from the result.
    if (!empty()) log("cannot write PNG %s: %s", path.c_str(), error.c_str());
    return false;
}

void Image::prepareDecoders() {
    // The static's initialiser runs once, however often this is called.
    static const bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP), true);
    (void)ready;
}

namespace {
// Any format SDL_image knows, told by its first bytes.
Image decodeAny(const uint8_t* data, size_t size) {
    // SDL takes the stream's length as an int, so larger sizes are refused before the cast.
    if (!data || size == 0 || size > INT_MAX || !decodable(data, size)) return {};
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes IMG_Load_RW close the stream itself, unlike the loaders in decodeAs.
    return fromSurface(IMG_Load_RW(rw, 1));
}
}  // namespace

Image Image::loadFile(const std::string& path) {
    std::string bytes;
    if (!FileUtils::readWholeFile(path, bytes)) return {};
    return decodeAny(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

Image Image::decode(const std::vector<uint8_t>& bytes) { return decodeAny(bytes.data(), bytes.size()); }

Image Image::decodeAs(const uint8_t* data, size_t size, const std::string& format) {
    using Loader = SDL_Surface* (*)(SDL_RWops*);
    static const struct {
        const char* name;
        Loader load;
    } loaders[] = {{"PNG", IMG_LoadPNG_RW}, {"JPG", IMG_LoadJPG_RW}, {"WEBP", IMG_LoadWEBP_RW}};
    if (!data || size == 0 || size > INT_MAX || !decodable(data, size)) return {};
    for (const auto& l : loaders) {
        // Names must match exactly, case included; an unknown one ends in the empty Image below.
        if (format != l.name) continue;
        SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
        if (!rw) return {};
        SDL_Surface* surface = l.load(rw);
        // These loaders leave the stream open, so it is closed here whether or not decoding
        // worked.
        SDL_RWclose(rw);
        return fromSurface(surface);
    }
    return {};
}

}  // namespace eng
