// Drawing through the scene graph against raw SDL geometry doing the same work
// (the same rotated, faded quads rebuilt every frame) on the same OpenGL
// back-end; an empty frame that clears and presents; the action system.
// Run: build/bench/trinketta_bench (no display needed: offscreen OpenGL).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "BenchSupport.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace eng;
using namespace bench;

namespace bench {

// Can be called by every benchmark: an OpenGL display that is already open is kept, while a
// missing or plain Headless one is replaced. False means that none could be opened, and the caller
// must skip its benchmark.
bool ensureDisplay() {
    Director* d = Director::getInstance();
    if (d->getDisplay() && d->getDisplay()->kind() != DisplayKind::Headless) return true;
    const char* window = std::getenv("TRINKETTA_BENCH_WINDOW");
    // Only the first character counts; an unset or empty variable gives the offscreen display.
    DisplayKind kind = window && *window == '1' ? DisplayKind::Window : DisplayKind::HeadlessGL;
    std::string error;
    auto display = Display::open(kind, Size(kWidth, kHeight), "Trinketta bench", error);
    if (!display) return false;
    d->setDisplay(std::move(display));
    return true;
}

}  // namespace bench

namespace {

// Made once and then found in the cache by its key, so both sides of the comparison draw the same
// texture.
Texture* benchTexture() {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    if (Texture* t = cache->getTextureForKey("bench/quad")) return t;
    Image img(32, 32);
    // Steps one pixel of four bytes at a time. Pixels 0, 3, 6 and so on get alpha 128 and the
    // others 255, so the quads need real blending even before their own fade.
    for (size_t i = 0; i < img.pixels().size(); i += 4) {
        img.pixels()[i] = 200;
        img.pixels()[i + 1] = 120;
        img.pixels()[i + 2] = 220;
        img.pixels()[i + 3] = (i / 4) % 3 ? 255 : 128;
    }
    return cache->addImage(img, "bench/quad");
}

// One sprite's place, turn and fade, the same for both sides of the comparison.
struct Placement {
    float x, y, degrees;
    uint8_t alpha;
};

// The fixed seed gives the same list on every call, which keeps the two benchmarks comparable.
// Alpha lies between 128 and 255, so no quad is invisible.
std::vector<Placement> placements(int n) {
    std::srand(7);
    std::vector<Placement> out(static_cast<size_t>(n));
    for (auto& p : out) {
        p.x = static_cast<float>(std::rand() % kWidth);
        p.y = static_cast<float>(std::rand() % kHeight);
        p.degrees = static_cast<float>(std::rand() % 360);
        p.alpha = static_cast<uint8_t>(128 + std::rand() % 128);
    }
    return out;
}

// A frame of each iteration; every kBatch frames the GPU is waited for.
template <typename Frame>
void runFrames(benchmark::State& state, SDL_Renderer* device, Frame frame) {
    // Taken before the loop so that the counters cover all the frames and the read-backs between
    // them.
    CpuCounters cpu;
    int inBatch = 0;
    for (auto _ : state) {
        frame();
        if (++inBatch == kBatch) {
            finishGpu(device);
            inBatch = 0;
        }
    }
    // Waits for a last batch that is not full: after 20 frames the loop has waited once, at 16,
    // and 4 are still open. This wait falls outside the timed loop but inside the CPU counters.
    finishGpu(device);
    cpu.report(state);
    // Reads range(0), so a benchmark that uses runFrames has to be registered with an Arg, even
    // one that draws nothing.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SceneGraphSprites(benchmark::State& state) {
    if (!ensureDisplay()) return state.SkipWithError("no OpenGL display");
    Director* d = Director::getInstance();
    auto scene = Scene::create();
    for (const Placement& p : placements(static_cast<int>(state.range(0)))) {
        auto s = Sprite::createWithTexture(benchTexture());
        s->setPosition(p.x, p.y);
        s->setRotation(p.degrees);
        s->setOpacity(p.alpha);
        scene->addChild(s.get());
    }
    d->runWithScene(scene.get());
    // The same scene every frame: a window would not draw it again, and drawing is what is measured.
    d->getRenderer()->setRepeatSkipping(false);
    runFrames(state, d->getRenderer()->device(), [d] { d->drawScene(); });
    d->runWithScene(nullptr);
}
BENCHMARK(BM_SceneGraphSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same quads straight into SDL: corners turned about each centre and the
// vertices rebuilt every frame, as the scene graph does, then one geometry call.
void BM_RawGeometry(benchmark::State& state) {
    if (!ensureDisplay()) return state.SkipWithError("no OpenGL display");
    SDL_Renderer* dev = Director::getInstance()->getRenderer()->device();
    SDL_Texture* tex = benchTexture()->deviceTexture(dev);
    // Without blending the texture's alpha and the fade of each quad would have no effect, and the
    // work would differ from the sprites'.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const std::vector<Placement> at = placements(static_cast<int>(state.range(0)));
    // Four vertices and six indices a quad, so 1000 quads need 4000 and 6000. Both arrays are
    // allocated once and refilled in every frame.
    std::vector<SDL_Vertex> v(at.size() * 4);
    std::vector<int> idx(at.size() * 6);
    runFrames(state, dev, [&] {
        SDL_SetRenderDrawColor(dev, 0, 0, 0, 255);
        SDL_RenderClear(dev);
        for (size_t i = 0; i < at.size(); ++i) {
            const Placement& p = at[i];
            // Degrees turn clockwise while the formula below turns the other way with y pointing
            // up, hence the minus. At 90 degrees c is 0 and s is -1, so the lower left corner
            // (-16, -16) moves to (-16, 16), the upper left.
            float r = -p.degrees * static_cast<float>(M_PI) / 180, c = std::cos(r), s = std::sin(r);
            // Each row is x, y, u, v. The offsets are half of the 32-pixel texture, and v is 1 at
            // the bottom because the texture's first row is its top.
            const float corner[4][4] = {{-16, -16, 0, 1}, {16, -16, 1, 1}, {-16, 16, 0, 0}, {16, 16, 1, 0}};
            for (int k = 0; k < 4; ++k) {
                float x = p.x + corner[k][0] * c - corner[k][1] * s, y = p.y + corner[k][0] * s + corner[k][1] * c;
                // SDL counts y downwards from the top, the placements upwards from the bottom.
                v[i * 4 + k] = {{x, kHeight - y}, {255, 255, 255, p.alpha}, {corner[k][2], corner[k][3]}};
            }
            // Two triangles sharing the edge between corners 1 and 2; quad 3 starts at vertex 12
            // and becomes 12, 13, 14, 14, 13, 15.
            const int order[6] = {0, 1, 2, 2, 1, 3};
            for (int k = 0; k < 6; ++k) idx[i * 6 + k] = static_cast<int>(i) * 4 + order[k];
        }
        SDL_RenderGeometry(dev, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        SDL_RenderPresent(dev);
    });
}
BENCHMARK(BM_RawGeometry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Nothing to draw: the frame loop, the clear and the present.
void BM_EmptyFrame(benchmark::State& state) {
    if (!ensureDisplay()) return state.SkipWithError("no OpenGL display");
    Director* d = Director::getInstance();
    auto scene = Scene::create();
    d->runWithScene(scene.get());
    Display* display = d->getDisplay();
    runFrames(state, d->getRenderer()->device(), [d, display] {
        d->mainLoop();
        // A display that does not draw in every loop gets its frame drawn and presented here, so
        // that each iteration includes one.
        if (!display->drawsEveryFrame()) {
            d->drawScene();
            display->present();
        }
    });
    d->runWithScene(nullptr);
}
BENCHMARK(BM_EmptyFrame)->Arg(1)->Unit(benchmark::kMicrosecond);

// Each node moves 10 units out and back in one second, 60 updates of 1/60 s, and starts again. No
// action ever finishes, so the load stays at 10,000 for the whole run. Nothing is drawn, so no
// display is asked for.
void BM_TenThousandActions(benchmark::State& state) {
    Director* d = Director::getInstance();
    auto scene = Scene::create();
    for (int i = 0; i < 10000; ++i) {
        auto n = Node::create();
        scene->addChild(n.get());
        n->runAction(
            RepeatForever::create(Sequence::create(MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {-10, 0})).get()));
    }
    d->runWithScene(scene.get());
    for (auto _ : state) d->getActionManager()->update(1.0 / 60);
    d->runWithScene(nullptr);
}
BENCHMARK(BM_TenThousandActions)->Unit(benchmark::kMillisecond);

}  // namespace
