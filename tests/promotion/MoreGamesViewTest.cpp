// The more-games buttons of the title and the bar, and the animated icons of the title's.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "promotion/AddMoreView.h"
#include "promotion/MoreGamesPanel.h"
#include "promotion/MoreGamesView.h"
#include "promotion/PromotionFixture.h"

using namespace eng;

namespace {

int g_panelsOpened = 0;
// Stands in for the real more-games panel: a tap is proved by the count, and the empty node keeps
// the panel's own content out of these tests.
RefPtr<Node> countedPanel() {
    ++g_panelsOpened;
    return Node::create();
}

// Adds to the promotion fixture a counted panel maker and helpers for the animated icons. The
// counter is a global because the maker is a plain function, so SetUp zeroes it for each test.
class MoreGames : public PromotionTest {
protected:
    void SetUp() override {
        PromotionTest::SetUp();
        g_panelsOpened = 0;
        setMoreGamesPanelMaker(countedPanel);
    }
    // Takes the maker back before the base class tears the game down, so that later tests do not
    // open counted panels.
    void TearDown() override {
        setMoreGamesPanelMaker(nullptr);
        PromotionTest::TearDown();
    }
    // An animated button on its own in the running scene, played at once.
    AddMoreView* openIcons() {
        RefPtr<Node> view = AddMoreView::create();
        view->setPosition(Vec2(300, 500));
        Director::getInstance()->getRunningScene()->addChild(view.get());
        auto* icons = static_cast<AddMoreView*>(view.get());
        // Nothing else starts the animation here; on the title it begins once the button has slid
        // in.
        icons->play_anim();
        return icons;
    }
    // Hands out icons in rounds because answerIcons() serves only what has been asked for so far,
    // and a later slot may ask only after an earlier one is filled. Five rounds of 0.15 s and the
    // last second make 1.75 s in all.
    void giveIcons() {
        for (int round = 0; round < 5; ++round) {
            wait(0.15);
            answerIcons();
        }
        wait(1);
    }
    static std::string shownName(AddMoreView* icons, int slot) {
        return dynamic_cast<Label*>(icons->getNameOf(slot))->getString();
    }
};

}  // namespace

