// The driver's commands that act: time, touches, keys, background and foreground.

#include <cmath>
#include <cstdlib>

#include "engine/driver/Driver.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScreenLimits.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

// Reads the words at i and i + 1 without a bounds check, so the command's minArgs must cover both.
// `out` is set only on success.
bool point(const Driver::Args& a, size_t i, Vec2& out, std::string& error) {
    double x, y;
    if (!Driver::parseNumber(a[i], x) || !Driver::parseNumber(a[i + 1], y)) {
        error = "expected coordinates, got '" + a[i] + " " + a[i + 1] + "'";
        return false;
    }
    out = Vec2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

// A missing word gives `fallback`. The number is parsed as a double and then checked, so "1e3"
// passes as 1000 while "2.5" and "-1" are refused; the upper limit keeps the cast to int in range.
bool optionalCount(const Driver::Args& a, size_t i, int fallback, int& out, std::string& error) {
    out = fallback;
    if (a.size() <= i) return true;
    double v;
    if (!Driver::parseNumber(a[i], v) || v < 0 || v != std::floor(v) || v > 100000) {
        error = "expected a whole number, got '" + a[i] + "'";
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

void frame() { Director::getInstance()->advanceFrames(1); }

// The frame in between lets the scene run once with the finger down. None follows the release, so
// what that sets going first advances with the next command that moves the clock.
void tapAt(Driver& d, Vec2 p) {
    d.touchDown(p);
    frame();
    d.touchUp(p);
}

// Leaves the finger down; the caller must follow with moveAndRelease or touchUp.
void press(Driver& d, Vec2 p) {
    d.touchDown(p);
    frame();
}

// `steps` moves each followed by a frame, release at the end; the finger is down at `from`.
void moveAndRelease(Driver& d, Vec2 from, Vec2 to, int steps) {
    // Starts at 1 because the press already reported `from`. From x 0 to 100 in 4 steps the moves
    // go to 25, 50, 75 and 100, so the last one lands on the target before the release. Callers
    // pass at least 1 step.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        d.touchMove(from + (to - from) * t);
        frame();
    }
    d.touchUp(to);
}

const std::map<std::string, KeyCode>& keyNames() {
    static const std::map<std::string, KeyCode> names = {
        {"back", KeyCode::Back}, {"escape", KeyCode::Back}, {"enter", KeyCode::Enter}, {"space", KeyCode::Space}};
    return names;
}

}  // namespace

// The handlers are stored in the same driver they capture by reference, so the reference holds for
// as long as they exist.
void registerDriverInputCommands(Driver& driver) {
    Driver& d = driver;
    d.addCommand("wait", 1, 1, "SECONDS", [](const Driver::Args& a, std::string& error) {
        double s;
        // Negative values must stop here, because waitSeconds casts its frame count to unsigned.
        // The upper limit is ten hours.
        if (!Driver::parseNumber(a[0], s) || s < 0 || s > 36000) {
            error = "expected seconds, got '" + a[0] + "'";
            return false;
        }
        Driver::waitSeconds(s);
        return true;
    });
    d.addCommand("frames", 1, 1, "N", [](const Driver::Args& a, std::string& error) {
        int n;
        if (!optionalCount(a, 0, 0, n, error)) return false;
        Director::getInstance()->advanceFrames(static_cast<unsigned>(n));
        return true;
    });
    // Particles and every random choice draw from rand(): a seeded run draws the same pixels again.
    d.addCommand("seed", 1, 1, "N", [](const Driver::Args& a, std::string& error) {
        int n;
        if (!optionalCount(a, 0, 0, n, error)) return false;
        std::srand(static_cast<unsigned>(n));
        return true;
    });
    d.addCommand("tap", 2, 2, "X Y", [&d](const Driver::Args& a, std::string& error) {
        Vec2 p;
        if (!point(a, 0, p, error)) return false;
        tapAt(d, p);
        return true;
    });
    d.addCommand("drag", 4, 5, "X1 Y1 X2 Y2 [STEPS]", [&d](const Driver::Args& a, std::string& error) {
        Vec2 from, to;
        int steps;
        // All words are parsed before the press, so a bad one fails the line without leaving a
        // finger down.
        if (!point(a, 0, from, error) || !point(a, 2, to, error) || !optionalCount(a, 4, 10, steps, error))
            return false;
        press(d, from);
        // A STEPS of 0 is raised to 1, so there is at least one move between press and release.
        moveAndRelease(d, from, to, std::max(steps, 1));
        return true;
    });
    struct Phase {
        const char* name;
        void (Driver::*fn)(Vec2, int);
    };
    for (Phase phase :
         {Phase{"down", &Driver::touchDown}, Phase{"move", &Driver::touchMove}, Phase{"up", &Driver::touchUp}}) {
        // `phase` is captured by value because the loop variable is gone when the handler runs.
        // The finger defaults to 0, the one `tap` and `drag` use. No frame passes here, so a hold
        // is written as `down`, `frames 30`, `up`.
        d.addCommand(phase.name, 2, 3, "X Y [FINGER]", [&d, phase](const Driver::Args& a, std::string& error) {
            Vec2 p;
            int id;
            if (!point(a, 0, p, error) || !optionalCount(a, 2, 0, id, error)) return false;
            (d.*phase.fn)(p, id);
            return true;
        });
    }
    d.addCommand("key", 1, 1, "back|enter|space", [](const Driver::Args& a, std::string& error) {
        auto it = keyNames().find(a[0]);
        if (it == keyNames().end()) {
            error = "unknown key '" + a[0] + "'";
            return false;
        }
        EventDispatcher* events = Director::getInstance()->getEventDispatcher();
        // Press and release reach the dispatcher in the same frame, so a key cannot be held with
        // this command.
        events->keyPressed(it->second);
        events->keyReleased(it->second);
        return true;
    });
    // A player resizing the window: the frame keeps its layouts and is shown scaled.
    d.addCommand("resize", 2, 2, "W H", [](const Driver::Args& a, std::string& error) {
        double w, h;
        // The bounds refuse an empty window and keep the casts to long long below in range.
        if (!Driver::parseNumber(a[0], w) || !Driver::parseNumber(a[1], h) || w < 1 || h < 1 || w > 1e9 || h > 1e9) {
            error = "expected a window size in pixels, got '" + a[0] + " " + a[1] + "'";
            return false;
        }
        if (!screenSizeDrawable(static_cast<long long>(w), static_cast<long long>(h), error)) return false;
        Display* display = Director::getInstance()->getDisplay();
        if (!display) {
            error = "no display to resize";
            return false;
        }
        display->resizeWindow(Size(static_cast<float>(w), static_cast<float>(h)));
        return true;
    });
    // A tap where the window system would report it: window pixels, origin top-left.
    d.addCommand("tap-window", 2, 2, "X Y", [&d](const Driver::Args& a, std::string& error) {
        Vec2 p;
        if (!point(a, 0, p, error)) return false;
        Display* display = Director::getInstance()->getDisplay();
        // Without a display there is no window mapping, and the point is taken as world
        // coordinates.
        tapAt(d, display ? display->frameFit().windowToWorld(p) : p);
        return true;
    });
    // The node's centre as a pointer in the window would reach it: whole window pixels.
    d.addCommand("tap-window-node", 1, 1, "PATH", [&d](const Driver::Args& a, std::string& error) {
        Node* n = d.findNode(a[0], error);
        if (!n) return false;
        Display* display = Director::getInstance()->getDisplay();
        if (!display) {
            tapAt(d, Driver::centreOf(n));
            return true;
        }
        FrameFit f = display->frameFit();
        Vec2 pixel = f.worldToWindow(Driver::centreOf(n));
        // Moves the point to the middle of the pixel it falls in, 412.8 to 412.5, and maps it
        // back. In a window much smaller than the frame this can miss a tiny node, as a real
        // pointer would.
        tapAt(d, f.windowToWorld(Vec2(std::floor(pixel.x) + 0.5f, std::floor(pixel.y) + 0.5f)));
        return true;
    });
    d.addCommand("tap-node", 1, 1, "PATH", [&d](const Driver::Args& a, std::string& error) {
        Node* n = d.findNode(a[0], error);
        if (!n) return false;
        // Uses the exact centre with no rounding to window pixels, unlike tap-window-node.
        tapAt(d, Driver::centreOf(n));
        return true;
    });
    d.addCommand("drag-node", 2, 3, "FROM TO [STEPS]", [&d](const Driver::Args& a, std::string& error) {
        Node* from = d.findNode(a[0], error);
        if (!from) return false;
        // Measured before the press, whose frame may already move the node.
        Vec2 start = Driver::centreOf(from);
        Node* to = d.findNode(a[1], error);
        if (!to) return false;
        int steps;
        if (!optionalCount(a, 2, 10, steps, error)) return false;
        if (!d.grab(from, a[0], [&d, start] { press(d, start); }, error)) {
            // The check may have put the finger down before it refused, so it is lifted here;
            // otherwise the touch would still be open for whatever runs next.
            d.touchUp(start);
            return false;
        }
        // The target's centre is read only now, after the press and its frame, so a target that
        // shifted in that frame is aimed at where it then stands.
        moveAndRelease(d, start, Driver::centreOf(to), std::max(steps, 1));
        return true;
    });
    d.addCommand("background", 0, 0, "", [](const Driver::Args&, std::string&) {
        // With no application object the director's animation is stopped directly; `foreground`
        // mirrors this by starting it again.
        if (Application* app = Application::getInstance())
            app->applicationDidEnterBackground();
        else
            Director::getInstance()->stopAnimation();
        return true;
    });
    d.addCommand("foreground", 0, 0, "", [](const Driver::Args&, std::string&) {
        if (Application* app = Application::getInstance())
            app->applicationWillEnterForeground();
        else
            Director::getInstance()->startAnimation();
        return true;
    });
}

}  // namespace eng
