#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Coverage.h"
#include "engine/render/Texture.h"

namespace eng {

static_assert(sizeof(SDL_Color) == 4, "vertex colour layout");

Renderer::Renderer(SDL_Renderer* device) : device_(device) {}

Renderer::~Renderer() = default;

Size Renderer::targetSize() const {
    // Recorded pushes have not reached targets_ yet, so while recording the innermost recorded
    // target answers first. With no target open, a set frame_ takes precedence over the device's
    // output size.
    if (recording_ && !recordedTargets_.empty()) return recordedTargets_.back()->getContentSize();
    if (!targets_.empty()) return targets_.back()->getContentSize();
    if (frame_.width > 0 && frame_.height > 0) return frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void Renderer::clear(Color4B c) {
    if (recording_) {
        record(Op::Clear, nullptr, Rect(), c);
        return;
    }
    if (targets_.empty()) shown_.clear();  // drawn outside a frame: the screen no longer shows the last
    doClear(c);
}

void Renderer::doClear(Color4B c) {
    // Quads still waiting were asked for before the clear; drawn later, they would show on top of
    // it.
    flush();
    SDL_SetRenderDrawBlendMode(device_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(device_);
}

void Renderer::drawQuad(Texture* texture, const AffineTransform& toWorld, Size size, const Rect& source, Color4B color,
                        BlendMode blend) {
    // Corner order is bottom-left, bottom-right, top-left, top-right; the texture coordinates and
    // triangle indices in doQuad rely on it.
    Vec2 corners[4] = {toWorld.apply(Vec2(0, 0)), toWorld.apply(Vec2(size.width, 0)),
                       toWorld.apply(Vec2(0, size.height)), toWorld.apply(Vec2(size.width, size.height))};
    drawQuadCorners(texture, corners, source, color, blend);
}

void Renderer::drawQuadCorners(Texture* texture, const Vec2 corners[4], const Rect& source, Color4B color,
                               BlendMode blend) {
    if (color.a == 0) return;
    if (recording_) {
        Command& c = record(Op::Quad, texture, source, color);
        std::copy(corners, corners + 4, c.corners);
        c.blend = blend;
        return;
    }
    if (targets_.empty()) shown_.clear();
    doQuad(texture, corners, source, color, blend);
}

void Renderer::doQuad(Texture* texture, const Vec2 corners[4], const Rect& source, Color4B color, BlendMode blend) {
    if (clipEmpty_) return;
    SDL_Texture* dev = texture ? texture->deviceTexture(device_) : nullptr;
    if (texture && !dev) return;
    Blend mode = blend == BlendMode::Additive ? Blend::Additive : Blend::Normal;
    // Opaque pixels at full opacity cover what is under them: blending would only cost fill.
    if (fillSaving_ && mode == Blend::Normal && color.a == 255 && (!texture || texture->isOpaque()))
        mode = Blend::None;
    if (dev != batchTexture_ || mode != batchBlend_ || vertices_.size() > 60000) {
        flush();
        batchTexture_ = dev;
        batchBlend_ = mode;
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
    if (mode == Blend::None) ++stats_.opaqueQuads;
    if (countingPixels_ && targets_.empty()) countScreenPixels(corners);
}

void Renderer::countScreenPixels(const Vec2 corners[4]) {
    Size s = targetSize();
    Rect bounds(0, 0, s.width, s.height);
    // Only a clip set on the screen itself narrows the count; corners and clip are both still in
    // world space here.
    if (!clips_.empty() && clips_.back().targetDepth == 0) bounds = clips_.back().rect;
    stats_.screenPixels += areaInside(corners, bounds);
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    // Indexed by the value of Blend, so the order here must follow that enum.
    static const SDL_BlendMode modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_NONE};
    SDL_BlendMode mode = modes[static_cast<int>(batchBlend_)];
    // SDL takes the blend mode from the texture when there is one, and from the renderer for plain
    // colour.
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, mode);
    else
        SDL_SetRenderDrawBlendMode(device_, mode);
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "vertex layout matches SDL_Vertex");
    SDL_RenderGeometry(device_, batchTexture_, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                       static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.drawCalls;
    vertices_.clear();
    indices_.clear();
}

void Renderer::applyTarget() {
    // A null target sends drawing back to the screen.
    SDL_Texture* t = targets_.empty() ? nullptr : targets_.back()->deviceTexture(device_);
    SDL_SetRenderTarget(device_, t);
}

void Renderer::pushTarget(Texture* target) {
    if (!target || !target->isRenderTarget()) {
        log("pushTarget: not a render target");
        return;
    }
    if (recording_) {
        // Kept beside the command so that targetSize() answers for the new target while nothing
        // has been played.
        recordedTargets_.push_back(target);
        record(Op::PushTarget, target);
        return;
    }
    doPushTarget(target);
}

void Renderer::doPushTarget(Texture* target) {
    // The order matters: waiting quads go to the old target, then the target switches, and only
    // then is the clip set, since its rows are counted from the new target's height.
    flush();
    targets_.push_back(target);
    applyTarget();
    applyClip();
}

void Renderer::popTarget() {
    if (recording_) {
        if (!recordedTargets_.empty()) recordedTargets_.pop_back();
        record(Op::PopTarget);
        return;
    }
    doPopTarget();
}

void Renderer::doPopTarget() {
    flush();
    if (!targets_.empty()) targets_.pop_back();
    // The target has just left the stack, so a clip with a greater depth belonged to it. Left in
    // place, such clips would keep the outer target's own clip from being restored.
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
    // Rectangles that do not meet give zero size, never negative: 0 to 10 and 20 to 30 yield x0 =
    // 20 and width 0.
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// A rectangle with a negative width or height, as a mirrored transform gives, made upright.
Rect upright(const Rect& r) {
    float x0 = std::min(r.minX(), r.maxX()), y0 = std::min(r.minY(), r.maxY());
    return Rect(x0, y0, std::fabs(r.size.width), std::fabs(r.size.height));
}
}  // namespace

void Renderer::pushClip(const Rect& worldRect) {
    if (recording_) {
        record(Op::PushClip, nullptr, worldRect);
        return;
    }
    doPushClip(worldRect);
}

void Renderer::popClip() {
    if (recording_) {
        record(Op::PopClip);
        return;
    }
    doPopClip();
}

void Renderer::doPushClip(const Rect& worldRect) {
    flush();
    Rect r = upright(worldRect);
    // A clip is cut by the one around it only on the same target; the screen's clip has no meaning
    // inside an off-screen picture.
    if (!clips_.empty() && clips_.back().targetDepth == targets_.size()) r = intersection(clips_.back().rect, r);
    clips_.push_back({r, targets_.size()});
    applyClip();
}

void Renderer::doPopClip() {
    flush();
    // A clip of an outer target cannot be popped while an inner one is open.
    if (clips_.empty() || clips_.back().targetDepth != targets_.size()) {
        log("popClip: no clip open on this target");
        return;
    }
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    clipEmpty_ = false;
    // The outer target's clip stays on the stack but is not in force here.
    if (clips_.empty() || clips_.back().targetDepth != targets_.size()) {
        SDL_RenderSetClipRect(device_, nullptr);
        return;
    }
    // The device counts rows from the top.
    const Rect& r = clips_.back().rect;
    float h = targetSize().height;
    // Edges are rounded rather than sizes, so clips that share an edge meet without a gap. On a
    // target 100 high, y from 10.4 to 30.4 becomes rows 70 to 90.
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
    // Recording stays off after this, so later calls draw directly until the next beginFrame().
    if (recording_) endFrame();  // the pixels of what was asked for so far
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

void Renderer::beginFrame() {
    // A frame still open is played, not thrown away.
    if (recording_) endFrame();
    recording_ = true;
    recorded_.clear();
    // Targets may already be open when recording starts, and sizes must be right from the first
    // command.
    recordedTargets_ = targets_;
}

Renderer::Command& Renderer::record(Op op, Texture* texture, const Rect& rect, Color4B color) {
    Command& c = recorded_.emplace_back();
    c.op = op;
    c.texture = texture;
    c.rect = rect;
    c.color = color;
    return c;
}

void Renderer::setRepeatSkipping(bool on) {
    repeatSkipping_ = on;
    shown_.clear();
}

void Renderer::forgetShownFrame() { shown_.clear(); }

namespace {
// Calm: moved by at most this many pixels on each corner since the frame shown.
constexpr float kCalmPixels = 3;
// Sparkles and particles: quads no larger than this each way come and go without making a frame busy.
constexpr float kSpeckPixels = 64;

bool closeCorners(const Vec2 (&a)[4], const Vec2 (&b)[4]) {
    for (int i = 0; i < 4; ++i)
        if (std::fabs(a[i].x - b[i].x) > kCalmPixels || std::fabs(a[i].y - b[i].y) > kCalmPixels) return false;
    return true;
}
}  // namespace

bool Renderer::isSpeck(const Command& c) {
    if (c.op != Op::Quad) return false;
    PixelSpan reach = touchedPixels(c.corners);
    return reach.x1 - reach.x0 <= kSpeckPixels && reach.y1 - reach.y0 <= kSpeckPixels;
}

// The same commands on the same pictures draw the same pixels. Pictures never change under a texture
// (a new label or snapshot is a new texture, and the last frame's hold theirs), but an off-screen
// target may be drawn into between frames, so a frame that draws one or from one always counts as moving.
// Calm: the rest, specks aside, is the same up to tints, fades and moves of a few pixels.
Renderer::Change Renderer::changeFromShownFrame() const {
    if (!targets_.empty() || shown_.empty()) return Change::Moving;
    for (const Command& c : recorded_)
        if (c.op == Op::PushTarget || (c.texture && c.texture->isRenderTarget())) return Change::Moving;
    bool exact = shown_.size() == recorded_.size();
    size_t i = 0, j = 0;
    for (;;) {
        // Specks are passed over, and any difference among them only makes the frame calm.
        while (i < recorded_.size() && isSpeck(recorded_[i])) ++i;
        while (j < shown_.size() && isSpeck(shown_[j])) ++j;
        if (i == recorded_.size() || j == shown_.size()) break;
        const Command &a = recorded_[i++], &b = shown_[j++];
        if (a.op != b.op || a.texture != b.texture || a.blend != b.blend) return Change::Moving;
        if (a.color == b.color && a.rect == b.rect && std::equal(a.corners, a.corners + 4, b.corners)) continue;
        if (a.op != Op::Quad || a.rect != b.rect || !closeCorners(a.corners, b.corners)) return Change::Moving;
        exact = false;
    }
    if (i != recorded_.size() || j != shown_.size()) return Change::Moving;
    if (exact)  // the others match: the specks too?
        for (size_t k = 0; k < recorded_.size() && exact; ++k) {
            const Command &a = recorded_[k], &b = shown_[k];
            exact = a.op == b.op && a.texture == b.texture && a.blend == b.blend && a.color == b.color &&
                    a.rect == b.rect && std::equal(a.corners, a.corners + 4, b.corners);
        }
    return exact ? Change::None : Change::Calm;
}

void Renderer::endFrame() {
    if (!recording_) return;
    recording_ = false;
    repeated_ = false;
    if (repeatSkipping_) {
        Change change = changeFromShownFrame();
        bool wait = change == Change::Calm && halfRateWhenCalm_ && !waitedLast_;
        repeated_ = change == Change::None || wait;
        waitedLast_ = wait;
    }
    if (repeated_) {
        recorded_.clear();
        recordedTargets_.clear();
        return;
    }
    // Pictures decoded on demand: every one the frame needs goes to the workers now, so they decode side by
    // side while the first are drawn.
    for (Command& c : recorded_)
        if (c.op == Op::Quad && c.texture) c.texture->startDecoding();
    if (fillSaving_) markHidden();
    for (Command& c : recorded_) play(c);
    if (repeatSkipping_ && targets_.empty())
        shown_.swap(recorded_);  // kept, room and all, to compare the next frame with
    else
        shown_.clear();
    recorded_.clear();
    recordedTargets_.clear();
}

void Renderer::play(Command& c) {
    switch (c.op) {
        case Op::Quad:
            if (c.culled)
                ++stats_.culledQuads;
            else
                doQuad(c.texture.get(), c.corners, c.rect, c.color, c.blend);
            break;
        case Op::Clear: doClear(c.color); break;
        case Op::PushTarget: doPushTarget(c.texture.get()); break;
        case Op::PopTarget: doPopTarget(); break;
        case Op::PushClip: doPushClip(c.rect); break;
        case Op::PopClip: doPopClip(); break;
    }
}

namespace {

// The device clips to whole pixels, rounded.
PixelSpan clipSpan(const Rect& r) {
    // Spans include both ends, hence the minus one: a clip from 10 to 20 lets through pixels 10 to
    // 19.
    return {static_cast<int>(std::lround(r.minX())), static_cast<int>(std::lround(r.minY())),
            static_cast<int>(std::lround(r.maxX())) - 1, static_cast<int>(std::lround(r.maxY())) - 1};
}

// A negative amount shrinks the span.
PixelSpan grown(PixelSpan s, int by) { return {s.x0 - by, s.y0 - by, s.x1 + by, s.y1 + by}; }

// isOpaque() speaks for the texture's own pixels only, so a source reaching past the edge cannot
// count as covering.
bool sourceInside(const Rect& source, const Texture* t) {
    Rect s = upright(source);
    return s.minX() >= 0 && s.minY() >= 0 && s.maxX() <= static_cast<float>(t->width()) &&
           s.maxY() <= static_cast<float>(t->height());
}

}  // namespace

// Walks the frame from the top down, keeping the opaque rectangles met so far;
// a quad under one of them, or wholly off the screen, is marked to be left out.
void Renderer::markHidden() {
    Size s = targetSize();
    const PixelSpan screen{0, 0, static_cast<int>(s.width) - 1, static_cast<int>(s.height) - 1};
    // Kept from frame to frame, so a frame allocates nothing once the first has run.
    std::vector<ScreenQuad>& quads = hiding_.quads;
    std::vector<Rect>& clipStack = hiding_.clips;  // clips pushed on the screen itself, already cut
    std::vector<PixelSpan>& hiders = hiding_.hiders;
    quads.clear();
    clipStack.clear();
    hiders.clear();
    size_t depth = targets_.size();
    size_t clipDepth = 0;         // clips pushed inside off-screen targets
    for (size_t i = 0; i < recorded_.size(); ++i) {
        const Command& c = recorded_[i];
        switch (c.op) {
            case Op::PushTarget: ++depth; break;
            case Op::PopTarget:
                if (depth) --depth;
                break;
            case Op::PushClip:
                if (depth) {
                    ++clipDepth;
                } else {
                    Rect r = upright(c.rect);
                    clipStack.push_back(clipStack.empty() ? r : intersection(clipStack.back(), r));
                }
                break;
            case Op::PopClip:
                if (depth && clipDepth)
                    --clipDepth;
                else if (!clipStack.empty())
                    clipStack.pop_back();
                break;
            case Op::Quad:
                if (depth == 0)
                    quads.push_back({i, clipStack.empty() ? screen : clipSpan(clipStack.back()), !clipStack.empty()});
                break;
            case Op::Clear: break;
        }
    }
    for (auto q = quads.rbegin(); q != quads.rend(); ++q) {
        Command& c = recorded_[q->command];
        PixelSpan reach = touchedPixels(c.corners).cut(screen);
        if (q->clipped) reach = reach.cut(grown(q->clip, 1));
        bool hidden = reach.empty();
        for (size_t h = 0; !hidden && h < hiders.size(); ++h) hidden = hiders[h].contains(reach);
        if (hidden) {
            c.culled = true;
            continue;
        }
        Rect box;
        if (c.blend != BlendMode::Normal || c.color.a != 255 || !axisAligned(c.corners, box)) continue;
        if (c.texture && (!sourceInside(c.rect, c.texture.get()) || !c.texture->isOpaque())) continue;
        PixelSpan covers = hiddenPixels(box);
        if (q->clipped) covers = covers.cut(grown(q->clip, -1));
        if (!covers.empty()) hiders.push_back(covers);
    }
}

}  // namespace eng
