// A window nobody watches goes on running but draws one frame in a few.

#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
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
