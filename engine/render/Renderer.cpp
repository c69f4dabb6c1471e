#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

static_assert(sizeof(SDL_Color) == 4, "vertex colour layout");

Renderer::Renderer(SDL_Renderer* device) : device_(device) {}

Renderer::~Renderer() = default;

Size Renderer::targetSize() const {
    if (!targets_.empty()) return targets_.back()->getContentSize();
    if (frame_.width > 0 && frame_.height > 0) return frame_;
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

void Renderer::drawQuad(Texture* texture, const AffineTransform& toWorld, Size size, const Rect& source, Color4B color,
                        BlendMode blend) {
    Vec2 corners[4] = {toWorld.apply(Vec2(0, 0)), toWorld.apply(Vec2(size.width, 0)),
                       toWorld.apply(Vec2(0, size.height)), toWorld.apply(Vec2(size.width, size.height))};
    drawQuadCorners(texture, corners, source, color, blend);
}

void Renderer::drawQuadCorners(Texture* texture, const Vec2 corners[4], const Rect& source, Color4B color,
                               BlendMode blend) {
    if (color.a == 0 || clipEmpty_) return;
    SDL_Texture* dev = texture ? texture->deviceTexture(device_) : nullptr;
    if (texture && !dev) return;
    if (dev != batchTexture_ || blend != batchBlend_ || vertices_.size() > 60000) {
        flush();
        batchTexture_ = dev;
        batchBlend_ = blend;
    }
    // The target only changes between batches (every change flushes), so ask its height once a batch.
    if (vertices_.empty()) batchTargetHeight_ = targetSize().height;
    float targetH = batchTargetHeight_;
    float tw = texture ? static_cast<float>(texture->width()) : 1;
    float th = texture ? static_cast<float>(texture->height()) : 1;
    // Source y runs down the picture; the quad's bottom edge takes the source's bottom row.
    float u0 = source.minX() / tw, u1 = source.maxX() / tw;
    float vTop = source.minY() / th, vBottom = source.maxY() / th;
    const float uv[4][2] = {{u0, vBottom}, {u1, vBottom}, {u0, vTop}, {u1, vTop}};
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            {corners[i].x, targetH - corners[i].y, color.r, color.g, color.b, color.a, uv[i][0], uv[i][1]});
    const int order[6] = {0, 1, 2, 2, 1, 3};
    for (int k : order) indices_.push_back(base + k);
    ++stats_.quads;
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_,
                                batchBlend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    else
        SDL_SetRenderDrawBlendMode(device_,
                                   batchBlend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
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
    applyClip();
}

void Renderer::popTarget() {
    flush();
    if (!targets_.empty()) targets_.pop_back();
    if (!clips_.empty() && clips_.back().targetDepth > targets_.size()) {
        log("popTarget: clips left open inside the target; dropped");
        while (!clips_.empty() && clips_.back().targetDepth > targets_.size()) clips_.pop_back();
    }
    applyTarget();
    applyClip();
}

namespace {
Rect intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// A rectangle with a negative width or height, as a mirrored transform gives, made upright.
Rect upright(const Rect& r) {
    float x0 = std::min(r.minX(), r.maxX()), y0 = std::min(r.minY(), r.maxY());
    return Rect(x0, y0, std::fabs(r.size.width), std::fabs(r.size.height));
}
}  // namespace

void Renderer::pushClip(const Rect& worldRect) {
    flush();
    Rect r = upright(worldRect);
    if (!clips_.empty() && clips_.back().targetDepth == targets_.size()) r = intersection(clips_.back().rect, r);
    clips_.push_back({r, targets_.size()});
    applyClip();
}

void Renderer::popClip() {
    flush();
    if (clips_.empty() || clips_.back().targetDepth != targets_.size()) {
        log("popClip: no clip open on this target");
        return;
    }
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    clipEmpty_ = false;
    if (clips_.empty() || clips_.back().targetDepth != targets_.size()) {
        SDL_RenderSetClipRect(device_, nullptr);
        return;
    }
    // The device counts rows from the top.
    const Rect& r = clips_.back().rect;
    float h = targetSize().height;
    int x0 = static_cast<int>(std::lround(r.minX())), x1 = static_cast<int>(std::lround(r.maxX()));
    int y0 = static_cast<int>(std::lround(h - r.maxY())), y1 = static_cast<int>(std::lround(h - r.minY()));
    if (x1 <= x0 || y1 <= y0) {
        // The device reads an empty rectangle as "no clip"; drop the quads instead.
        clipEmpty_ = true;
        SDL_RenderSetClipRect(device_, nullptr);
        return;
    }
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(device_, &rect);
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
