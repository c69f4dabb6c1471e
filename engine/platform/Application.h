#pragma once
// The engine's application hooks and its run loop. The game derives from
// Application; the host's main() builds it and calls run() with the options
// from the command line.

#include <string>

#include "engine/base/Geometry.h"

namespace eng {

struct LaunchOptions {
    bool headless = false;
    Size size{1280, 720};
    float safeLeft = 0;
    std::string script;  // headless: a script file, or "" to read commands from standard input
    std::string dataDir;
    std::string resources;
    std::string title = "Trinketta";
    bool showHelp = false;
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

private:
    int runWindow();
    int runHeadless();
    LaunchOptions options_;
    bool quitRequested_ = false;
};

}  // namespace eng
