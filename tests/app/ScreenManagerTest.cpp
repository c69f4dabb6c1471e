/*
 * Checks how ScreenManager moves between scenes: the order of saving, leaving and building, the
 * loading screen, the music, banners and interstitials. SetUp launches the game with consent
 * stored and replaces the table's entries from the title onwards with marked views. These write
 * "build", "exit", "touch" and "save" with their scene number into one shared list, and a test
 * compares that list as a single string, so a wrong order or an extra step fails as well. Changes
 * with loading happen later, so tests let time pass before they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BaseView.h"
#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"
#include "game/AppDelegate.h"
#include "privacy/YinSiZhengCeManager.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

// Shared by the views and the table's functions, and emptied in SetUp so that no test sees
// another's events.
std::vector<std::string> g_events;

// A view that notes when it is built and when it leaves the stage.
class MarkedView : public BaseView {
public:
    std::string mark;
    void onExit() override {
        g_events.push_back("exit " + mark);
        BaseView::onExit();
    }
    bool onTouchBegan(Touch*, Event*) override {
        g_events.push_back("touch " + mark);
        return true;
    }
};

SceneEntry marked(const std::string& mark, bool saves = false) {
    SceneEntry e;
    // The mark is captured by copy, because the entry is called long after this function has
    // returned.
    e.createView = [mark] {
        auto v = BaseView::createView<MarkedView>();
        v->mark = mark;
        v->setContentSize({1024, 680});
        g_events.push_back("build " + mark);
        return RefPtr<Node>(v);
    };
    // Notes whether the manager handed over a view, so saving after the workshop has gone would
    // read differently.
    if (saves) e.savePiece = [mark](Node* view) { g_events.push_back("save " + mark + (view ? " with view" : "")); };
    return e;
}

}  // namespace

class ScreenManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UserDefault::getInstance()->setBoolForKey("yinsi_agree", true);
        AppDelegate::launchGame();
        ScreenManager* s = screens();
        for (int scene = SCENE_HOME; scene <= SCENE_JIAOHUO; ++scene)
            s->registerScene(scene,
                             marked(std::to_string(scene), scene >= SCENE_XIANGLIAN && scene <= SCENE_XIONGZHEN));
        // Start from the story, away from the logo's own timer.
        s->changeScene(SCENE_JUQING, false);
        hostCalls_->clear();
        AudioEngine::getInstance()->clearHistory();
        // Drops what the launch and this first change noted, so a test's list starts with its own
        // steps.
        g_events.clear();
    }
    void TearDown() override {
        // Overwrites the marked entries with empty ones while the game is still up, before the
        // base fixture takes it down.
        registerOriginalTable();
        GameTest::TearDown();
    }
    void registerOriginalTable() {
        for (int scene = SCENE_HOME; scene <= SCENE_JIAOHUO; ++scene) screens()->registerScene(scene, SceneEntry{});
    }
    ScreenManager* screens() { return ScreenManager::getInstance(); }
    std::string events() const {
        std::string all;
        for (const auto& e : g_events) all += e + "; ";
        return all;
    }
    int musicStarts() {
        int n = 0;
        // Counts starts of the background music alone; sound effects and other files add 0.
        for (const auto& e : AudioEngine::getInstance()->history())
            n += e.kind == SoundEventKind::Music && e.file == "sound/bg.mp3";
        return n;
    }
};

TEST_F(ScreenManagerTest, PackagingAfterAWorkshopSavesThePieceBeforeTheWorkshopGoes) {
    screens()->changeScene(SCENE_XIANGLIAN, false);
    g_events.clear();
    screens()->changeScene(SCENE_DABAO, true);
    EXPECT_EQ(events(), "save 6 with view; ") << "saved at once, while the workshop still stands";
    // The change waits behind the loading screen; after 1.3 s the old view has left and the new
    // one is built, in that order.
    wait(1.3);
    EXPECT_EQ(events(), "save 6 with view; exit 6; build 11; ");
    g_events.clear();
    screens()->changeScene(SCENE_DABAO, false);
    EXPECT_EQ(events(), "exit 11; build 11; ") << "from any other scene nothing is saved";
}

TEST_F(ScreenManagerTest, TheTitleRequestsThePolicyTextOnlyOnItsFirstArrival) {
    // Other tests may have raised the counter, so the difference is what is checked.
    int before = YinSiZhengCeManager::getInstance()->getRequestCount();
    screens()->changeScene(SCENE_HOME, false);
    screens()->changeScene(SCENE_JUQING, false);
    screens()->changeScene(SCENE_HOME, false);
    EXPECT_EQ(YinSiZhengCeManager::getInstance()->getRequestCount(), before + 1);
}

TEST_F(ScreenManagerTest, EverySceneButTheLogoStartsTheMusic) {
    screens()->changeScene(SCENE_LOGO, false);
    EXPECT_EQ(musicStarts(), 0) << "the logo is silent";
    screens()->changeScene(SCENE_DATING, false);
    screens()->changeScene(SCENE_JIAOHUO, false);
    EXPECT_EQ(musicStarts(), 2);
}

TEST_F(ScreenManagerTest, TheLoadingScreenSwallowsTouchesUntilItIsGone) {
    screens()->changeScene(SCENE_DATING, false);
    EXPECT_EQ(events(), "exit 4; build 5; ") << "without loading the view is there when the call returns";
    g_events.clear();
    screens()->changeScene(SCENE_JUQING, true);
    // Half-way through: the new view is built, but the loading screen still lies over it. After 3
    // s in all it is gone and the same tap reaches the view.
    wait(1.5);
    tap({500, 300});
    EXPECT_EQ(events(), "exit 5; build 4; ") << "the touch went to the loading screen";
    wait(1.5);
    g_events.clear();
    tap({500, 300});
    EXPECT_EQ(events(), "touch 4; ");
}

TEST_F(ScreenManagerTest, AScheduleInterruptedByASecondChangeBuildsOnlyTheSecond) {
    screens()->changeScene(SCENE_HOME, true);
    wait(0.3);
    // Comes while the first change is still pending. No "build 2" may appear, even after 4 s.
    screens()->changeScene(SCENE_DATING, true);
    wait(4);
    EXPECT_EQ(events(), "exit 4; build 5; ");
    EXPECT_EQ(screens()->getCurrentScene(), SCENE_DATING);
}

TEST_F(ScreenManagerTest, ReplayRebuildsTheSameWorkshopAndBannersFollowTheTable) {
    screens()->changeScene(SCENE_JIEZHI, true);
    wait(1.3);
    // Asking for the scene that is already showing must not be skipped: workshop 9 leaves and is
    // built anew, with an interstitial and a banner for each of the two changes.
    screens()->changeScene(SCENE_JIEZHI, true);
    wait(1.3);
    EXPECT_EQ(events(), "exit 4; build 9; exit 9; build 9; ");
    EXPECT_EQ(hostCallCount("showInterstitial"), 2u);
    EXPECT_EQ(hostCallCount("showBanner"), 2u);
}
