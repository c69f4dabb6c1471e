#include "engine/render/Texture.h"

#include <SDL.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/WorkerPool.h"

namespace eng {

namespace {
unsigned g_generation = 1;

// SDL's software blitter has fast paths for ARGB8888 only: a frame drawn there in RGBA costs
// over twice the instructions. Other devices take the pictures' own byte order.
Uint32 deviceFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

// The picture's RGBA pixels into a texture of the device's format.
void upload(SDL_Texture* texture, Uint32 format, const Image& image) {
    const int pitch = image.width() * 4;
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, image.pixels().data(), pitch);
        return;
    }
    std::unique_ptr<uint8_t[]> converted(new uint8_t[image.pixels().size()]);
    SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.pixels().data(), pitch, format,
                      converted.get(), pitch);
    SDL_UpdateTexture(texture, nullptr, converted.get(), pitch);
}

// Looks at the fourth byte of each RGBA pixel: for two pixels that is p[3] and p[7]. An empty
// image gives the loop nothing to reject, so the last line answers false for it.
bool allOpaque(const Image& image) {
    const auto& p = image.pixels();
    for (size_t i = 3; i < p.size(); i += 4)
        if (p[i] != 255) return false;
    return !image.empty();
}
}  // namespace

// What a worker hands over: the pixels and whether they are all opaque.
struct Texture::Decoding {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool opaque = false;
    Image image;
};

unsigned currentDeviceGeneration() { return g_generation; }
void bumpDeviceGeneration() { ++g_generation; }

namespace {
// The render targets alive now (engine thread only). Never destroyed: a target held by a
// process-wide object may outlive every static of this file.
std::vector<Texture*>& liveTargets() {
    static auto* targets = new std::vector<Texture*>();
    return *targets;
}
}  // namespace

void keepRenderTargetsOf(SDL_Renderer* device) {
    if (!device) return;
    SDL_Texture* previous = SDL_GetRenderTarget(device);
    for (Texture* t : liveTargets()) {
        if (!t->hasDeviceCopy(device)) continue;
        Image kept(t->width_, t->height_);
        if (SDL_SetRenderTarget(device, t->device_) != 0 ||
            SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, kept.pixels().data(), t->width_ * 4) != 0) {
            log("render target %dx%d: cannot keep its pixels: %s", t->width_, t->height_, SDL_GetError());
            continue;
        }
        t->image_ = std::move(kept);
    }
    SDL_SetRenderTarget(device, previous);
}

RefPtr<Texture> Texture::createFromImage(Image image, const std::string& path) {
    if (image.empty()) return nullptr;
    auto t = makeRef<Texture>();
    t->width_ = image.width();
    t->height_ = image.height();
    t->image_ = std::move(image);
    t->path_ = path;
    return t;
}

RefPtr<Texture> Texture::createDecoding(int w, int h, std::vector<uint8_t> bytes, const std::string& format,
                                        const std::string& path, bool startNow) {
    if (w <= 0 || h <= 0) return nullptr;
    auto t = makeRef<Texture>();
    t->width_ = w;
    t->height_ = h;
    t->path_ = path;
    Image::prepareDecoders();
    t->file_ = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    t->format_ = format;
    if (startNow) t->startDecoding();
    return t;
}

void Texture::startDecoding() {
    // Only a picture read from a file and never decoded yet; a decode under way is left to finish.
    if (decoding_ || !file_ || unreadable_ || opacity_ != Opacity::Unknown) return;
    decoding_ = std::make_shared<Decoding>();
    WorkerPool::shared().submit([job = decoding_, file = file_, format = format_] {
        Image image = Image::decodeAs(file->data(), file->size(), format);
        bool opaque = allOpaque(image);
        std::lock_guard<std::mutex> lock(job->mutex);
        job->image = std::move(image);
        job->opaque = opaque;
        job->done = true;
        job->finished.notify_all();
    });
}

bool Texture::isDecoded() const {
    if (!decoding_) return !file_ || unreadable_ || opacity_ != Opacity::Unknown;
    std::lock_guard<std::mutex> lock(decoding_->mutex);
    return decoding_->done;
}

void Texture::settle() {
    startDecoding();
    if (!decoding_) return;
    std::unique_lock<std::mutex> lock(decoding_->mutex);
    decoding_->finished.wait(lock, [this] { return decoding_->done; });
    Image image = std::move(decoding_->image);
    bool opaque = decoding_->opaque;
    lock.unlock();
    decoding_.reset();
    if (image.width() != width_ || image.height() != height_) {
        log("unreadable picture: %s", path_.c_str());
        opacity_ = Opacity::Translucent;
        unreadable_ = true;
        return;  // draws nothing
    }
    image_ = std::move(image);
    opacity_ = opaque ? Opacity::Opaque : Opacity::Translucent;
}

const Image& Texture::image() {
    settle();
    if (image_.empty() && file_ && !unreadable_) image_ = Image::decodeAs(file_->data(), file_->size(), format_);
    return image_;
}

bool Texture::isOpaque() {
    if (renderTarget_) return false;
    settle();
    // Only a picture made by createFromImage() can still be Unknown here, and having no file_ it
    // never gives up its image_, so the scan finds the pixels.
    if (opacity_ == Opacity::Unknown) opacity_ = allOpaque(image_) ? Opacity::Opaque : Opacity::Translucent;
    return opacity_ == Opacity::Opaque;
}

bool Texture::hasDeviceCopy(SDL_Renderer* renderer) const {
    return device_ && deviceOwner_ == renderer && deviceGeneration_ == g_generation;
}

RefPtr<Texture> Texture::createRenderTarget(int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    auto t = makeRef<Texture>();
    t->width_ = w;
    t->height_ = h;
    t->renderTarget_ = true;
    liveTargets().push_back(t.get());
    return t;
}

Texture::~Texture() {
    if (renderTarget_) std::erase(liveTargets(), this);
    releaseDevice();
}

void Texture::releaseDevice() {
    // A device copy from a replaced device died with it.
    if (device_ && deviceGeneration_ == g_generation) SDL_DestroyTexture(device_);
    device_ = nullptr;
    deviceOwner_ = nullptr;
}

SDL_Texture* Texture::deviceTexture(SDL_Renderer* renderer) {
    if (hasDeviceCopy(renderer)) return device_;
    releaseDevice();
    if (!renderer) return nullptr;
    if (!renderTarget_ && image().empty()) return nullptr;
    if (renderTarget_) {
        device_ = SDL_CreateTexture(renderer, deviceFormat(renderer), SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (device_) {
            SDL_Texture* previous = SDL_GetRenderTarget(renderer);
            SDL_SetRenderTarget(renderer, device_);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            SDL_SetRenderTarget(renderer, previous);
            // Pixels kept from a device that went (keepRenderTargetsOf) come back.
            if (!image_.empty()) SDL_UpdateTexture(device_, nullptr, image_.pixels().data(), width_ * 4);
            image_ = Image();
        }
    } else {
        Uint32 format = deviceFormat(renderer);
        device_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (device_) upload(device_, format, image_);
        // The device holds the pixels now; a picture read from a file can decode them again if the device goes.
        if (device_ && file_) image_ = Image();
    }
    if (!device_) {
        log("cannot make device texture %dx%d for '%s': %s", width_, height_, path_.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
    deviceOwner_ = renderer;
    deviceGeneration_ = g_generation;
    return device_;
}

}  // namespace eng
