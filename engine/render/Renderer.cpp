#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

static_assert(sizeof(SDL_Color) == 4, "vertex colour layout");

Renderer::Renderer(SDL_Renderer* device) : device_(device) {}

Renderer::~Renderer() = default;

Size Renderer::targetSize() const {
    if (!targets_.empty()) return targets_.back()->getContentSize();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void Renderer::clear(Color4B c) {
    flush();
    SDL_SetRenderDrawBlendMode(device_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(device_);
}

void Renderer::drawQuad(Texture* texture, const AffineTransform& toWorld, Size size, const Rect& source,
                        Color4B color, BlendMode blend) {
    Vec2 corners[4] = {toWorld.apply(Vec2(0, 0)), toWorld.apply(Vec2(size.width, 0)),
                       toWorld.apply(Vec2(0, size.height)), toWorld.apply(Vec2(size.width, size.height))};
    drawQuadCorners(texture, corners, source, color, blend);
}

void Renderer::drawQuadCorners(Texture* texture, const Vec2 corners[4], const Rect& source, Color4B color,
                               BlendMode blend) {
    if (color.a == 0) return;
    SDL_Texture* dev = texture ? texture->deviceTexture(device_) : nullptr;
    if (texture && !dev) return;
    if (dev != batchTexture_ || blend != batchBlend_ || vertices_.size() > 60000) {
        flush();
        batchTexture_ = dev;
        batchBlend_ = blend;
    }
    float targetH = targetSize().height;
    float tw = texture ? static_cast<float>(texture->width()) : 1;
    float th = texture ? static_cast<float>(texture->height()) : 1;
    // Source y runs down the picture; the quad's bottom edge takes the source's bottom row.
    float u0 = source.minX() / tw, u1 = source.maxX() / tw;
    float vTop = source.minY() / th, vBottom = source.maxY() / th;
    const float uv[4][2] = {{u0, vBottom}, {u1, vBottom}, {u0, vTop}, {u1, vTop}};
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i].x, targetH - corners[i].y, color.r, color.g, color.b, color.a, uv[i][0], uv[i][1]});
    const int order[6] = {0, 1, 2, 2, 1, 3};
    for (int k : order) indices_.push_back(base + k);
    ++stats_.quads;
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    else
        SDL_SetRenderDrawBlendMode(device_, batchBlend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "vertex layout matches SDL_Vertex");
    SDL_RenderGeometry(device_, batchTexture_, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                       static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.drawCalls;
    vertices_.clear();
    indices_.clear();
}

void Renderer::applyTarget() {
    SDL_Texture* t = targets_.empty() ? nullptr : targets_.back()->deviceTexture(device_);
    SDL_SetRenderTarget(device_, t);
}

void Renderer::pushTarget(Texture* target) {
    flush();
    if (!target || !target->isRenderTarget()) {
        log("pushTarget: not a render target");
        return;
    }
    targets_.push_back(target);
    applyTarget();
}

void Renderer::popTarget() {
    flush();
    if (!targets_.empty()) targets_.pop_back();
    applyTarget();
}

Image Renderer::readPixels() {
    flush();
    Size s = targetSize();
    Image img(static_cast<int>(s.width), static_cast<int>(s.height));
    if (img.empty()) return img;
    if (SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels().data(), img.width() * 4) != 0) {
        log("cannot read pixels: %s", SDL_GetError());
        return Image();
    }
    return img;
}

}  // namespace eng
