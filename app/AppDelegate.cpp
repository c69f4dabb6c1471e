/*
 * Launches the shared Director with its first scene and pauses or resumes its frame loop with the
 * app.
 */
#include "app/AppDelegate.h"

#include "app/TestScene.h"
#include "engine/scene/Director.h"

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    director->setDisplayStats(false);
    // The 1.0 matters: integer 1 / 60 would be 0.
    director->setAnimationInterval(1.0 / 60);
    director->runWithScene(createTestScene());
    return true;
}

// Background only stops the frame loop; coming back restarts it.
void AppDelegate::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }
