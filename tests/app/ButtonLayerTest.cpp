/*
 * Drives the button bar by taps, direct calls and scene changes, and checks where its buttons
 * stand, which are shown, what they do and which sounds they make. The expected places come from
 * geometryFor, which works them out from the window size and cut-out without asking the bar, and
 * EXPECT_AT compares a button's middle with them. Tests that use openFan get a fan that has
 * settled, and have already heard one click. Three parameterised suites repeat a check over
 * several windows, starting scenes and buttons.
 */
#include <gtest/gtest.h>

#include "app/ButtonLayer.h"
#include "app/ButtonLayerTestFixture.h"
#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundHistory.h"
#include "engine/storage/UserDefault.h"
#include "state/LocalManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

// Stand-in pictures are 100 x 100; the bar's margin is 10.
constexpr float kPicture = 100, kMargin = 10;

struct BarGeometry {
    float item;  // scale of every button
    Vec2 origin;
    float step;  // the fan's row and column step
};

// In the 1024 x 680 window without a cut-out the scale is 1 * 0.8 = 0.8, the origin (48, 632), as
// 60 * 0.8 = 48 is taken from the left and the top, and the step 110 * 0.8 = 88. A cut-out moves
// the origin to the right and leaves the scale alone.
BarGeometry geometryFor(Size win, float safeLeft) {
    float item = std::min(win.width / 1024, win.height / 680) * 0.8f;
    Vec2 origin(safeLeft + (kPicture / 2 + kMargin) * item, win.height - (kPicture / 2 + kMargin) * item);
    return {item, origin, (kPicture + kMargin) * item};
}

Vec2 centre(const Node* n) { return n->getWorldBoundingBox().center(); }

}  // namespace

// The loop that runs once makes the macro a single statement. Its node argument is evaluated more
// than once, so it should be a plain lookup without side effects. Half a unit of difference is
// allowed on each axis.
#define EXPECT_AT(node, where)                                  \
    do {                                                        \
        Vec2 at_ = centre(node), want_ = (where);               \
        EXPECT_NEAR(at_.x, want_.x, 0.5f) << (node)->getName(); \
        EXPECT_NEAR(at_.y, want_.y, 0.5f) << (node)->getName(); \
    } while (0)

class ButtonBar : public BarTest {
protected:
    ButtonLayer* bar() { return ButtonLayer::getInstance(); }
    Node* button(const char* name) { return find(std::string(name)); }
    // The wait lets the opening animation finish. The tap makes a click sound, which tests that
    // count clicks have to include.
    void openFan() {
        tapButton("mainbtn_set_on");
        wait(0.5);
    }
    // No shown button of the bar overlaps the window.
    bool barOffScreen() {
        Size win = Director::getInstance()->getWinSize();
        Rect screen(0, 0, win.width, win.height);
        for (const char* name : {"mainbtn_set_on", "mainbtn_set_off", "mainbtn_home", "mainbtn_music_on",
                                 "mainbtn_save", "mainbtn_common", "mainbtn_map", "mainbtn_next"}) {
            Node* b = button(name);
            if (shown(b) && b->getWorldBoundingBox().intersectsRect(screen)) return false;
        }
        return true;
    }
};

struct WindowCase {
    const char* name;
    Size win;
    float safeLeft;
};

class ButtonBarLayout : public ButtonBar, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ButtonBarLayout, ClosedBarSitsInTheTopCornersClearOfTheCutOut) {
    const WindowCase& c = GetParam();
    useWindow(c.win, c.safeLeft);
    wait(0.5);
    BarGeometry g = geometryFor(c.win, c.safeLeft);
    EXPECT_NEAR(bar()->getSettingsOrigin().x, g.origin.x, 0.01f);
    EXPECT_NEAR(bar()->getSettingsOrigin().y, g.origin.y, 0.01f);
    EXPECT_AT(button("mainbtn_set_on"), g.origin);
    EXPECT_AT(button("mainbtn_map"), g.origin + Vec2(0, -g.step));
    // "next" is placed from the full window width, whatever the cut-out.
    EXPECT_AT(button("mainbtn_next"), Vec2(c.win.width - 60 * g.item, c.win.height - 60 * g.item));
    for (const char* name : {"mainbtn_set_on", "mainbtn_map", "mainbtn_next"}) EXPECT_TRUE(shown(button(name))) << name;
    for (const char* name :
         {"mainbtn_set_off", "mainbtn_home", "mainbtn_music_on", "mainbtn_music_off", "mainbtn_save", "mainbtn_common"})
        EXPECT_FALSE(shown(button(name))) << name;
    // A button hidden in the closed bar already has the common scale.
    EXPECT_NEAR(button("mainbtn_home")->getScaleX(), g.item, 1e-4f);
}

