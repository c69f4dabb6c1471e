#pragma once
// Draws textured, tinted quads in world space (y up) onto the current target,
// batching consecutive quads of one texture and blend mode into one call.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Texture;

enum class BlendMode { Normal, Additive };

struct RenderStats {
    unsigned quads = 0;
    unsigned drawCalls = 0;
};

class Renderer {
public:
    explicit Renderer(SDL_Renderer* device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* device() const { return device_; }
    // Size of the current target in pixels (for the window: the game's frame).
    Size targetSize() const;
    // The window shows a frame of this size scaled into its viewport; zero: the device's own size.
    void setFrameSize(Size frame) { frame_ = frame; }

    void clear(Color4B color);
    // A quad of `size` in local space, mapped by `toWorld`; `source` is in texture
    // pixels with y down. A null texture draws a flat colour.
    void drawQuad(Texture* texture, const AffineTransform& toWorld, Size size, const Rect& source, Color4B color,
                  BlendMode blend = BlendMode::Normal);
    // A quad with four arbitrary corners (bl, br, tl, tr) in world space.
    void drawQuadCorners(Texture* texture, const Vec2 corners[4], const Rect& source, Color4B color, BlendMode blend);
    void flush();

    // Off-screen drawing: everything until popTarget goes into `target`.
    void pushTarget(Texture* target);
    void popTarget();
    // Pixels of the current target.
    Image readPixels();

    // Clipping: until the matching popClip, only the part of `worldRect` that lies
    // inside every enclosing clip of the current target is drawn. A target pushed
    // later starts unclipped and gets the outer clips back when it is popped.
    void pushClip(const Rect& worldRect);
    void popClip();

    const RenderStats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

private:
    struct Vertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };
    void applyTarget();
    void applyClip();
    struct Clip {
        Rect rect;           // world space, already cut by the enclosing clips
        size_t targetDepth;  // number of pushed targets when it was pushed
    };
    std::vector<Clip> clips_;
    bool clipEmpty_ = false;  // the active clip has no area: nothing draws
    SDL_Renderer* device_;
    Size frame_{0, 0};
    std::vector<Texture*> targets_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Normal;
    float batchTargetHeight_ = 0;
    RenderStats stats_;
};

}  // namespace eng
