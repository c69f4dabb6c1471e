#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace eng {

namespace {
Director* g_director = nullptr;
// Of a 16.7 ms frame, what uploading decoded pictures may take.
constexpr double kUploadBudgetSeconds = 0.004;
}

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();  // lives for the whole process
    return g_director;
}

Director* Director::peekInstance() { return g_director; }

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      textureCache_(std::make_unique<TextureCache>()) {
    textureCache_->setDecodeOnDemand(true);  // no display yet: a headless one comes when pixels are asked for
}

Director::~Director() = default;

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    DeferredRelease scope;
    // Holds the outgoing scene through its onExit() and cleanup() and until the new one has
    // entered, since assigning scene_ drops the Director's other reference.
    RefPtr<Scene> old = scene_;
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    scene_ = scene;
    if (scene_) {
        scene_->setContentSize(getWinSize());
        scene_->onEnter();
    }
}

Scene* Director::getRunningScene() const { return scene_.get(); }

void Director::setDisplay(std::unique_ptr<Display> display) {
    display_ = std::move(display);
    if (display_) winSize_ = display_->size();
    // Without a display one is made headless when pixels are asked for.
    textureCache_->setDecodeOnDemand(!display_ || display_->kind() == DisplayKind::Headless);
}

// A headless display of another size is dropped, and getRenderer() opens one at the new size when
// next asked. Any other display stays, and getWinSize() goes on answering with its size.
void Director::setWinSize(Size s) {
    winSize_ = s;
    if (display_ && display_->kind() == DisplayKind::Headless && display_->size() != s) display_.reset();
}

Size Director::getWinSize() const { return display_ ? display_->size() : winSize_; }

Rect Director::getSafeAreaRect() const {
    Size s = getWinSize();
    // A 1000 × 500 display with insets of 40 left and right and 20 at the bottom gives origin (40,
    // 20) and size 920 × 480.
    return Rect(insetLeft_, insetBottom_, s.width - insetLeft_ - insetRight_, s.height - insetTop_ - insetBottom_);
}

void Director::setSafeAreaInsets(float left, float right, float top, float bottom) {
    insetLeft_ = left;
    insetRight_ = right;
    insetTop_ = top;
    insetBottom_ = bottom;
}

void Director::runOnMainThread(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

void Director::drainMainThreadTasks() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(tasksMutex_);
        batch.swap(tasks_);
    }
    // The tasks run with the mutex free, so one of them may call runOnMainThread() without locking
    // up; what it adds waits for the next drain.
    for (auto& t : batch) t();
}

void Director::setAnimationInterval(double seconds) {
    interval_ = seconds;
    realClock_.restart(seconds);
}

bool Director::beginFrame() {
    if (frameGate_) frameGate_();
    drainMainThreadTasks();
    return animating_;
}

void Director::step() {
    double dt = interval_;
    totalTime_ += dt;
    ++totalFrames_;
    actionManager_->update(dt);
    scheduler_->update(static_cast<float>(dt));
}

void Director::drawIfShown(unsigned long frameNumber) {
    if (!display_ || !display_->drawsEveryFrame() || frameNumber % drawEvery_ != 0) return;
    // A new scene's pictures reach the device a few a frame while the loading screen still covers them.
    if (Renderer* r = display_->renderer()) textureCache_->uploadDecoded(r->device(), kUploadBudgetSeconds);
    drawScene();
}

void Director::mainLoop() {
    DeferredRelease scope;
    frameTimes_.frameStarted();
    if (beginFrame()) {
        step();
        drawIfShown(totalFrames_);
    }
    frameTimes_.frameEnded();
}

void Director::advanceFrames(unsigned frames) {
    for (unsigned i = 0; i < frames; ++i) mainLoop();
}

unsigned Director::advanceRealTime(double elapsed) {
    frameTimes_.frameStarted();
    unsigned steps = advanceSteps(elapsed);
    frameTimes_.frameEnded();
    return steps;
}

unsigned Director::advanceSteps(double elapsed) {
    DeferredRelease scope;
    unsigned steps = realClock_.advance(elapsed);
    if (!beginFrame()) return 0;
    // Each step after the first starts like a frame of its own, so tasks posted by one step run before the next.
    for (unsigned i = 0; i < steps; ++i) {
        if (i > 0 && !beginFrame()) return i;
        step();
    }
    // Nothing moved on a screen faster than the steps: the picture shown is still right.
    if (steps > 0) drawIfShown(++realFrames_);
    return steps;
}

Renderer* Director::getRenderer() {
    // Pixels asked for with no display at all (a unit test): draw headless at the window size.
    if (!display_) {
        std::string error;
        display_ = Display::open(DisplayKind::Headless, winSize_, "", error);
        if (!display_) {
            log("no display: %s", error.c_str());
            return nullptr;
        }
    }
    return display_->renderer();
}

void Director::drawScene() {
    Renderer* r = getRenderer();
    if (!r) return;
    DeferredRelease scope;
    r->setHalfRateWhenCalm(!eventDispatcher_->touchHeld());
    r->beginFrame();
    r->clear(clearColor_);
    if (scene_) scene_->visit(*r, AffineTransform::identity(), 255, Color3B::white());
    r->endFrame();
    r->flush();
    if (!display_->drawsEveryFrame()) return;
    // A frame the renderer did not draw again is still on the screen.
    if (!r->frameRepeated()) display_->present();
    if (frameShown_) frameShown_();
}

Image Director::captureScreen() {
    Renderer* r = getRenderer();
    if (!r) {
        log("screenshot: no display to draw into");
        return Image();
    }
    DeferredRelease scope;
    r->forgetShownFrame();  // the pixels are read back: they must be drawn, whatever the screen shows
    r->beginFrame();
    r->clear(clearColor_);
    if (scene_) scene_->visit(*r, AffineTransform::identity(), 255, Color3B::white());
    r->endFrame();
    return r->readPixels();
}

void Director::reset() {
    DeferredRelease scope;
    replaceScene(nullptr);
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    scheduler_->update(0);
    eventDispatcher_->removeAllEventListeners();
    {
        std::lock_guard<std::mutex> lock(tasksMutex_);
        tasks_.clear();
    }
    textureCache_->removeAllTextures();
    totalTime_ = 0;
    totalFrames_ = 0;
    frameTimes_.restart();
    animating_ = true;
    frameGate_ = nullptr;
    interval_ = 1.0 / 60;
    realClock_.restart(interval_);
    realFrames_ = 0;
    drawEvery_ = 1;
    frameShown_ = nullptr;
    insetLeft_ = insetRight_ = insetTop_ = insetBottom_ = 0;
}

}  // namespace eng