// In the wide window the height sets the scale: 720 / 680 is about 1.06 against 1280 / 1024 =
// 1.25, which makes the buttons about 0.85. The height also decides in the cut-out window, whose
// 88 on the left shifts the origin alone.
INSTANTIATE_TEST_SUITE_P(Windows, ButtonBarLayout,
                         ::testing::Values(WindowCase{"design", Size(1024, 680), 0},
                                           WindowCase{"wide", Size(1280, 720), 0},
                                           WindowCase{"cutout", Size(2340, 1080), 88}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonBar, FanOpensIntoARowAndAColumnAndClosesBack) {
    // No window is set in this test, so it relies on the fixture starting with the design size.
    BarGeometry g = geometryFor(Size(1024, 680), 0);
    openFan();
    EXPECT_TRUE(bar()->isFanOpen());
    EXPECT_FALSE(shown(button("mainbtn_set_on")));
    EXPECT_TRUE(shown(button("mainbtn_set_off")));
    // With a step of 88 the home button stands at (136, 632), to the right of the origin. The
    // others go down the column at x = 48: music at 544, save at 456, common at 368 and map at
    // 280.
    EXPECT_AT(button("mainbtn_home"), g.origin + Vec2(g.step, 0));
    EXPECT_AT(button("mainbtn_music_on"), g.origin + Vec2(0, -g.step));
    EXPECT_FALSE(shown(button("mainbtn_music_off"))) << "sound is on";
    EXPECT_AT(button("mainbtn_save"), g.origin + Vec2(0, -2 * g.step));
    EXPECT_AT(button("mainbtn_common"), g.origin + Vec2(0, -3 * g.step));
    EXPECT_AT(button("mainbtn_map"), g.origin + Vec2(0, -4 * g.step));
    EXPECT_FLOAT_EQ(button("mainbtn_home")->getRotation(), 0) << "the tilt settles";

    tapButton("mainbtn_set_off");
    wait(0.5);
    EXPECT_FALSE(bar()->isFanOpen());
    EXPECT_TRUE(shown(button("mainbtn_set_on")));
    for (const char* name : {"mainbtn_home", "mainbtn_music_on", "mainbtn_save", "mainbtn_common"})
        EXPECT_FALSE(shown(button(name))) << name;
    // The map button stays visible in both states and moves between four steps and one step below
    // the origin.
    EXPECT_AT(button("mainbtn_map"), g.origin + Vec2(0, -g.step));
    // One click for opening and one for closing.
    EXPECT_EQ(played("click_btn.mp3"), 2u);
}

TEST_F(ButtonBar, PromotionButtonFollowsTheFanOneStepHigherWithoutTheShop) {
    setMoreGamesButtonFactory([] {
        RefPtr<Node> b = Node::create();
        b->setName("more_games");
        return b;
    });
    // The bar is rebuilt so that it calls the factory just set. The factory is cleared right
    // afterwards, so bars built later get no extra button.
    bar()->reset();
    setMoreGamesButtonFactory(nullptr);
    BarGeometry g = geometryFor(Size(1024, 680), 0);
    Node* more = find("more_games");
    ASSERT_TRUE(more);
    // The button hangs below the origin by whole steps plus 20. Two steps in the design window are
    // 2 * 88 + 20 = 196, which puts it at y = 436.
    auto expectAt = [&](float steps) {
        EXPECT_NEAR(more->getPositionX(), g.origin.x, 0.5f);
        EXPECT_NEAR(more->getPositionY(), g.origin.y - (steps * g.step + 20), 0.5f) << steps << " steps";
    };
    wait(0.5);
    expectAt(2);
    openFan();
    expectAt(5);
    // Called directly, so the fan closes without a tap on the button.
    bar()->onSetOff(nullptr);
    wait(0.5);
    // With this button hidden the promotion button takes up the free step: 4 instead of 5 with the
    // fan open, and 1 instead of 2 with it closed.
    button("mainbtn_map")->setVisible(false);
    openFan();
    expectAt(4);
    bar()->onSetOff(nullptr);
    wait(0.5);
    expectAt(1);
}

TEST_F(ButtonBar, TapOutsideTheOpenFanClosesItAndReachesNothing) {
    TouchCountingView* scene = addCountingView();
    openFan();
    // The point is clear of the bar: the fan reaches along the top left and down the left edge,
    // and the next button sits in the top right corner.
    tap(Vec2(600, 300));
    EXPECT_EQ(scene->touches, 0);
    wait(0.5);
    EXPECT_FALSE(bar()->isFanOpen());
    // The one click counted is the tap in openFan.
    EXPECT_EQ(played("click_btn.mp3"), 1u) << "closing this way is silent";
    tap(Vec2(600, 300));
    EXPECT_EQ(scene->touches, 1) << "with the fan closed the scene hears taps again";
}

TEST_F(ButtonBar, TheClickOfMusicOffIsHeardAfterTheSoundsStop) {
    openFan();
    // Marks where the history stood, so that the click from opening the fan is left out of the
    // checks below.
    size_t before = AudioEngine::getInstance()->history().size();
    tapButton("mainbtn_music_on");
    const auto& history = AudioEngine::getInstance()->history();
    // Stops the test if the tap added nothing, since back() would then show an old entry or fail
    // on an empty history.
    ASSERT_GT(history.size(), before);
    EXPECT_EQ(history.back().kind, SoundEventKind::Effect);
    EXPECT_EQ(history.back().file, "click_btn.mp3");
    // Runs over the entries added by the tap except the last, which is the click expected above.
    for (size_t i = before; i + 1 < history.size(); ++i)
        EXPECT_FALSE(history[i].kind == SoundEventKind::Effect && history[i].file == "click_btn.mp3")
            << "a click before the stop is cut off at once";
    size_t clicks = played("click_btn.mp3");
    tapNode(find("mainbtn_set_off"));
    EXPECT_EQ(played("click_btn.mp3"), clicks) << "with sound off the other buttons stay silent";
}

TEST_F(ButtonBar, MusicOffSurvivesGoingHome) {
    openFan();
    tapButton("mainbtn_music_on");
    EXPECT_FALSE(SoundManager::getInstance()->getSoundFlag());
    // The default passed here is true, so a flag that was never stored fails the check as well.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey(kKeySoundFlag, true)) << "stored at once";
    EXPECT_TRUE(shown(button("mainbtn_music_off")));
    EXPECT_FALSE(shown(button("mainbtn_music_on")));

    tapButton("mainbtn_home");
    // Gives the change to the title time to finish.
    wait(2);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_HOME);
    EXPECT_FALSE(bar()->isVisible()) << "no bar on the title";
    // SCENE_MAP has no view: a neutral scene that shows the bar.
    ScreenManager::getInstance()->changeScene(SCENE_MAP, false);
    wait(0.5);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_FALSE(bar()->isFanOpen());
    // The fan is opened anew after two scene changes, to show that its music button still follows
    // the stored sound flag.
    openFan();
    EXPECT_TRUE(shown(button("mainbtn_music_off")));
    EXPECT_FALSE(shown(button("mainbtn_music_on")));

    tapButton("mainbtn_music_off");
    EXPECT_TRUE(SoundManager::getInstance()->getSoundFlag());
    EXPECT_TRUE(shown(button("mainbtn_music_on")));
}

