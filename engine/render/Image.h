#pragma once
// CPU pixels: 8-bit RGBA, rows stored top to bottom as files and screens have them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace eng {

class Image {
public:
    Image() = default;
    Image(int w, int h) : width_(w), height_(h), pixels_(static_cast<size_t>(w) * h * 4, 0) {}
    // Copies `h` rows of `w` RGBA pixels, `pitch` bytes apart.
    static Image fromRows(int w, int h, const uint8_t* rows, size_t pitch);
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // (x, y) in engine space: y grows upwards from the bottom row.
    Color4B pixelAt(int x, int y) const;
    bool savePNG(const std::string& path) const;
    static Image loadFile(const std::string& path);
    static Image decode(const std::vector<uint8_t>& bytes);
    // Readies the decoders once, on the engine thread, so worker threads may decode at the same time.
    static void prepareDecoders();
    // Decodes with one named decoder only ("PNG", "JPG", "WEBP"), so untrusted bytes
    // cannot reach a decoder the caller did not vet; empty on any failure.
    static Image decodeAs(const uint8_t* data, size_t size, const std::string& format);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
