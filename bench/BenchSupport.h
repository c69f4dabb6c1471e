#pragma once
// What the benchmarks share: one OpenGL display for the whole run (offscreen,
// or a real window when TRINKETTA_BENCH_WINDOW=1 and an X display is there),
// the CPU clocks of this thread and of the whole process, and the wait for the
// GPU that ends a batch of frames.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <ctime>

namespace bench {

constexpr int kWidth = 1280, kHeight = 720;
// Frames drawn between two read-backs: the GPU works on a batch as it would in the game.
constexpr int kBatch = 16;

bool ensureDisplay();

inline double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Main-thread and whole-process CPU over a benchmark's timed loop, as counters per iteration.
class CpuCounters {
public:
    CpuCounters() : thread_(cpuSeconds(CLOCK_THREAD_CPUTIME_ID)), process_(cpuSeconds(CLOCK_PROCESS_CPUTIME_ID)) {}
    void report(benchmark::State& state) const {
        auto per = benchmark::Counter::kAvgIterations;
        state.counters["main_cpu_ms"] = benchmark::Counter(1e3 * (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread_), per);
        state.counters["process_cpu_ms"] =
            benchmark::Counter(1e3 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process_), per);
    }

private:
    double thread_, process_;
};

// Waits for the GPU: reads one pixel back.
inline void finishGpu(SDL_Renderer* r) {
    Uint32 pixel;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

}  // namespace bench
