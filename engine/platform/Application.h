#pragma once
// The engine's application hooks and its run loop. The game derives from
// Application; the host's main() builds it and calls run() with the options
// from the command line.

#include <string>

#include "engine/base/Geometry.h"

namespace eng {

struct LaunchOptions {
    bool headless = false;
    // The frame the layouts see. In a window without --size it is only the shape:
    // the window takes the largest size of it that fits the screen.
    Size size{1280, 720};
    bool sizeGiven = false;
    // Start in desktop fullscreen (otherwise the remembered choice of the player).
    bool fullscreen = false;
    float safeLeft = 0;
    std::string script;  // headless: a script file, or "" to read commands from standard input
    std::string dataDir;
    std::string resources;
    std::string title = "Trinketta";
    // A picture in the resources shown as the window's icon ("" for none).
    std::string icon;
    bool showHelp = false;
    bool showVersion = false;
};

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Asked before the drawing surface exists: the game states what it needs.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Opens the display (window, or headless), launches, and runs until quit or
    // until the script ends. Answers the process exit status.
    int run(const LaunchOptions& options);
    // Ends the window loop after the current frame (the host's exit call).
    void quit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }
    const LaunchOptions& options() const { return options_; }

    // The settings key that remembers whether the window was fullscreen.
    static constexpr const char* kFullscreenKey = "window_fullscreen";

private:
    int runWindow();
    void rememberFullscreen();
    int runHeadless();
    LaunchOptions options_;
    bool quitRequested_ = false;
};

}  // namespace eng
