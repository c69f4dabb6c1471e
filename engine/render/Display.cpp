#include "engine/render/Display.h"

#include <SDL.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

bool initVideo(std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    return true;
}

std::string nameOf(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (r && SDL_GetRendererInfo(r, &info) == 0 && info.name) return info.name;
    return "none";
}

// Owns an SDL window and its renderer; used for the real window and for offscreen GL.
// The game draws a frame of a fixed size; the window shows it scaled uniformly and
// centred (SDL's viewport and scale), and maps pointer positions back the same way.
class WindowDisplay : public Display {
public:
    WindowDisplay(DisplayKind kind, SDL_Window* w, SDL_Renderer* r, Size frame)
        : kind_(kind), window_(w), device_(r), frame_(frame), renderer_(std::make_unique<Renderer>(r)) {
        renderer_->setFrameSize(frame_);
        // A window showing a frame that has not changed need not draw it again (an idle title).
        renderer_->setRepeatSkipping(kind == DisplayKind::Window);
        refit();
    }
    ~WindowDisplay() override {
        renderer_.reset();
        bumpDeviceGeneration();
        SDL_DestroyRenderer(device_);
        SDL_DestroyWindow(window_);
    }
    DisplayKind kind() const override { return kind_; }
    Size size() const override { return frame_; }
    void setFrameSize(Size frame) override {
        frame_ = frame;
        renderer_->setFrameSize(frame_);
        refit();
    }
    Size windowSize() const override { return fit_.window; }
    Size windowPoints() const override {
        return Size(fit_.window.width / pointScale_.x, fit_.window.height / pointScale_.y);
    }
    void resizeWindow(Size pixels) override {
        SDL_SetWindowSize(window_, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        refit();
    }
    bool isFullscreen() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }
    void setFullscreen(bool on) override {
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            logWarning("window: cannot %s fullscreen: %s", on ? "enter" : "leave", SDL_GetError());
        refit();
    }
    void setIcon(const Image& picture) override;
    Renderer* renderer() override { return renderer_.get(); }
    bool drawsEveryFrame() const override { return kind_ == DisplayKind::Window; }
    void present() override { SDL_RenderPresent(device_); }
    std::string rendererName() const override { return nameOf(device_); }
    void pumpEvents(const InputHandler& input) override;

private:
    // Window points (what pointer events report) to world space.
    Vec2 toWorld(float x, float y) const { return fit_.windowToWorld(Vec2(x * pointScale_.x, y * pointScale_.y)); }
    void refit();
    DisplayKind kind_;
    SDL_Window* window_;
    SDL_Renderer* device_;
    Size frame_;
    // Where the frame sits in the window, in pixels; refit alone writes it, and the pointer
    // mapping depends on it being current.
    FrameFit fit_;
    Vec2 pointScale_{1, 1};  // pixels per window point (high-density screens)
    std::unique_ptr<Renderer> renderer_;
};

void WindowDisplay::refit() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(device_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    logDebug("window: %dx%d points, %dx%d pixels", ww, wh, pw, ph);
    renderer_->forgetShownFrame();  // a new size, or a new fit: draw the next frame in full
    if (pw < 1 || ph < 1) return;  // minimised: keep the last fit
    pointScale_ = Vec2(ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f,
                       wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f);
    fit_ = FrameFit::of(frame_, Size(static_cast<float>(pw), static_cast<float>(ph)));
    // The viewport is given in pixels at scale 1; the scale then maps the frame onto it.
    Rect r = fit_.frameInWindow();
    SDL_Rect viewport{static_cast<int>(std::lround(r.minX())), static_cast<int>(std::lround(r.minY())),
                      static_cast<int>(std::lround(r.size.width)), static_cast<int>(std::lround(r.size.height))};
    SDL_RenderSetScale(device_, 1, 1);
    SDL_RenderSetViewport(device_, &viewport);
    SDL_RenderSetScale(device_, fit_.scale, fit_.scale);
}

void WindowDisplay::setIcon(const Image& picture) {
    if (picture.empty()) return;
    // The surface borrows the picture's pixels instead of copying them, so the picture must
    // outlive it. The cast is there because SDL takes a non-const pointer; the row length is four
    // bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture.pixels().data()), picture.width(), picture.height(), 32, picture.width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logWarning("window: cannot make the icon: %s", SDL_GetError());
        return;
    }
    // SDL keeps its own copy of the icon, so the surface can be freed straight away.
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

// Maps the few keys the game hears about; None tells pumpEvents to drop the key. Escape and a
// device's back button arrive as the same code.
KeyCode translateKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_RETURN: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        default: return KeyCode::None;
    }
}

