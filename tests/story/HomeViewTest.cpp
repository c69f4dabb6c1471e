/*
 * Checks the title screen: the start button and its two-second flourish, the picture chosen for
 * the language, the blinking owner and the row of extra buttons. The view reads the language, the
 * button makers and the safe area as it is built, so tests set these before entering the scene.
 * Makers are registered globally and outlast a view, which is why they are cleared again at the
 * end.
 */
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "story/HomeView.h"
#include "story/KeFuView.h"
#include "story/RateUsView.h"
#include "story/LanguageViews.h"
#include "story/StoryFixture.h"
#include "story/TitleButtons.h"

using namespace eng;

class HomeTest : public StoryTest {};

TEST_F(HomeTest, StartPlaysTheFlourishOnceThenTheStoryFollows) {
    enter(SCENE_HOME);
    ASSERT_TRUE(dynamic_cast<HomeView*>(view()));
    tapNode(find("start"));
    EXPECT_EQ(effectsPlayed("doudou.mp3"), 1);
    EXPECT_EQ(effectsPlayed("sound/kaichang/kaishi.mp3"), 1);
    EXPECT_EQ(particlesStarted("particle/kaichang/particle_ks.plist"), 1);

    // The second tap falls into the flourish. It must stay unclaimed and neither replay the sound
    // nor restart the two seconds.
    wait(1);
    tapNode(find("start"));
    EXPECT_EQ(effectsPlayed("doudou.mp3"), 1) << "the listener is off during the flourish";
    EXPECT_EQ(effectsPlayed("sound/kaichang/kaishi.mp3"), 1);
    EXPECT_EQ(unclaimed_, 1);

    // Brackets the change of scene: about 1.9 s after the first tap the title is still up, at
    // about 2.1 s the story has been chosen. Its view is checked 1.5 s later, behind the loading
    // screen.
    wait(0.9);
    EXPECT_EQ(scene(), SCENE_HOME);
    wait(0.2);
    EXPECT_EQ(scene(), SCENE_JUQING) << "2 s after the tap, with the loading screen";
    wait(1.5);
    EXPECT_EQ(std::string(view()->typeName()), "JuQingView");
}

TEST_F(HomeTest, ATouchMustBeginOnStart) {
    enter(SCENE_HOME);
    Vec2 start = find("start")->getWorldBoundingBox().center();
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    // The finger goes down away from the button and comes up on it. Waiting 3 s outlasts the
    // two-second flourish, so a start set off by the release would show as a changed scene.
    events->touchBegan(0, {20, 650});
    frames(1);
    events->touchEnded(0, start);
    wait(3);
    EXPECT_EQ(scene(), SCENE_HOME);
    EXPECT_EQ(effectsPlayed("sound/kaichang/kaishi.mp3"), 0);
}

TEST_F(HomeTest, OnlyChineseShowsTheChineseTitle) {
    const struct {
        int language;
        const char* title;
    } cases[] = {
        {LANGUAGE_ZHONGWEN, "neigou/zb_5.png"},
        {LANGUAGE_YINGYU, "ygt_kaichang/title.png"},
        {LANGUAGE_ALABOYU, "ygt_kaichang/title.png"},
    };
    for (const auto& c : cases) {
        // Set before entering, because the title picture is picked during the entry.
        LanguageManager::getInstance()->setCurrentLanguage(c.language);
        enter(SCENE_HOME);
        auto* title = dynamic_cast<Sprite*>(find("title"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->getFile(), c.title) << "language " << c.language;
    }
}

TEST_F(HomeTest, TheTitleCarriesTheLanguageBubbleAndTheOwnerBlinks) {
    enter(SCENE_HOME);
    bool bubble = false;
    for (const auto& child : view()->getChildren()) bubble |= dynamic_cast<LanguagePaoPaoView*>(child.get()) != nullptr;
    EXPECT_TRUE(bubble);

    Node* eyelids = find("nv/yanpi");
    int shown = 0, hidden = 0;
    // 240 frames are about 4 s, enough to catch a blink. The ratio below allows at most 21 frames
    // with the lids showing: 219 hidden is more than 210, while 22 against 218 would fail.
    for (int i = 0; i < 240; ++i) {
        frames(1);
        (eyelids->isVisible() ? shown : hidden)++;
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, shown * 10) << "closed for a tenth of a second now and then";
}

TEST_F(HomeTest, SlotButtonsTakeTheirPlaceInTheRowAndMoreGamesClearsTheCutOut) {
    // Builds a maker that creates a fresh named node on each call. The captured name is a string
    // literal, so it stays valid for as long as the maker is registered.
    auto named = [](const char* name) {
        return [name] {
            RefPtr<Node> n = Node::create();
            n->setName(name);
            return n;
        };
    };
    setTitleButtonMaker(kTitleSlotMoreGames, named("more"));
    setTitleButtonMaker(kTitleSlotPolicy, named("policy"));
    Director::getInstance()->setSafeAreaInsets(40, 0, 0, 0);
    enter(SCENE_HOME);

    // The row is read from the order of the view's children, so this checks the order in which
    // they are stacked, not their positions.
    std::vector<std::string> row;
    for (const auto& child : view()->getChildren()) {
        if (child->getName() == "more" || child->getName() == "policy") row.push_back(child->getName());
        if (dynamic_cast<KeFuBtnView*>(child.get())) row.push_back("service");
        if (dynamic_cast<RateUsView*>(child.get())) row.push_back("rate");
        if (dynamic_cast<LanguagePaoPaoView*>(child.get())) row.push_back("language");
    }
    EXPECT_EQ(row, (std::vector<std::string>{"service", "more", "policy", "rate", "language"}));
    // With a 40-unit inset on the left, the more-games button moves right by 40 and the policy
    // node stays at 0.
    EXPECT_FLOAT_EQ(view()->getChildByName("more")->getPositionX(), 40);
    EXPECT_FLOAT_EQ(view()->getChildByName("policy")->getPositionX(), 0);

    // Clears the global slots, so later tests start without these makers, and the new entry shows
    // that an empty slot is skipped.
    setTitleButtonMaker(kTitleSlotMoreGames, nullptr);
    setTitleButtonMaker(kTitleSlotPolicy, nullptr);
    enter(SCENE_HOME);
    EXPECT_FALSE(view()->getChildByName("more")) << "an empty slot adds nothing";
}
