// The real game playing the whole necklace order through the driver, every
// frame updated, drawn on OpenGL and waited for, one by one: the longest frame
// of each scene change (from the change to the loading screen's end) and the
// costliest frame of each scene once it has settled, with its main-thread and
// whole-process CPU.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/ScreenManager.h"
#include "desktop/HostOptions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/driver/Driver.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "game/AppDelegate.h"

using namespace eng;
using namespace bench;

namespace {

// Costs are in milliseconds. wallMs includes the wait for the GPU; processMs sums the CPU of every
// thread, so it can exceed wallMs.
struct FrameCost {
    int scene;
    bool changing;  // within the 3 s a change with the loading screen takes
    double wallMs, mainMs, processMs;
};

// clang-format off
const std::map<int, const char*> kSceneNames = {
    {SCENE_LOGO, "logo"}, {SCENE_HOME, "title"}, {SCENE_JUQING, "story"}, {SCENE_DATING, "hall"},
    {SCENE_XIANGLIAN, "necklace"}, {SCENE_DABAO, "packaging"}, {SCENE_JIAOHUO, "delivery"},
};
// clang-format on
constexpr int kChangeFrames = 180;

// Runs once, from play(). The data folder, resources, audio backend and host must all be in place
// before applicationDidFinishLaunching() starts the game.
bool launch(std::string& error) {
    if (!ensureDisplay()) {
        error = "no OpenGL display";
        return false;
    }
    // A folder named by process id and emptied first: the game starts with no saved data, and
    // benchmarks running side by side do not share any.
    auto data = std::filesystem::temp_directory_path() / ("trinketta_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    UserDefault::setDataDirectory(data.string());
    FileUtils::getInstance()->setResourceRoot(TRINKETTA_RESOURCES);
    AudioEngine::getInstance()->useRecordingBackend();
    if (!installHost(HostOptions{}, true, error)) return false;
    // Static, so the delegate outlives this call while play() goes on driving the game.
    static AppDelegate app;
    app.applicationDidFinishLaunching();
    Driver::getInstance()->setOutput([](const std::string&) {});
    return true;
}

// Plays the script and returns one entry per frame of its "wait" lines; other lines go to the
// driver and are not timed. An empty result means failure, with the reason in `error`.
std::vector<FrameCost> play(std::string& error) {
    std::vector<FrameCost> frames;
    if (!launch(error)) return frames;
    Director* d = Director::getInstance();
    Display* display = d->getDisplay();
    SDL_Renderer* device = d->getRenderer()->device();
    // Starting at the limit makes frames before the first change of scene count as settled.
    int scene = 0, sinceChange = kChangeFrames;
    auto frame = [&] {
        double wall = cpuSeconds(CLOCK_MONOTONIC), main = cpuSeconds(CLOCK_THREAD_CPUTIME_ID),
               process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        d->mainLoop();
        if (!display->drawsEveryFrame()) {
            d->drawScene();
            display->present();
        }
        finishGpu(device);
        // Read after the frame has run, so the frame that makes the change is charged to the new
        // scene. It resets the count to 0, and it and the next 179 frames are marked as changing.
        int now = ScreenManager::getInstance()->getCurrentScene();
        if (now != scene) sinceChange = 0;
        scene = now;
        frames.push_back({scene, sinceChange++ < kChangeFrames, 1e3 * (cpuSeconds(CLOCK_MONOTONIC) - wall),
                          1e3 * (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - main),
                          1e3 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process)});
    };
    std::ifstream script(std::string(TRINKETTA_SOURCE_DIR) + "/tests/scripts/whole_necklace_order.txt");
    for (std::string line; std::getline(script, line);) {
        if (line.rfind("screenshot", 0) == 0) continue;
        if (line.rfind("wait ", 0) == 0) {
            // Seconds become frames at 60 a second, rounded up: 0.5 gives 30, 0.51 (30.6) gives
            // 31. Taking off 1e-6 keeps a rounding error just above a whole number from adding a
            // frame.
            int n = static_cast<int>(std::ceil(std::stod(line.substr(5)) * 60 - 1e-6));
            for (int i = 0; i < n; ++i) frame();
            continue;
        }
        if (!Driver::getInstance()->runLine(line, error)) {
            error = std::string("'").append(line).append("': ").append(error);
            // Drops the frames measured so far, so a broken run never yields partial figures.
            return {};
        }
    }
    return frames;
}

// The first call plays the order; later ones reuse its frames or its error, with no second try
// after a failure. `failure` must be declared before `frames`, whose initializer fills it.
const std::vector<FrameCost>& orderFrames(std::string& error) {
    static std::string failure;
    static const std::vector<FrameCost> frames = play(failure);
    error = failure;
    return frames;
}

// Nearest rank without interpolation: 180 values at 0.99 give index 178, the 179th smallest. The
// vector is taken by value because it is sorted here.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// Pools the changing frames of every visit to the scene, so "frames" can pass 180, or stay below
// it when the scene is left early.
void sceneChange(benchmark::State& state, int scene) {
    std::string error;
    const auto& frames = orderFrames(error);
    if (frames.empty()) return state.SkipWithError(error.c_str());
    std::vector<double> wall;
    const FrameCost* longest = nullptr;
    for (const auto& f : frames) {
        if (f.scene != scene || !f.changing) continue;
        wall.push_back(f.wallMs);
        if (!longest || f.wallMs > longest->wallMs) longest = &f;
    }
    if (!longest) return state.SkipWithError("the order never changes to this scene");
    // Nothing is run here: the recorded time is reported in seconds, which needs UseManualTime()
    // at registration.
    for (auto _ : state) state.SetIterationTime(longest->wallMs / 1e3);
    state.counters["main_cpu_ms"] = longest->mainMs;
    state.counters["p99_ms"] = percentile(wall, 0.99);
    state.counters["median_ms"] = percentile(wall, 0.5);
    state.counters["frames"] = static_cast<double>(wall.size());
}

// Ranks settled frames by wall time, so the CPU counters belong to that slowest frame and need not
// be the highest CPU seen.
void busiestFrame(benchmark::State& state, int scene) {
    std::string error;
    const auto& frames = orderFrames(error);
    if (frames.empty()) return state.SkipWithError(error.c_str());
    const FrameCost* busiest = nullptr;
    std::vector<double> wall;
    for (const auto& f : frames) {
        if (f.scene != scene || f.changing) continue;
        wall.push_back(f.wallMs);
        if (!busiest || f.wallMs > busiest->wallMs) busiest = &f;
    }
    if (!busiest) return state.SkipWithError("no settled frame of this scene in the order");
    for (auto _ : state) state.SetIterationTime(busiest->wallMs / 1e3);
    state.counters["main_cpu_ms"] = busiest->mainMs;
    state.counters["process_cpu_ms"] = busiest->processMs;
    state.counters["median_ms"] = percentile(wall, 0.5);
}

}  // namespace

namespace bench {

// Only registers; the order is played when the first of these benchmarks runs.
void registerOrderBenchmarks() {
    for (const auto& [scene, name] : kSceneNames) {
        // A plain copy, since a structured binding cannot portably be captured by a lambda before
        // C++20.
        int s = scene;
        benchmark::RegisterBenchmark((std::string("BM_SceneChangeLongestFrame/") + name).c_str(),
                                     [s](benchmark::State& st) { sceneChange(st, s); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        if (scene == SCENE_LOGO) continue;
        benchmark::RegisterBenchmark((std::string("BM_BusiestFrame/") + name).c_str(),
                                     [s](benchmark::State& st) { busiestFrame(st, s); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
