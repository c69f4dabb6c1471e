// Drawing through the scene graph against raw SDL geometry on the same OpenGL
// back-end, and the cost of the action system and of an empty frame.
// Run: build/bench/trinketta_bench (needs no display: it uses the offscreen video driver).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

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

namespace {

constexpr int kWidth = 1024, kHeight = 680;

// One offscreen OpenGL display for the whole run.
bool ensureDisplay() {
    Director* d = Director::getInstance();
    if (d->getDisplay() && d->getDisplay()->kind() == DisplayKind::HeadlessGL) return true;
    std::string error;
    auto display = Display::open(DisplayKind::HeadlessGL, Size(kWidth, kHeight), "bench", error);
    if (!display) return false;
    d->setDisplay(std::move(display));
    return true;
}

Texture* benchTexture() {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    if (Texture* t = cache->getTextureForKey("bench/quad")) return t;
    Image img(32, 32);
    for (size_t i = 0; i < img.pixels().size(); i += 4) {
        img.pixels()[i] = 200;
        img.pixels()[i + 1] = 120;
        img.pixels()[i + 2] = 220;
        img.pixels()[i + 3] = (i / 4) % 3 ? 255 : 128;
    }
    return cache->addImage(img, "bench/quad");
}

// Waits for the GPU so each iteration measures finished work.
void sync(SDL_Renderer* r) {
    Uint32 pixel;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

void BM_SceneGraphSprites(benchmark::State& state) {
    if (!ensureDisplay()) {
        state.SkipWithError("no offscreen OpenGL display");
        return;
    }
    Director* d = Director::getInstance();
    auto scene = Scene::create();
    std::srand(7);
    for (int i = 0; i < state.range(0); ++i) {
        auto s = Sprite::createWithTexture(benchTexture());
        s->setPosition(static_cast<float>(std::rand() % kWidth), static_cast<float>(std::rand() % kHeight));
        s->setRotation(static_cast<float>(std::rand() % 360));
        s->setOpacity(static_cast<uint8_t>(128 + std::rand() % 128));
        scene->addChild(s.get());
    }
    d->runWithScene(scene.get());
    Renderer* r = d->getRenderer();
    for (auto _ : state) {
        d->drawScene();
        sync(r->device());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    d->runWithScene(nullptr);
}
BENCHMARK(BM_SceneGraphSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RawGeometry(benchmark::State& state) {
    if (!ensureDisplay()) {
        state.SkipWithError("no offscreen OpenGL display");
        return;
    }
    Renderer* r = Director::getInstance()->getRenderer();
    SDL_Renderer* dev = r->device();
    SDL_Texture* tex = benchTexture()->deviceTexture(dev);
    int n = static_cast<int>(state.range(0));
    std::vector<SDL_Vertex> v(static_cast<size_t>(n) * 4);
    std::vector<int> idx(static_cast<size_t>(n) * 6);
    std::srand(7);
    for (int i = 0; i < n; ++i) {
        float x = static_cast<float>(std::rand() % kWidth), y = static_cast<float>(std::rand() % kHeight);
        Uint8 a = static_cast<Uint8>(128 + std::rand() % 128);
        const float corners[4][4] = {{x, y, 0, 0}, {x + 32, y, 1, 0}, {x, y + 32, 0, 1}, {x + 32, y + 32, 1, 1}};
        for (int k = 0; k < 4; ++k)
            v[static_cast<size_t>(i) * 4 + k] = {
                {corners[k][0], corners[k][1]}, {255, 255, 255, a}, {corners[k][2], corners[k][3]}};
        const int order[6] = {0, 1, 2, 2, 1, 3};
        for (int k = 0; k < 6; ++k) idx[static_cast<size_t>(i) * 6 + k] = i * 4 + order[k];
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(dev, 0, 0, 0, 255);
        SDL_RenderClear(dev);
        SDL_RenderGeometry(dev, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        sync(dev);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawGeometry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
    d->stopAnimation();
    d->startAnimation();
    for (auto _ : state) d->getActionManager()->update(1.0 / 60);
    d->runWithScene(nullptr);
}
BENCHMARK(BM_TenThousandActions)->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state) {
    Director* d = Director::getInstance();
    d->setDisplay(nullptr);
    auto scene = Scene::create();
    d->runWithScene(scene.get());
    for (auto _ : state) d->mainLoop();
    d->runWithScene(nullptr);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
