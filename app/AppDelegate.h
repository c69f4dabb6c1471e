#pragma once
#include "engine/platform/Application.h"

// The game's application hooks: what runs when the engine has finished launching.
class AppDelegate : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
