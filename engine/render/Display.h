#pragma once
// Where frames go. The window draws every frame on the GPU; the headless
// displays draw only when someone asks for pixels (a screenshot, a render
// texture, a test), so a headless frame costs no drawing at all.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/events/EventListener.h"

struct SDL_Renderer;

namespace eng {

class Renderer;

enum class DisplayKind {
    Window,      // a real window, accelerated renderer
    Headless,    // no display: software renderer, exact and identical pixels everywhere
    HeadlessGL,  // no display: OpenGL through the offscreen video driver (benchmarks)
};

// What the window reports while it pumps its events.
struct InputHandler {
    std::function<void(int id, Vec2 p)> touchBegan, touchMoved, touchEnded, touchCancelled;
    std::function<void(KeyCode)> keyPressed, keyReleased;
    std::function<void()> quit, background, foreground;
};

class Display {
public:
    virtual ~Display() = default;
    // Opens a display of `size` pixels; on failure answers null and sets `error`.
    static std::unique_ptr<Display> open(DisplayKind kind, Size size, const std::string& title, std::string& error);

    virtual DisplayKind kind() const = 0;
    virtual Size size() const = 0;
    // The drawing device; headless displays make theirs on first use.
    virtual Renderer* renderer() = 0;
    virtual bool drawsEveryFrame() const = 0;
    virtual void present() {}
    // Window only: pumps pending platform events into `input`.
    virtual void pumpEvents(const InputHandler& input) { (void)input; }
    // A short description for logs and docs ("software", "opengl", ...).
    virtual std::string rendererName() const = 0;
};

}  // namespace eng
