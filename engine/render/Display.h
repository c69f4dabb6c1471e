#pragma once
// Where frames go. The window draws every frame on the GPU; the headless
// displays draw only when someone asks for pixels (a screenshot, a render
// texture, a test), so a headless frame costs no drawing at all.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/events/EventListener.h"
#include "engine/render/FrameFit.h"

struct SDL_Renderer;

namespace eng {

class Image;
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
    // F11 or Alt+Enter; and the window's size or fullscreen state changed (by us or the window manager).
    std::function<void()> toggleFullscreen, windowChanged;
    // The window gained (true) or lost (false) the player's attention: focus, or being shown.
    std::function<void(bool)> attention;
};

// How a real window starts. The frame the game lays out for is set when the
// display opens; a resize scales it (FrameFit) until the game takes the window's
// new size as its frame (setFrameSize, at the next scene change).
struct WindowStart {
    // The size given is only a shape: the window takes the largest size of that
    // shape that fits the screen's usable area.
    bool fitToScreen = false;
    // Desktop fullscreen; the frame is then the whole screen unless a size was given.
    bool fullscreen = false;
};

class Display {
public:
    virtual ~Display() = default;
    // Opens a display of `size` pixels; on failure answers null and sets `error`.
    static std::unique_ptr<Display> open(DisplayKind kind, Size size, const std::string& title, std::string& error,
                                         WindowStart start = {});

    virtual DisplayKind kind() const = 0;
    // The frame the game lays out for: world space.
    virtual Size size() const = 0;
    // From now on the game lays out for `frame` (the window's size when a new scene is built);
    // the picture fills the window again without bars.
    virtual void setFrameSize(Size frame) { (void)frame; }
    // Sizes, all here: size() is the frame in world units (what layouts see); windowSize() is
    // the window's drawable in pixels; windowPoints() the window in points, which pointer events
    // use and a frame refitted to the window takes (on a high-density screen the pixels are a
    // multiple of it: 2532x1170 pixels for 844x390 points at ratio 3); frameFit().scale is
    // pixels per world unit.
    // The window's drawing area in pixels; the frame shows in it scaled uniformly, with bars.
    virtual Size windowSize() const { return size(); }
    virtual Size windowPoints() const { return windowSize(); }
    // Window: asks the window system for this size. Headless: the size the window now has
    // (the driver plays a player resizing the window).
    virtual void resizeWindow(Size pixels) { (void)pixels; }
    FrameFit frameFit() const { return FrameFit::of(size(), windowSize()); }
    virtual bool isFullscreen() const { return false; }
    virtual void setFullscreen(bool on) { (void)on; }
    // Window only: the picture the window system shows for the window.
    virtual void setIcon(const Image& picture) { (void)picture; }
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
