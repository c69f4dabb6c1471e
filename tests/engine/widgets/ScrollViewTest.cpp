/*
 * Drives a scroll view by direct offsets, by dispatched touches and by touches handed straight to
 * it, then checks where the content stands and which pixels show. Each test builds its view with
 * makeView, which puts it into the running scene so that frames can advance its motion. Offsets
 * are positions of the container inside the view, so a vertical view shows the top of its content
 * at the minimum offset and the bottom at 0. Timing counts on 60 frames a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/ScrollView.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

struct OffsetRecorder : ScrollViewDelegate {
    std::vector<Vec2> offsets;
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
};

class WidgetsScroll : public EngineTest {
protected:
    // A vertical view of 200 × 100 at (100, 100) over content of 200 × 500.
    RefPtr<ScrollView> makeView(Size content = Size(200, 500), ScrollDirection dir = ScrollDirection::Vertical) {
        auto view = ScrollView::create(Size(200, 100));
        view->setDirection(dir);
        view->setContentSize(content);
        view->setPosition(100, 100);
        scene()->addChild(view.get());
        return view;
    }
    EventDispatcher* events() { return Director::getInstance()->getEventDispatcher(); }
    // One finger move per frame, as a device sends them.
    void dragPerFrame(Vec2 from, Vec2 step, int moves) {
        // The finger is still down when this returns, at from + step * moves. The caller sends
        // touchEnded itself and can let frames pass before that, which decides whether the release
        // is a flick.
        events()->touchBegan(1, from);
        for (int i = 1; i <= moves; ++i) {
            events()->touchMoved(1, from + step * static_cast<float>(i));
            frames(1);
        }
    }
};

// The minimum offset is the view's size less the content's: 100 - 500 = -400 vertically, 200 - 800
// = -600 horizontally. Content shorter than the view has one resting place whatever is asked: 100
// - 40 = 60 lifts it to the top edge, while a short horizontal one stays at 0.
TEST_F(WidgetsScroll, OffsetsStayWithinTheContentAndShortContentRestsTopLeft) {
    struct Case {
        Size content;
        ScrollDirection dir;
        Vec2 asked, expected;
    };
    // clang-format off
    const Case cases[] = {
        {{200, 500}, ScrollDirection::Vertical, {0, 100}, {0, 0}},         // past the end
        {{200, 500}, ScrollDirection::Vertical, {0, -1000}, {0, -400}},    // past the start
        {{200, 500}, ScrollDirection::Vertical, {0, -150}, {0, -150}},     // inside
        {{200, 40}, ScrollDirection::Vertical, {0, -30}, {0, 60}},         // short: top edge at the view's top
        {{50, 100}, ScrollDirection::Horizontal, {30, 0}, {0, 0}},         // short: left edge at the view's left
        {{800, 100}, ScrollDirection::Horizontal, {-900, 0}, {-600, 0}},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto view = makeView(c.content, c.dir);
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.expected) << c.content.width << "x" << c.content.height;
        view->removeFromParent();
    }
    auto view = makeView();
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -400));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(200, 500));
}

TEST_F(WidgetsScroll, DraggedPastTheEndFollowsWithResistanceAndSpringsBackOnRelease) {
    auto view = makeView();
    view->setTouchEnabled(true);
    events()->touchBegan(1, {150, 150});
    // A new view stands at offset 0, which is already the end of the content, so no part of this
    // move is ordinary scrolling.
    events()->touchMoved(1, {150, 250});  // 100 px up, all of it past the end
    float pulled = view->getContentOffset().y;
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 100);
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    events()->touchEnded(1, {150, 250});
    EXPECT_FALSE(view->isDragging());
    // The spring takes 12 frames. After 11 the view must still be on its way, which tells a timed
    // return from a jump; the 12th must land exactly on the limit.
    frames(11);
    EXPECT_GT(view->getContentOffset().y, 0);
    EXPECT_LT(view->getContentOffset().y, pulled);
    frames(1);  // 0.2 s after the release
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(WidgetsScroll, WithoutBouncingTheEndsAreWalls) {
    auto view = makeView();
    view->setBounceable(false);
    view->setTouchEnabled(true);
    events()->touchBegan(1, {150, 150});
    events()->touchMoved(1, {150, 250});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    // Movement counts from the finger's last position, not from where it went down: 100 - 250 =
    // -150. The 100 px lost against the wall are not owed back, or the offset would be only 100 -
    // 150 = -50.
    events()->touchMoved(1, {150, 100});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -150));
    events()->touchEnded(1, {150, 100});
}

TEST_F(WidgetsScroll, AFlickGlidesOnSlowingDownAndAHeldFingerDoesNot) {
    auto view = makeView(Size(200, 5000));
    view->setContentOffset(Vec2(0, -4900));  // the start of the content
    view->setTouchEnabled(true);
    dragPerFrame({150, 110}, {0, 20}, 4);
    // Lifted where the last move left it, so the glide's speed comes from the moves before the
    // release.
    events()->touchEnded(1, {150, 190});
    float released = view->getContentOffset().y;
    std::vector<float> steps;
    float last = released;
    for (int i = 0; i < 300; ++i) {
        frames(1);
        steps.push_back(view->getContentOffset().y - last);
        last = view->getContentOffset().y;
    }
    ASSERT_GT(steps.front(), 0);
    // The small allowance covers float rounding: near -4900 neighbouring float values lie about
    // 0.0005 apart, so equal steps can differ slightly when taken as differences of offsets.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-3f) << "frame " << i;
    EXPECT_EQ(steps.back(), 0);
    EXPECT_GT(last, released + 100);
    EXPECT_FALSE(view->isScrolling());

    dragPerFrame({150, 110}, {0, 20}, 4);
    // Ten frames without a move leave no speed to glide with, though the drag before them was the
    // same as the one that glided.
    frames(10);  // the finger rests before it lifts
    events()->touchEnded(1, {150, 190});
    float rest = view->getContentOffset().y;
    frames(30);
    EXPECT_EQ(view->getContentOffset().y, rest);
}

TEST_F(WidgetsScroll, TimedOffsetArrivesOnTheFrameItsTimeEndsTellingTheDelegateOnTheWay) {
    auto view = makeView();
    OffsetRecorder recorder;
    view->setDelegate(&recorder);
    view->setContentOffsetInDuration(Vec2(0, -400), 0.5f, [](float t) { return t * t; });
    frames(29);
    EXPECT_GT(view->getContentOffset().y, -400);
    EXPECT_TRUE(view->isScrolling());
    frames(1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    // Half a second is 30 frames, and the delegate hears once per frame, the arriving one
    // included. Entry 14 is thus the 15th call, at t = 0.5, where t * t gives 0.25 of -400.
    EXPECT_EQ(recorder.offsets.size(), 30u);
    EXPECT_EQ(recorder.offsets.back(), Vec2(0, -400));
    // Eased: the first half of the time covers a quarter of the way.
    EXPECT_NEAR(recorder.offsets[14].y, -100, 2);
    frames(5);
    EXPECT_EQ(recorder.offsets.size(), 30u);  // nothing more once it stands
    // The recorder is a local declared after the view, so it is destroyed first, and the scene
    // holds the view longer still. Clearing the pointer keeps the view from calling a dead
    // delegate.
    view->setDelegate(nullptr);
}

TEST_F(WidgetsScroll, ForwardedTouchesScrollAndTouchesOutsideTheViewAreRefused) {
    auto view = makeView();
    view->setContentOffset(Vec2(0, -400));
    // Touch handling was not enabled here: these calls go straight to the view, as from an owner
    // that forwards its own touches.
    Touch outside(1, {50, 150});
    EXPECT_FALSE(view->onTouchBegan(&outside));

    Touch finger(2, {150, 150});
    ASSERT_TRUE(view->onTouchBegan(&finger));
    finger.moveTo({150, 153});  // within a tap's wander: nothing moves yet
    view->onTouchMoved(&finger);
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    finger.moveTo({160, 210});  // vertical only: the sideways part is ignored
    view->onTouchMoved(&finger);
    EXPECT_TRUE(view->isTouchMoved());
    // The 3 px held back as wander are made up once the drag starts: 210 - 150 = 60 from the
    // touch-down point, and -400 + 60 = -340.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -340));
    view->onTouchEnded(&finger);
    EXPECT_FALSE(view->isDragging());

    view->setVisible(false);
    Touch hidden(3, {150, 150});
    EXPECT_FALSE(view->onTouchBegan(&hidden));
}

TEST_F(WidgetsScroll, NothingOfTheContentShowsOutsideTheViewRectangle) {
    auto view = makeView(Size(600, 600), ScrollDirection::Both);
    auto content = LayerColor::create(Color4B(255, 0, 0, 255), Size(600, 600));
    view->getContainer()->addChild(content.get());
    // The content now reaches from -100 to 500 in the world on both axes, far beyond the window of
    // 100..300 by 100..200. Points such as (20, 20) would be red without the clip.
    view->setContentOffset(Vec2(-200, -200));
    // Drawn after the view: the clip must be gone again.
    auto after = LayerColor::create(Color4B(0, 0, 255, 255), Size(20, 20));
    after->setPosition(400, 400);
    scene()->addChild(after.get());
    // A view with no area shows nothing at all.
    auto empty = ScrollView::create(Size(0, 0));
    auto emptyContent = LayerColor::create(Color4B(0, 255, 0, 255), Size(100, 100));
    empty->getContainer()->addChild(emptyContent.get());
    empty->setPosition(600, 100);
    scene()->addChild(empty.get());

    Image shot = Director::getInstance()->captureScreen();
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(shot.pixelAt(101, 101), Color4B(255, 0, 0, 255));
    EXPECT_EQ(shot.pixelAt(298, 198), Color4B(255, 0, 0, 255));
    // The first four points lie 2 px outside each edge of the window. The last, (650, 150), lies
    // on the green content of the view with no area.
    for (Vec2 p :
         {Vec2(98, 150), Vec2(302, 150), Vec2(150, 98), Vec2(150, 202), Vec2(20, 20), Vec2(600, 600), Vec2(650, 150)})
        EXPECT_EQ(shot.pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), Color4B(0, 0, 0, 255))
            << p.x << "," << p.y;
    EXPECT_EQ(shot.pixelAt(410, 410), Color4B(0, 0, 255, 255));
}

TEST_F(WidgetsScroll, NestedViewsShowOnlyWhereBothWindowsOverlap) {
    auto outer = makeView(Size(200, 100));  // window x 100..300, y 100..200
    auto inner = ScrollView::create(Size(200, 200));
    inner->setContentSize(Size(200, 200));
    inner->setPosition(150, -50);  // window x 250..450, y 50..250 in the world
    inner->getContainer()->addChild(LayerColor::create(Color4B(255, 0, 0, 255), Size(200, 200)).get());
    outer->getContainer()->addChild(inner.get());
    Image shot = Director::getInstance()->captureScreen();
    EXPECT_EQ(shot.pixelAt(275, 150), Color4B(255, 0, 0, 255));
    // The windows share x 250..300, y 100..200. The first point lies in the outer window alone and
    // the other three in the inner alone, so replacing the outer clip with the inner one would
    // show red there.
    for (Vec2 p : {Vec2(240, 150), Vec2(320, 150), Vec2(275, 80), Vec2(275, 220)})
        EXPECT_EQ(shot.pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), Color4B(0, 0, 0, 255))
            << p.x << "," << p.y;
}

}  // namespace
