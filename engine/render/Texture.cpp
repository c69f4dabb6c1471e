#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace eng {

namespace {
unsigned g_generation = 1;
}

unsigned currentDeviceGeneration() { return g_generation; }
void bumpDeviceGeneration() { ++g_generation; }

RefPtr<Texture> Texture::createFromImage(Image image, const std::string& path) {
    if (image.empty()) return nullptr;
    auto t = makeRef<Texture>();
    t->width_ = image.width();
    t->height_ = image.height();
    t->image_ = std::move(image);
    t->path_ = path;
    return t;
}

RefPtr<Texture> Texture::createRenderTarget(int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    auto t = makeRef<Texture>();
    t->width_ = w;
    t->height_ = h;
    t->renderTarget_ = true;
    return t;
}

Texture::~Texture() { releaseDevice(); }

void Texture::releaseDevice() {
    // A device copy from a replaced device died with it.
    if (device_ && deviceGeneration_ == g_generation) SDL_DestroyTexture(device_);
    device_ = nullptr;
    deviceOwner_ = nullptr;
}

SDL_Texture* Texture::deviceTexture(SDL_Renderer* renderer) {
    if (device_ && deviceOwner_ == renderer && deviceGeneration_ == g_generation) return device_;
    releaseDevice();
    if (!renderer) return nullptr;
    if (renderTarget_) {
        device_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (device_) {
            SDL_Texture* previous = SDL_GetRenderTarget(renderer);
            SDL_SetRenderTarget(renderer, device_);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            SDL_SetRenderTarget(renderer, previous);
        }
    } else {
        device_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (device_) SDL_UpdateTexture(device_, nullptr, image_.pixels().data(), width_ * 4);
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
