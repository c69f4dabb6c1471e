// A window nobody watches goes on running but draws one frame in a few; a
// frame that would show what the window already shows is not drawn again, and
// one that only twinkles or drifts is drawn every second time.

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Interval.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Draws every frame like the window, into a headless display, and counts what it shows.
class CountingDisplay : public Display {
public:
    CountingDisplay() {
        std::string error;
        inner_ = Display::open(DisplayKind::Headless, Size(64, 64), "", error);
    }
    DisplayKind kind() const override { return DisplayKind::Window; }
    Size size() const override { return Size(64, 64); }
    Renderer* renderer() override { return inner_->renderer(); }
    bool drawsEveryFrame() const override { return true; }
    void present() override { ++presented; }
    std::string rendererName() const override { return "counting"; }
    int presented = 0;

private:
    std::unique_ptr<Display> inner_;
};

}  // namespace

TEST_F(EngineTest, AnUnwatchedWindowDrawsOneFrameInAFew) {
    Director* d = Director::getInstance();
    auto owned = std::make_unique<CountingDisplay>();
    CountingDisplay* display = owned.get();
    d->setDisplay(std::move(owned));
    frames(30);
    EXPECT_EQ(display->presented, 30);
    d->setDrawEvery(10);
    frames(30);
    EXPECT_EQ(display->presented, 33);
    EXPECT_NEAR(d->getTotalTime(), 1.0, 1e-9) << "the game itself goes on at full speed";
    d->setDrawEvery(1);
    frames(5);
    EXPECT_EQ(display->presented, 38);
    d->setDisplay(nullptr);
}

TEST_F(EngineTest, TheWindowMovesTheGameByRealTimeAndDrawsOncePerFrameThatMoved) {
    Director* d = Director::getInstance();
    auto owned = std::make_unique<CountingDisplay>();
    CountingDisplay* display = owned.get();
    d->setDisplay(std::move(owned));
    // One second at 144 frames a second: sixty steps, each drawn once; the frames between steps draw nothing.
    for (int i = 0; i < 144; ++i) d->advanceRealTime(1.0 / 144);
    EXPECT_EQ(d->getTotalFrames(), 60u);
    EXPECT_NEAR(d->getTotalTime(), 1.0, 1e-9);
    EXPECT_EQ(display->presented, 60);
    // One second at 30: sixty steps, thirty pictures.
    for (int i = 0; i < 30; ++i) d->advanceRealTime(1.0 / 30);
    EXPECT_EQ(d->getTotalFrames(), 120u);
    EXPECT_EQ(display->presented, 90);
    // Unwatched: one display frame in ten is drawn, whatever steps they ran.
    d->setDrawEvery(10);
    for (int i = 0; i < 30; ++i) d->advanceRealTime(1.0 / 30);
    EXPECT_EQ(display->presented, 93);
    d->setDisplay(nullptr);
}

TEST_F(EngineTest, AWindowShowingAFrameThatDidNotChangeDoesNotDrawItAgain) {
    Director* d = Director::getInstance();
    auto owned = std::make_unique<CountingDisplay>();
    CountingDisplay* display = owned.get();
    d->setDisplay(std::move(owned));
    Renderer* r = d->getRenderer();
    r->setRepeatSkipping(true);
    auto still = Sprite::createWithTexture(d->getTextureCache()->addImage(Image(100, 100), "still"));
    still->setPosition(200, 200);
    scene()->addChild(still.get());
    auto sparkle = Sprite::createWithTexture(d->getTextureCache()->addImage(Image(8, 8), "sparkle"));
    sparkle->setPosition(20, 20);
    scene()->addChild(sparkle.get());
    frames(30);
    EXPECT_EQ(display->presented, 1) << "the first frame only";
    const struct {
        const char* what;
        std::function<void()> change;
        int drawn;  // frames drawn of the ten after it
    } cases[] = {
        {"moved once", [&] { still->setPosition(201, 200); }, 1},
        {"faded once", [&] { still->setOpacity(100); }, 1},
        {"moving on", [&] { still->runAction(MoveBy::create(10.0f / 60, Vec2(200, 0))); }, 10},
        // Drifting a pixel a frame, or fading: calm, drawn every second frame.
        {"drifting", [&] { still->runAction(MoveBy::create(10.0f / 60, Vec2(10, 0))); }, 5},
        {"twinkling", [&] { still->runAction(FadeTo::create(10.0f / 60, 20)); }, 5},
        {"a sparkle darting", [&] { sparkle->runAction(MoveBy::create(10.0f / 60, Vec2(300, 0))); }, 5},
        {"a sparkle gone", [&] { sparkle->setVisible(false); }, 1},
        {"the screen lost (a resize)", [&] { r->forgetShownFrame(); }, 1},
    };
    for (const auto& c : cases) {
        int before = display->presented;
        c.change();
        frames(10);
        EXPECT_EQ(display->presented - before, c.drawn) << c.what;
    }
    // An off-screen picture may change between frames without a command changing: always drawn.
    auto canvas = RenderTexture::create(8, 8);
    scene()->addChild(canvas.get());
    int before = display->presented;
    frames(5);
    EXPECT_EQ(display->presented - before, 5);
    d->setDisplay(nullptr);
}
