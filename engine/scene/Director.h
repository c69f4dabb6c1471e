#pragma once
// The frame loop: the running scene, the window size, the virtual clock, and the
// services every node reaches (scheduler, actions, events, textures).
//
// Time is virtual: a step advances the clock by the frame interval, whatever
// the wall clock says. Headless, a frame is one step and frames happen only when
// the caller asks for them; the window and the page turn the real time between
// display frames into whole steps (advanceRealTime) and draw once after them.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/scene/FixedStepClock.h"
#include "engine/scene/FrameTimes.h"

namespace eng {

class ActionManager;
class Display;
class EventDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

class Director {
public:
    static Director* getInstance();
    // Null before the first getInstance() (and after shutdown); lets destructors stay quiet.
    static Director* peekInstance();

    // --- scenes ---
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;

    // --- display ---
    void setDisplay(std::unique_ptr<Display> display);
    Display* getDisplay() const { return display_.get(); }
    Size getWinSize() const;
    // Without a display: the size the layouts should see (replaces a headless display made earlier).
    void setWinSize(Size s);
    // The part of the window clear of cut-outs, in window pixels.
    Rect getSafeAreaRect() const;
    void setSafeAreaInsets(float left, float right, float top, float bottom);
    void setClearColor(Color4B c) { clearColor_ = c; }

    // --- loop ---
    double getAnimationInterval() const { return interval_; }
    void setAnimationInterval(double seconds);
    void setDisplayStats(bool on) { displayStats_ = on; }
    // The window draws one frame in `n` (1: every frame); a hidden or unfocused window draws few.
    void setDrawEvery(unsigned n) { drawEvery_ = n ? n : 1; }
    unsigned getDrawEvery() const { return drawEvery_; }
    bool isDisplayStats() const { return displayStats_; }
    // Background stops the loop (no actions, no updates); foreground restarts it.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame of the loop: posted tasks, actions, updates, and drawing if the
    // display draws every frame. Does nothing but posted tasks while stopped.
    void mainLoop();
    // Runs `frames` frames back to back (headless time travel).
    void advanceFrames(unsigned frames);
    // One display frame of the window or the page, `elapsed` seconds of real time after the
    // last: as many steps of the interval as fit (FixedStepClock), then one drawing if the
    // game moved. Answers the steps run.
    unsigned advanceRealTime(double elapsed);
    // The real time until the next step is due (the window sleeps that long when it can).
    double timeToNextStep() const { return interval_ - realClock_.remainder(); }
    double getTotalTime() const { return totalTime_; }
    unsigned long getTotalFrames() const { return totalFrames_; }
    // The engine thread's time for each frame; the game restarts it at each scene change.
    FrameTimes& frameTimes() { return frameTimes_; }

    // Draws the running scene into the display and answers its pixels.
    Image captureScreen();
    // Draws the running scene (window: then shows it).
    void drawScene();
    // Called after each frame the window has shown (a scripted page waits there for the browser).
    void setFrameShown(std::function<void()> hook) { frameShown_ = std::move(hook); }
    // The drawing device; without a display, a headless one of the window size is made.
    Renderer* getRenderer();

    // Thread-safe: `task` runs on the engine thread at the start of the next frame.
    void runOnMainThread(std::function<void()> task);
    void drainMainThreadTasks();
    // Runs at the start of every frame, before the posted tasks; empty for none.
    // Lets the automation driver have the network answer between frames.
    void setFrameGate(std::function<void()> gate) { frameGate_ = std::move(gate); }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    TextureCache* getTextureCache() const { return textureCache_.get(); }

    // Drops the scene, all actions, listeners, tasks and textures and resets the
    // clock; tests use it to start each case from nothing.
    void reset();

private:
    Director();
    ~Director();
    // The frame's start: the driver's gate and the posted tasks. Answers whether the game runs.
    bool beginFrame();
    // One step of the game's clock: actions and updates.
    void step();
    // advanceRealTime's work, timed by it.
    unsigned advanceSteps(double elapsed);
    // Draws and shows the frame if the display draws every frame and this is one it shows.
    void drawIfShown(unsigned long frameNumber);

    RefPtr<Scene> scene_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<TextureCache> textureCache_;
    Size winSize_{1280, 720};
    float insetLeft_ = 0, insetRight_ = 0, insetTop_ = 0, insetBottom_ = 0;
    Color4B clearColor_{0, 0, 0, 255};
    double interval_ = 1.0 / 60;
    bool animating_ = true;
    std::function<void()> frameGate_;
    bool displayStats_ = false;
    unsigned drawEvery_ = 1;
    double totalTime_ = 0;
    unsigned long totalFrames_ = 0;
    FixedStepClock realClock_;
    FrameTimes frameTimes_;
    unsigned long realFrames_ = 0;  // display frames drawn by advanceRealTime, for drawEvery_
    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;
    std::function<void()> frameShown_;
};

}  // namespace eng