TEST_F(ButtonBar, BarBuiltWithSoundOffShowsTheMusicOffButton) {
    // The flag changes before the rebuild, so the new bar has to read it while it is being made.
    SoundManager::getInstance()->setSoundFlag(false);
    bar()->reset();
    openFan();
    EXPECT_TRUE(shown(button("mainbtn_music_off")));
    EXPECT_FALSE(shown(button("mainbtn_music_on")));
}

struct NextCase {
    const char* name;
    CURRENTSCENE from, expected;
};

class ButtonBarNext : public ButtonBar, public ::testing::WithParamInterface<NextCase> {};

TEST_P(ButtonBarNext, NextGoesOnOnlyFromPackaging) {
    ScreenManager::getInstance()->changeScene(GetParam().from, false);
    // Shown by hand, so that the tap finds the button whichever scene the case starts in.
    bar()->setNextVisible(true);
    tapButton("mainbtn_next");
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), GetParam().expected);
    // The click is heard in both cases, even where the scene stays the same.
    EXPECT_EQ(played("click_btn.mp3"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ButtonBarNext,
                         ::testing::Values(NextCase{"packaging", SCENE_DABAO, SCENE_JIAOHUO},
                                           NextCase{"elsewhere", SCENE_MAP, SCENE_MAP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonBar, ShowingNextSparklesOnlyWhenItWasHidden) {
    // The bar starts with this button shown, so it is hidden first to give the next call something
    // to change.
    bar()->setNextVisible(false);
    EXPECT_FALSE(bar()->isNextVisible());
    bar()->setNextVisible(true);
    EXPECT_TRUE(bar()->isNextVisible());
    bar()->setNextVisible(true);
    // Of the two calls that show the button, the first alone changes anything, so one sound is
    // played.
    EXPECT_EQ(played("chuxian.mp3"), 1u);
}

TEST_F(ButtonBar, DragSlidesTheBarOffBothSidesAndTheOpenFanComesBack) {
    BarGeometry g = geometryFor(Size(1024, 680), 0);
    openFan();
    bar()->onDropStartAction();
    wait(0.3);
    // Here 400 * 0.8 = 320, so the settings group goes from x = 48 to -272 and the next group from
    // 0 to 320. Even the home button, the furthest right in the fan at 136, then ends left of the
    // window.
    float away = 400 * g.item;
    EXPECT_NEAR(find("settings_menu")->getPositionX(), g.origin.x - away, 0.01f);
    EXPECT_NEAR(find("next_menu")->getPositionX(), away, 0.01f);
    EXPECT_TRUE(barOffScreen());

    bar()->onDropEndAction();
    wait(0.3);
    EXPECT_NEAR(find("settings_menu")->getPositionX(), g.origin.x, 0.01f);
    EXPECT_NEAR(find("next_menu")->getPositionX(), 0, 0.01f);
    EXPECT_TRUE(bar()->isFanOpen());
    EXPECT_AT(button("mainbtn_home"), g.origin + Vec2(g.step, 0));
}

TEST_F(ButtonBar, SceneChangesCloseTheFanAndHideTheBarOnLogoAndTitle) {
    const struct {
        CURRENTSCENE scene;
        bool barShown;
    } cases[] = {{SCENE_LOGO, false}, {SCENE_MAP, true}, {SCENE_HOME, false}, {SCENE_DABAO, true}};
    for (const auto& c : cases) {
        // Opens the fan by a direct call, because after the logo or title case the bar is hidden
        // and its button cannot be tapped.
        bar()->onSetOn(nullptr);
        wait(0.5);
        ScreenManager::getInstance()->changeScene(c.scene, false);
        // Visibility is checked before any time passes, while the fan gets half a second to close.
        EXPECT_EQ(bar()->isVisible(), c.barShown) << c.scene;
        wait(0.5);
        EXPECT_FALSE(bar()->isFanOpen()) << c.scene;
        // The map button is required just where the bar is shown, as inside a hidden bar it does
        // not count as shown.
        EXPECT_TRUE(shown(button("mainbtn_map")) || !c.barShown) << c.scene;
    }
}

struct ButtonCase {
    const char* name;
    const char* button;
    const char* hostCall;  // or null
    int scene;             // scene afterwards
    bool fanStaysOpen;
};

class ButtonBarButtons : public ButtonBar, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonBarButtons, FannedButtonDoesItsOneThing) {
    const ButtonCase& c = GetParam();
    ScreenManager::getInstance()->changeScene(SCENE_MAP, false);
    // Forgets calls made while the fixture and the scene were being set up, so that the count
    // below belongs to the tapped button.
    hostCalls_->clear();
    openFan();
    tapButton(c.button);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), c.scene);
    if (c.hostCall) {
        EXPECT_EQ(hostCallCount(c.hostCall), 1u);
    }
    // One click from openFan and one from the button under test.
    EXPECT_EQ(played("click_btn.mp3"), 2u);
    // Long enough for a scene change to finish and for the fan to close with it.
    wait(2);
    EXPECT_EQ(bar()->isFanOpen(), c.fanStaysOpen);
}

// The common button calls the host and leaves scene and fan as they are; the other two change the
// scene, which closes the fan.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonBarButtons,
                         ::testing::Values(ButtonCase{"common", "mainbtn_common", "showCommon", SCENE_MAP, true},
                                           ButtonCase{"home", "mainbtn_home", nullptr, SCENE_HOME, false},
                                           ButtonCase{"shop", "mainbtn_map", nullptr, SCENE_DATING, false}),
                         [](const auto& info) { return std::string(info.param.name); });