// F11, or Alt+Enter, as desktop games and media players have it.
bool isFullscreenKey(const SDL_Keysym& key) {
    return key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

void WindowDisplay::pumpEvents(const InputHandler& in) {
    SDL_Event e;
    auto call = [](const auto& fn, auto... args) {
        if (fn) fn(args...);
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: call(in.quit); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    call(in.touchBegan, 0, toWorld(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                    call(in.touchMoved, 0, toWorld(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    call(in.touchEnded, 0, toWorld(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id = static_cast<int>(e.tfinger.fingerId % 1000) + 1;
                // SDL's renderer hands finger positions over as fractions of its viewport, which
                // is the frame's place in the window (refit), a touch on the bars clamped to its edge.
                Rect shown = fit_.frameInWindow();
                Vec2 p = fit_.windowToWorld(Vec2(shown.minX() + e.tfinger.x * shown.size.width,
                                                 shown.minY() + e.tfinger.y * shown.size.height));
                if (e.type == SDL_FINGERDOWN) call(in.touchBegan, id, p);
                if (e.type == SDL_FINGERMOTION) call(in.touchMoved, id, p);
                if (e.type == SDL_FINGERUP) call(in.touchEnded, id, p);
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat && isFullscreenKey(e.key.keysym)) {
                    call(in.toggleFullscreen);
                    break;
                }
                if (!e.key.repeat && translateKey(e.key.keysym.sym) != KeyCode::None)
                    call(in.keyPressed, translateKey(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                if (isFullscreenKey(e.key.keysym)) break;
                if (translateKey(e.key.keysym.sym) != KeyCode::None)
                    call(in.keyReleased, translateKey(e.key.keysym.sym));
                break;
            case SDL_WINDOWEVENT:
                // Uncovered or shown again, the window's picture must be drawn afresh.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    renderer_->forgetShownFrame();
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) call(in.background);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) call(in.foreground);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    refit();
                    call(in.windowChanged);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    call(in.attention, false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    call(in.attention, true);
                break;
            case SDL_APP_WILLENTERBACKGROUND: call(in.background); break;
            case SDL_APP_DIDENTERFOREGROUND: call(in.foreground); break;
            default: break;
        }
    }
}

// No display at all: a software renderer drawing into memory, made on first use.
class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(Size s) : size_(s), window_(s) {}
    ~HeadlessDisplay() override {
        renderer_.reset();
        if (device_) {
            bumpDeviceGeneration();
            SDL_DestroyRenderer(device_);
        }
        if (surface_) SDL_FreeSurface(surface_);
    }
    DisplayKind kind() const override { return DisplayKind::Headless; }
    Size size() const override { return size_; }
    void setFrameSize(Size frame) override {
        if (frame == size_) return;
        size_ = frame;
        // The software renderer draws into a surface of the frame's size: both are made again on first use.
        renderer_.reset();
        if (device_) {
            keepRenderTargetsOf(device_);
            bumpDeviceGeneration();
            SDL_DestroyRenderer(device_);
            device_ = nullptr;
        }
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    Size windowSize() const override { return window_; }
    void resizeWindow(Size pixels) override { window_ = pixels; }
    bool drawsEveryFrame() const override { return false; }
    std::string rendererName() const override { return "software"; }
    Renderer* renderer() override {
        if (renderer_) return renderer_.get();
        // ARGB8888: the format SDL's software blitter has its fast paths for (textures follow it).
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size_.width), static_cast<int>(size_.height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            log("headless display: cannot allocate %gx%g pixels: %s", size_.width, size_.height, SDL_GetError());
            return nullptr;
        }
        device_ = SDL_CreateSoftwareRenderer(surface_);
        if (!device_) {
            log("headless display: no software renderer: %s", SDL_GetError());
            return nullptr;
        }
        renderer_ = std::make_unique<Renderer>(device_);
        return renderer_.get();
    }

private:
    Size size_;
    Size window_;  // what a window showing this frame would measure
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* device_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// The screen's usable area (without panels and docks), else its whole size; zero when unknown.
Size usableArea(bool whole) {
    SDL_Rect r{};
    if (!whole && SDL_GetDisplayUsableBounds(0, &r) == 0 && r.w > 0 && r.h > 0)
        return Size(static_cast<float>(r.w), static_cast<float>(r.h));
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
        return Size(static_cast<float>(mode.w), static_cast<float>(mode.h));
    return Size(0, 0);
}

std::unique_ptr<Display> openWindow(DisplayKind kind, Size size, const std::string& title, std::string& error,
                                    WindowStart start) {
    if (kind == DisplayKind::HeadlessGL) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!initVideo(error)) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    Uint32 flags = (kind == DisplayKind::Window ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    Size windowed = size, frame = size;
    if (kind == DisplayKind::Window) {
        // High-density screens (a phone's page at pixel ratio 3, a Retina or scaled desktop) draw
        // at their real pixels: the window's size stays in points, its drawable in pixels (refit).
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        Size area = usableArea(false);
        if (start.fitToScreen && area.width > 0) windowed = frame = fitShapeInArea(size, area);
        if (start.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            Size screen = usableArea(true);
            if (start.fitToScreen && screen.width > 0) frame = screen;
        }
    }
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(windowed.width), static_cast<int>(windowed.height), flags);
    if (!w) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // The window waits for the display's refresh when it offers that; benchmarks draw as fast as they can.
    Uint32 vsync = kind == DisplayKind::Window ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(w);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, 320, 180);
    return std::make_unique<WindowDisplay>(kind, w, r, frame);
}

}  // namespace

// Answers null with error set when the size is below 1 by 1 or the window cannot be made. The
// headless kind makes no SDL call at this point, so its failures show up later, in renderer().
std::unique_ptr<Display> Display::open(DisplayKind kind, Size size, const std::string& title, std::string& error,
                                       WindowStart start) {
    if (size.width < 1 || size.height < 1) {
        error = "display size must be at least 1x1";
        return nullptr;
    }
    if (kind == DisplayKind::Headless) return std::make_unique<HeadlessDisplay>(size);
    return openWindow(kind, size, title, error, start);
}

}  // namespace eng
