#pragma once
// A picture ready to draw: its pixels on the CPU and, once drawn, a copy on the
// drawing device. Render targets have only the device copy. A picture read from
// a file may still be decoding on a worker thread, or not yet started where
// nothing is drawn until asked: its size is known at once, and whatever needs
// its pixels waits for them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Texture : public Ref {
public:
    static RefPtr<Texture> createFromImage(Image image, const std::string& path = "");
    // Decodes `bytes` as `format` ("PNG", "JPG", "WEBP") on a worker thread, at once or
    // (startNow false) when startDecoding() is called or the pixels are first needed; the
    // picture must be `w` × `h` pixels, as its header said.
    static RefPtr<Texture> createDecoding(int w, int h, std::vector<uint8_t> bytes, const std::string& format,
                                          const std::string& path, bool startNow = true);
    // An off-screen target of w × h pixels, cleared to transparent.
    static RefPtr<Texture> createRenderTarget(int w, int h);

    int width() const { return width_; }
    int height() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    const std::string& getPath() const { return path_; }
    bool isRenderTarget() const { return renderTarget_; }
    // Memory its decoded pixels take.
    size_t byteSize() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }
    // Hands a picture not decoded yet to a worker; nothing for any other.
    void startDecoding();
    // False while a worker is still decoding it, or it has not started (never waits).
    bool isDecoded() const;
    bool hasDeviceCopy(SDL_Renderer* renderer) const;
    // Every pixel fully opaque, so it may be drawn without blending and hides what lies under it.
    bool isOpaque();
    // The device copy for this renderer, made (or remade) on demand.
    SDL_Texture* deviceTexture(SDL_Renderer* renderer);
    // The pixels; a picture read from a file keeps only its file once the device has a copy,
    // and decodes it again here if asked.
    const Image& image();

protected:
    ~Texture() override;

private:
    struct Decoding;
    enum class Opacity { Unknown, Opaque, Translucent };
    // Takes over the worker's pixels once they are there.
    void settle();
    void releaseDevice();
    friend void keepRenderTargetsOf(SDL_Renderer* device);
    std::string path_;
    Image image_;
    std::shared_ptr<Decoding> decoding_;
    std::shared_ptr<const std::vector<uint8_t>> file_;  // the encoded picture it was read from
    std::string format_;
    bool unreadable_ = false;
    Opacity opacity_ = Opacity::Unknown;
    int width_ = 0, height_ = 0;
    bool renderTarget_ = false;
    SDL_Texture* device_ = nullptr;
    SDL_Renderer* deviceOwner_ = nullptr;
    unsigned deviceGeneration_ = 0;
};

// Bumped whenever the drawing device is replaced, so device copies are remade.
unsigned currentDeviceGeneration();
void bumpDeviceGeneration();
// Before `device` is replaced: every live render target drawn on it reads its pixels back,
// so its copy on the next device starts with the same picture (a saved piece survives).
void keepRenderTargetsOf(SDL_Renderer* device);

}  // namespace eng
