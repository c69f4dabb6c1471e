#include "engine/render/Display.h"

#include <SDL.h>

#include "engine/base/Log.h"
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
class WindowDisplay : public Display {
public:
    WindowDisplay(DisplayKind kind, SDL_Window* w, SDL_Renderer* r, Size s)
        : kind_(kind), window_(w), device_(r), size_(s), renderer_(std::make_unique<Renderer>(r)) {}
    ~WindowDisplay() override {
        renderer_.reset();
        bumpDeviceGeneration();
        SDL_DestroyRenderer(device_);
        SDL_DestroyWindow(window_);
    }
    DisplayKind kind() const override { return kind_; }
    Size size() const override { return size_; }
    Renderer* renderer() override { return renderer_.get(); }
    bool drawsEveryFrame() const override { return kind_ == DisplayKind::Window; }
    void present() override { SDL_RenderPresent(device_); }
    std::string rendererName() const override { return nameOf(device_); }
    void pumpEvents(const InputHandler& in) override;

private:
    Vec2 toWorld(float x, float y) const { return {x, size_.height - y}; }
    DisplayKind kind_;
    SDL_Window* window_;
    SDL_Renderer* device_;
    Size size_;
    std::unique_ptr<Renderer> renderer_;
};

KeyCode translateKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_RETURN: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        default: return KeyCode::None;
    }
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
                Vec2 p = toWorld(e.tfinger.x * size_.width, e.tfinger.y * size_.height);
                if (e.type == SDL_FINGERDOWN) call(in.touchBegan, id, p);
                if (e.type == SDL_FINGERMOTION) call(in.touchMoved, id, p);
                if (e.type == SDL_FINGERUP) call(in.touchEnded, id, p);
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat && translateKey(e.key.keysym.sym) != KeyCode::None)
                    call(in.keyPressed, translateKey(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                if (translateKey(e.key.keysym.sym) != KeyCode::None)
                    call(in.keyReleased, translateKey(e.key.keysym.sym));
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) call(in.background);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) call(in.foreground);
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
    explicit HeadlessDisplay(Size s) : size_(s) {}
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
    bool drawsEveryFrame() const override { return false; }
    std::string rendererName() const override { return "software"; }
    Renderer* renderer() override {
        if (renderer_) return renderer_.get();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size_.width), static_cast<int>(size_.height), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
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
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* device_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

std::unique_ptr<Display> openWindow(DisplayKind kind, Size size, const std::string& title, std::string& error) {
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
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!w) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(w);
        return nullptr;
    }
    return std::make_unique<WindowDisplay>(kind, w, r, size);
}

}  // namespace

std::unique_ptr<Display> Display::open(DisplayKind kind, Size size, const std::string& title, std::string& error) {
    if (size.width < 1 || size.height < 1) {
        error = "display size must be at least 1x1";
        return nullptr;
    }
    if (kind == DisplayKind::Headless) return std::make_unique<HeadlessDisplay>(size);
    return openWindow(kind, size, title, error);
}

}  // namespace eng
