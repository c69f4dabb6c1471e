#pragma once
// Draws textured, tinted quads in world space (y up) onto the current target,
// batching consecutive quads of one texture and blend mode into one call.
//
// Between beginFrame() and endFrame() nothing is drawn at once: the frame is
// recorded, then played back with two savings that change no pixel. A quad
// whose every pixel an opaque picture drawn later covers is left out, and
// opaque pictures are drawn without blending (the room backgrounds, the
// loading picture).

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Coverage.h"
#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Texture;

enum class BlendMode { Normal, Additive };

struct RenderStats {
    unsigned quads = 0;
    unsigned drawCalls = 0;
    unsigned culledQuads = 0;  // left out: wholly under an opaque picture, or off the target
    unsigned opaqueQuads = 0;  // drawn without blending
    double screenPixels = 0;   // pixels drawn on the screen itself (not off-screen targets), overlaps counted,
                               // while counting pixels is on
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

    // A whole frame, recorded and then played back with the savings above.
    void beginFrame();
    void endFrame();
    // On (the window): a frame that records exactly what the last one played, with no off-screen
    // target in it, is not drawn again; frameRepeated() then tells the display it need not show it.
    void setRepeatSkipping(bool on);
    bool frameRepeated() const { return repeated_; }
    // With repeat skipping: a frame whose quads are the last shown frame's, only tinted, faded or moved
    // by a few pixels (a blink, a pulse), small ones (sparkles, particles) aside, is drawn every second
    // time: at 30 a second the eye cannot tell. The window turns it off while a finger is down, so what
    // the player moves keeps up.
    void setHalfRateWhenCalm(bool on) { halfRateWhenCalm_ = on; }
    // The picture on the screen is gone (resized, uncovered): the next frame is drawn whatever it holds.
    void forgetShownFrame();
    // Off: every quad is drawn and blended as given (to compare pixels against).
    void setFillSaving(bool on) { fillSaving_ = on; }
    bool isFillSaving() const { return fillSaving_; }

    // Counting the screen's pixels costs a clip of every quad: only the overdraw readout turns it on.
    void setCountingPixels(bool on) { countingPixels_ = on; }
    const RenderStats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

private:
    struct Vertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };
    enum class Op { Quad, Clear, PushTarget, PopTarget, PushClip, PopClip };
    struct Command {
        Op op = Op::Quad;
        RefPtr<Texture> texture;
        Vec2 corners[4];
        Rect rect;  // the quad's source, or the clip
        Color4B color{0, 0, 0, 0};
        BlendMode blend = BlendMode::Normal;
        bool culled = false;
    };
    Command& record(Op op, Texture* texture = nullptr, const Rect& rect = Rect(), Color4B color = {0, 0, 0, 0});
    enum class Change { None, Calm, Moving };
    Change changeFromShownFrame() const;
    static bool isSpeck(const Command& c);
    void markHidden();
    void play(Command& c);
    void doClear(Color4B color);
    void doQuad(Texture* texture, const Vec2 corners[4], const Rect& source, Color4B color, BlendMode blend);
    void doPushTarget(Texture* target);
    void doPopTarget();
    void doPushClip(const Rect& worldRect);
    void doPopClip();
    void countScreenPixels(const Vec2 corners[4]);
    void applyTarget();
    void applyClip();
    struct Clip {
        Rect rect;           // world space, already cut by the enclosing clips
        size_t targetDepth;  // number of pushed targets when it was pushed
    };
    enum class Blend { Normal, Additive, None };
    std::vector<Clip> clips_;
    bool clipEmpty_ = false;  // the active clip has no area: nothing draws
    SDL_Renderer* device_;
    Size frame_{0, 0};
    std::vector<Texture*> targets_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Normal;
    float batchTargetHeight_ = 0;
    bool recording_ = false;
    bool fillSaving_ = true;
    bool countingPixels_ = false;
    std::vector<Command> recorded_;
    std::vector<Command> shown_;  // the frame played last on the screen, while repeat skipping is on
    bool repeatSkipping_ = false;
    bool repeated_ = false;
    bool halfRateWhenCalm_ = false;
    bool waitedLast_ = false;  // the last frame was calm and left for this one
    // The screen's clip as each recorded quad will meet it; only quads drawn on the screen itself take part.
    struct ScreenQuad {
        size_t command;
        PixelSpan clip;  // pixels the clip lets through, one to spare each side
        bool clipped;
    };
    struct Hiding {
        std::vector<ScreenQuad> quads;
        std::vector<Rect> clips;
        std::vector<PixelSpan> hiders;
    } hiding_;  // markHidden's lists, kept for their room
    std::vector<Texture*> recordedTargets_;  // the target stack as the recorded commands leave it
    RenderStats stats_;
};

}  // namespace eng
