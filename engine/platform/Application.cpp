#include "engine/platform/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <functional>

#include "engine/web/PageScript.h"
#endif

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/driver/Driver.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/text/Label.h"

namespace eng {

namespace {
Application* g_app = nullptr;
// Frames per drawn frame while the window is hidden or unfocused: 6 draws a second.
constexpr unsigned kUnwatchedDrawEvery = 10;
}

Application::Application() { g_app = this; }

Application::~Application() {
    if (g_app == this) g_app = nullptr;
}

Application* Application::getInstance() { return g_app; }

namespace {
// A launch that cannot work stops before anything opens, with one line and status 2.
bool launchable(const LaunchOptions& options) {
    std::string why;
    if (!options.script.empty() && !Driver::isReadableScript(options.script, why)) {
        std::fprintf(stderr, "trinketta: %s: cannot read the script (%s)\n", options.script.c_str(), why.c_str());
        return false;
    }
    if (!options.resources.empty() && !FileUtils::isReadableFolder(options.resources, why)) {
        std::fprintf(stderr, "trinketta: the resource folder %s cannot be used (%s)\n", options.resources.c_str(),
                     why.c_str());
        return false;
    }
    return true;
}
}  // namespace

int Application::run(const LaunchOptions& options) {
    options_ = options;
    if (!launchable(options)) return 2;
    FileUtils* files = FileUtils::getInstance();
    if (!options.resources.empty()) files->setResourceRoot(options.resources);
    if (!options.dataDir.empty()) {
        files->setWritablePath(options.dataDir);
        UserDefault::setDataDirectory(options.dataDir);
    }
    // Headless runs play no sound: every call is recorded for the driver instead.
    if (options.headless) AudioEngine::getInstance()->useRecordingBackend();

    initGLContextAttrs();
    std::string error;
    WindowStart start;
    start.fitToScreen = !options.sizeGiven;
    start.fullscreen = options.fullscreen || (!options.headless && UserDefault::getInstance()->getBoolForKey(kFullscreenKey));
#ifdef __EMSCRIPTEN__
    // The page's canvas shows a scripted run too.
    const DisplayKind kind = DisplayKind::Window;
#else
    const DisplayKind kind = options.headless ? DisplayKind::Headless : DisplayKind::Window;
#endif
    auto display = Display::open(kind, options.size, options.title, error, start);
    if (!display) {
        std::fprintf(stderr, "trinketta: %s\n", error.c_str());
        return 1;
    }
    if (!options.icon.empty()) display->setIcon(Image::loadFile(files->fullPathForFilename(options.icon)));
    Director* director = Director::getInstance();
    director->setDisplay(std::move(display));
    director->setSafeAreaInsets(options.safeLeft, 0, 0, 0);

    if (!applicationDidFinishLaunching()) {
        std::fprintf(stderr, "trinketta: launch failed\n");
        return 1;
    }
    return options.headless ? runHeadless() : runWindow();
}

int Application::runHeadless() {
    Driver* driver = Driver::getInstance();
#ifdef __EMSCRIPTEN__
    // A page has no standard input, and the browser must draw between the frames.
    Director::getInstance()->setFrameShown(waitForAnimationFrame);
    Director::getInstance()->setDrawEvery(pageFramesPerDraw());
    int status = driver->runFile(options_.script);
    tellPageScriptEnded(status);
    return status;
#else
    if (options_.script.empty()) return driver->runStream(stdin, "<stdin>");
    return driver->runFile(options_.script);
#endif
}

int Application::runWindow() {
    Director* director = Director::getInstance();
    EventDispatcher* events = director->getEventDispatcher();
    InputHandler input;
    input.touchBegan = [events](int id, Vec2 p) { events->touchBegan(id, p); };
    input.touchMoved = [events](int id, Vec2 p) { events->touchMoved(id, p); };
    input.touchEnded = [events](int id, Vec2 p) { events->touchEnded(id, p); };
    input.touchCancelled = [events](int id, Vec2 p) { events->touchCancelled(id, p); };
    input.keyPressed = [events](KeyCode k) { events->keyPressed(k); };
    input.keyReleased = [events](KeyCode k) { events->keyReleased(k); };
    input.quit = [this] { quitRequested_ = true; };
    input.background = [this] { applicationDidEnterBackground(); };
    input.foreground = [this] { applicationWillEnterForeground(); };
    Display* display = director->getDisplay();
    input.toggleFullscreen = [this, display] {
        display->setFullscreen(!display->isFullscreen());
        rememberFullscreen();
    };
    // Text is painted at the density the window shows the frame at (pixels per world unit).
    Label::setDensity(display->frameFit().scale);
    // The window manager's own fullscreen is remembered too; a new size may show text at another density.
    input.windowChanged = [this, display] {
        rememberFullscreen();
        Label::setDensity(display->frameFit().scale);
    };
    // Unwatched, the game goes on at full speed but is drawn only a few times a second.
    input.attention = [director](bool watched) { director->setDrawEvery(watched ? 1 : kUnwatchedDrawEvery); };

#ifdef __EMSCRIPTEN__
    // The browser paces the frames (one per animation frame, at the display's rate); the game
    // moves by the real time between them. The browser calls back until the page goes, so the
    // frame lives on the heap; run() and main() then return. (Simulating an endless loop instead
    // throws through main(), which escapes as an uncaught "unwind" once main() has waited.)
    director->setFrameShown(notePageFrameShown);
    auto* frame = new std::function<void()>([director, input, last = emscripten_get_now()]() mutable {
        director->getDisplay()->pumpEvents(input);
        double now = emscripten_get_now();
        director->advanceRealTime((now - last) / 1000);
        last = now;
    });
    emscripten_set_main_loop_arg([](void* f) { (*static_cast<std::function<void()>*>(f))(); }, frame, 0, false);
    return 0;
#else
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!quitRequested_) {
        director->getDisplay()->pumpEvents(input);
        Uint64 now = SDL_GetPerformanceCounter();
        unsigned steps = director->advanceRealTime(static_cast<double>(now - last) / frequency);
        last = now;
        // A frame that drew waited for the display's refresh (vsync); one with no step due
        // sleeps until the next is, rather than spin.
        if (steps == 0) SDL_Delay(static_cast<Uint32>(std::max(1.0, director->timeToNextStep() * 1000)));
    }
    return 0;
#endif
}

void Application::rememberFullscreen() {
    Display* display = Director::getInstance()->getDisplay();
    if (!display) return;
    UserDefault* settings = UserDefault::getInstance();
    if (settings->getBoolForKey(kFullscreenKey) != display->isFullscreen())
        settings->setBoolForKey(kFullscreenKey, display->isFullscreen());
}

}  // namespace eng