TEST_F(MoreGames, TheAnimatedButtonShortensLongNames) {
    std::string dashed(40, 'a');
    dashed[12] = '-';
    dashed[25] = '-';
    // Without dashes 40 characters are cut to 36; with dashes at 12 and 25 the cut comes at 35; a
    // name of 10 stays whole.
    const struct {
        std::string name;
        size_t shown;
    } cases[] = {{std::string(40, 'a'), 36}, {dashed, 35}, {"Gem Garden", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts a new run and launches again, so the lists of the case before do not
        // fill its slots.
        apps()->resetRun();
        launch();
        answerList("http_xin_app", {c.name});
        answerList("http_huobao_app", names("hot", 2));
        AddMoreView* icons = openIcons();
        giveIcons();
        EXPECT_EQ(shownName(icons, 0), c.name.substr(0, c.shown));
        EXPECT_EQ(icons->getSlots()[0]->getName(), c.name) << "the slot keeps the whole name to find its app";
    }
}

TEST_F(MoreGames, HotSlotsPickFromTheWholeHotListWhenItComesLate) {
    launch();
    AddMoreView* icons = openIcons();
    wait(0.5);
    // Slot index 1 still has its placeholder name, as neither list has been answered.
    EXPECT_EQ(icons->getSlots()[1]->getName(), "app_2") << "nothing to show yet: spinners";
    EXPECT_NE(icons->getSlots()[1]->getChildByName("app_loading"), nullptr);
    answerList("http_xin_app", {"fresh"});
    answerList("http_huobao_app", {"hotA", "hotB"});
    giveIcons();
    // Compared as a set because either hot app may land in either slot. With two apps for two
    // slots both must be used, which leaves no candidates.
    std::set<std::string> hot = {icons->getSlots()[1]->getName(), icons->getSlots()[2]->getName()};
    EXPECT_EQ(hot, (std::set<std::string>{"hotA", "hotB"}));
    EXPECT_EQ(icons->getCandidateCount(), 0u);
    for (Node* slot : icons->getSlots()) EXPECT_EQ(slot->getChildByName("app_loading"), nullptr);
}

TEST_F(MoreGames, ATapNearAnIconOpensItsStorePage) {
    launch();
    answerList("http_xin_app", {"fresh"});
    answerList("http_huobao_app", {"hotA", "hotB"});
    AddMoreView* icons = openIcons();
    giveIcons();
    Node* slot = icons->getSlots()[0];
    ASSERT_EQ(slot->getName(), "fresh");
    // A slot's position is relative to its parent, so the parent converts it to the world
    // coordinates a tap needs.
    Vec2 centre = slot->getParent()->convertToWorldSpace(slot->getPosition());
    tap(centre + Vec2(0, 20));
    EXPECT_EQ(hostCallCount("onApp market://details?id=com.test.fresh"), 1u);
    tap(centre + Vec2(400, 0));  // far from every icon
    // The count covers the whole test, so it stays at 1 when the second tap opens nothing.
    EXPECT_EQ(hostCallCount("onApp market://details?id=com.test.fresh"), 1u);
}

TEST_F(MoreGames, TheBarButtonCyclesTheSevenPicturesAndItsGlintGoesRound) {
    // This test does not call launch(), so it sets the search paths and runs a scene itself before
    // the button loads its pictures.
    FileUtils::getInstance()->setSearchPaths({"common", "sound", "particle"});
    Director::getInstance()->runWithScene(Scene::create().get());
    RefPtr<Node> view = MoreGamesBtnView::create();
    Director::getInstance()->getRunningScene()->addChild(view.get());
    auto* button = static_cast<MoreGamesView*>(view.get())->getButton();
    ASSERT_NE(button, nullptr);
    auto* icon = dynamic_cast<Sprite*>(button->getChildByName("icon"));
    ASSERT_NE(icon, nullptr);
    // Starts from whatever picture is current, since the number is read from the class and not
    // from this view.
    int last = MoreGamesView::getPictureNumber();
    for (int tick = 0; tick < 8; ++tick) {
        wait(MoreGamesView::kPictureSeconds);
        int now = MoreGamesView::getPictureNumber();
        // Steps through 1 to 7 and wraps: 3 gives 4, and 7 gives 7 % 7 + 1 = 1. Eight ticks pass
        // the wrap at least once from any start.
        EXPECT_EQ(now, last % 7 + 1);
        EXPECT_EQ(icon->getFile(), "moregames/" + std::to_string(now) + ".png");
        last = now;
    }
    ParticleSystem* glint = nullptr;
    // The glint is looked up by type, as the only thing needed is the button's particle system.
    for (const auto& child : button->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(child.get())) glint = p;
    ASSERT_NE(glint, nullptr);
    // 6 s is one round of 4 s and half of the next, which is two of the four sides.
    Size s = button->getContentSize();
    // 6 s have gone by (a round takes 4): along the bottom, up the right side, at the top corner.
    EXPECT_NEAR(glint->getPositionX(), s.width, 0.5);
    EXPECT_NEAR(glint->getPositionY(), s.height, 0.5);
    EXPECT_FLOAT_EQ(view->getScaleX(), 0.4f);
}

TEST_F(MoreGames, TheTitleButtonSlidesInAfterASecondAndOpensThePanel) {
    launch();
    ScreenManager::getInstance()->changeScene(SCENE_HOME, false);
    Node* button = nullptr;
    for (const auto& child : MainLayer::getInstance()->getUINode()->getChildren())
        if (auto* m = dynamic_cast<MoreGamesView*>(child.get())) button = m->getButton();
    ASSERT_NE(button, nullptr);
    // Read while the button is still hidden, before the slide moves it beyond the left edge; the
    // slide must end exactly here.
    Vec2 home = button->getPosition();
    auto* icons = dynamic_cast<AddMoreView*>(button->getChildByName("addMoreView"));
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->getLocalZOrder(), -10);
    EXPECT_FALSE(button->isVisible());
    wait(1.05);
    EXPECT_TRUE(button->isVisible());
    EXPECT_LT(button->getWorldBoundingBox().maxX(), 0.0f) << "it comes from beyond the left edge";
    EXPECT_FALSE(icons->isPlayed());
    // 1.55 s after the scene change the slide is over, and only then may the icons play.
    wait(0.5);
    EXPECT_EQ(button->getPosition(), home);
    EXPECT_TRUE(icons->isPlayed());
    tapNode(button);
    EXPECT_EQ(g_panelsOpened, 1);
}
