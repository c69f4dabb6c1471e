#pragma once
#include "engine/platform/Application.h"

// The game's application hooks: what runs when the engine has finished launching.
class AppDelegate : public eng::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // The launch sequence alone (tests run it without a display).
    static void launchGame();
};

