/*
 * Checks two panels of the UI layer, the rating prompt of the shop hall and the service panel of
 * the title, together with the title's own rate button. The rating tests enter the hall again and
 * again through visits(), which answers each prompt with one named button and returns the entries
 * that showed it, so the prompt's rhythm reads as a list. The saved flag "has_pingfen" and the
 * host call "onCommon" tell whether a rating counted. The service tests check that the panel holds
 * touches back until it is closed and which words it shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/storage/UserDefault.h"
#include "engine/text/Label.h"
#include "host/SDKManager.h"
#include "state/LanguageManager.h"
#include "story/KeFuView.h"
#include "story/PingFenView.h"
#include "story/StoryFixture.h"

using namespace eng;

class RatingPrompt : public StoryTest {
protected:
    // Null means no prompt is open; visits() relies on this both to skip an entry without one and
    // to check that the button closed it.
    PingFenView* prompt() const {
        for (const auto& child : UiLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<PingFenView*>(child.get())) return p;
        return nullptr;
    }
    // Enters the shop hall `n` times; the entries that showed the prompt, 1-based, closing it with `button`.
    std::vector<int> visits(int n, const char* button) {
        std::vector<int> shown;
        for (int i = 1; i <= n; ++i) {
            enter(SCENE_DATING);
            frames(2);
            if (!prompt()) continue;
            shown.push_back(i);
            wait(0.6);  // grown in
            tapNode(find(std::string("bg/") + button));
            wait(0.6);
            EXPECT_EQ(prompt(), nullptr) << button << " closes it";
        }
        return shown;
    }
};

TEST_F(RatingPrompt, EveryThirdShopHallEntryUntilThePlayerRates) {
    EXPECT_EQ(visits(7, "quxiao"), (std::vector<int>{3, 6}));
    EXPECT_EQ(hostCallCount("onCommon"), 0u);
    // Entry 7 already counts towards the next showing, so it comes on this call's second entry,
    // the ninth overall. Entry 10 does the same for the call after it.
    EXPECT_EQ(visits(3, "close"), (std::vector<int>{2})) << "the count runs on: entries 8 and 9";
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("has_pingfen", false));

    EXPECT_EQ(visits(3, "queren"), (std::vector<int>{2})) << "entries 11 and 12";
    EXPECT_EQ(hostCallCount("onCommon"), 1u) << "the store's rating page";
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("has_pingfen", false));
    // Six entries make two full rounds of three, so an owed prompt would show wherever the count
    // stands.
    EXPECT_TRUE(visits(6, "queren").empty()) << "never again in this run";

    restartProcess();
    AppDelegate::launchGame();
    EXPECT_TRUE(visits(6, "queren").empty()) << "nor after a restart";
}

// The store page lies behind the grown-ups' gate: a gate closed unanswered
// opens nothing, so the prompt is still owed and comes back.
TEST_F(RatingPrompt, ConfirmingCountsOnlyOnceTheGateIsPassed) {
    std::vector<std::function<void()>> waiting;
    // This gate keeps the callback instead of running it, so the test decides the outcome:
    // dropping it leaves the gate unpassed, calling it passes the gate.
    setLinkGate([&waiting](std::function<void()> leave) { waiting.push_back(std::move(leave)); });
    EXPECT_EQ(visits(3, "queren"), (std::vector<int>{3}));
    ASSERT_EQ(waiting.size(), 1u) << "the gate was asked";
    waiting.clear();  // closed with its cross
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("has_pingfen", false));
    EXPECT_EQ(hostCallCount("onCommon"), 0u);

    EXPECT_EQ(visits(3, "queren"), (std::vector<int>{3})) << "it comes back";
    ASSERT_EQ(waiting.size(), 1u);
    waiting[0]();  // answered right
    EXPECT_EQ(hostCallCount("onCommon"), 1u);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("has_pingfen", false));
    // The gate holds a reference to the local vector, so it is taken off before the test ends.
    setLinkGate(nullptr);
    EXPECT_TRUE(visits(6, "queren").empty());
}

TEST_F(RatingPrompt, TouchesOffItsButtonsDoNothing) {
    // Two entries bring the count one short of a showing, so the entry below is the third and
    // opens the prompt. It also sets unclaimed_ back to 0.
    visits(2, "close");
    enter(SCENE_DATING);
    wait(0.6);
    ASSERT_TRUE(prompt());
    tap({20, 20});
    wait(0.6);
    EXPECT_TRUE(prompt()) << "still open";
    EXPECT_EQ(unclaimed_, 0) << "the prompt takes every touch";
}

class ServicePanel : public StoryTest {
protected:
    KeFuView* panel() const {
        for (const auto& child : UiLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<KeFuView*>(child.get())) return p;
        return nullptr;
    }
};

TEST_F(ServicePanel, OpensFromTheTitleAndTakesEveryTouchUntilClosed) {
    enter(SCENE_HOME);
    Node* button = find("kefu");
    EXPECT_FLOAT_EQ(button->getScale(), 0.7f);
    tapNode(button);
    wait(0.6);
    ASSERT_TRUE(panel());

    Node* start = find("start");
    tapNode(start);
    tap({20, 20});
    // Longer than the 2.2 seconds in which a working start button changes the scene further down,
    // so a tap that got through would show.
    wait(2.5);
    EXPECT_EQ(scene(), SCENE_HOME) << "start under the panel does nothing";
    EXPECT_EQ(effectsPlayed("sound/kaichang/kaishi.mp3"), 0);
    EXPECT_EQ(unclaimed_, 0);
    EXPECT_TRUE(panel()) << "a tap off the cross leaves it open";
    EXPECT_TRUE(hostCalls().empty() || hostCallCount("onCommon") == 0) << "nothing goes to the host";

    tapNode(find("bg/close"));
    wait(0.6);
    EXPECT_EQ(panel(), nullptr);
    tapNode(start);
    wait(2.2);
    EXPECT_EQ(scene(), SCENE_JUQING) << "the title works again";
}

TEST_F(ServicePanel, SpeaksThePlayersLanguageWhereTheTableHasTheWords) {
    // Set before the title is entered. The two labels then cover both cases: words the table has
    // in German, and words that stay as laid out.
    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_DEYU);
    enter(SCENE_HOME);
    tapNode(find("kefu"));
    wait(0.6);
    ASSERT_TRUE(panel());
    auto* title = dynamic_cast<Label*>(find("bg/title"));
    auto* hours = dynamic_cast<Label*>(find("bg/hours"));
    ASSERT_TRUE(title && hours);
    EXPECT_EQ(title->getString(), "Wir helfen dir gern!");
    EXPECT_EQ(hours->getString(), "Monday to Friday") << "words the table lacks stay as the layout has them";
}

TEST_F(ServicePanel, TheRateButtonOnTheTitleAlwaysLeadsToTheStore) {
    // A rating already given silences the prompt in the hall, but must not stop this button.
    UserDefault::getInstance()->setBoolForKey("has_pingfen", true);
    enter(SCENE_HOME);
    tapNode(find("common"));
    frames(1);
    EXPECT_EQ(hostCallCount("onCommon"), 1u);
}
