/*
 * Plays visits to the hall on a timed script: a customer walks in, a thought bubble shows the kind
 * of jewellery, the customer asks, the owner answers, and the workshop opens. The two speech
 * bubbles each wait for a tap, and taps outside those waits must stay unclaimed. Entering the hall
 * advances the customer and the kind in DataManager, so consecutive visits depend on each other.
 * Times are counted from the entry, so the checks must stay in rising order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ButtonLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "state/DataManager.h"
#include "story/DaTingView.h"
#include "story/SpeechBubble.h"
#include "story/StoryFixture.h"

using namespace eng;

// Shortcuts to the two speakers' bubbles and the saved progress; visitUntilAsked stops before the
// first tap, so the order is not yet accepted.
class DaTingTest : public StoryTest {
protected:
    DataManager* data() { return DataManager::getInstance(); }
    Node* guke() { return find("duihua_guke"); }
    Node* dianzhang() { return find("duihua_dianzhang"); }
    std::string picture(const std::string& path) { return static_cast<Sprite*>(find(path))->getFile(); }
    // One visit of the hall, up to the customer's request being ready for a tap.
    void visitUntilAsked() {
        enter(SCENE_DATING);
        ASSERT_TRUE(waitUntil([this] { return isBubbleReady(guke()); }, 8)) << "the customer never asked";
    }
};

TEST_F(DaTingTest, FirstVisitOrdersANecklaceFromTheFirstCustomer) {
    ButtonLayer::getInstance()->setNextVisible(true);
    enter(SCENE_DATING);
    ASSERT_TRUE(dynamic_cast<DaTingView*>(view()));
    EXPECT_FALSE(ButtonLayer::getInstance()->isNextVisible());
    for (const char* name : {"duihua_guanka", "duihua_guke", "duihua_dianzhang"}) EXPECT_FALSE(find(name)->isVisible());

    // Checks on both sides of the 2 s mark pin the moment the customer appears: at 1.95 s the
    // stored customer is still 0, at 2.05 s it is 1. The kind is checked only after she has
    // reached the counter at 3 s.
    waitUntilSinceEnter(1.95);
    EXPECT_EQ(data()->getGuKe(), 0);
    EXPECT_FALSE(exists("guke"));
    waitUntilSinceEnter(2.05);
    EXPECT_EQ(data()->getGuKe(), 1);
    EXPECT_EQ(find("guke/ren")->getTag(), 1) << "the first customer's own layout";
    EXPECT_FALSE(find("guke/ren/na")->isVisible()) << "she comes with empty hands";
    EXPECT_EQ(find("guke")->getParent(), static_cast<BaseView*>(view())->getUINode())
        << "she shares the hall's fitting";
    waitUntilSinceEnter(3.05);
    EXPECT_EQ(find("guke")->getPosition(), Vec2(320, 70)) << "at the counter";
    EXPECT_EQ(data()->getGuanKa(), 1);

    ASSERT_TRUE(waitUntil([this] { return isBubbleReady(guke()); }, 3));
    EXPECT_EQ(bubbleLabel(guke())->getString(), "A necklace, please.");
    // The same point serves for both bubbles. The first tap swaps the request for the answer, the
    // second opens the workshop, and the final count of 0 shows that both were taken.
    tap({900, 60});
    EXPECT_EQ(effectsPlayed("doudou.mp3"), 1);
    EXPECT_EQ(scene(), SCENE_DATING) << "the first tap brings the owner's answer, not the workshop";
    ASSERT_TRUE(waitUntil([this] { return isBubbleReady(dianzhang()); }, 1));
    EXPECT_EQ(bubbleLabel(dianzhang())->getString(), "Right away!");
    tap({900, 60});
    EXPECT_EQ(scene(), SCENE_XIANGLIAN);
    EXPECT_EQ(unclaimed_, 0);
}

// No order is finished here; entering the hall is enough to move both rotations on. Customer 3 has
// no layout in the test data, yet visit 3 must still store {3, 3} and reach the request.
TEST_F(DaTingTest, CustomersAndKindsTakeTurnsAndTheSixthVisitWrapsToOne) {
    std::vector<std::pair<int, int>> seen;
    for (int visit = 1; visit <= 6; ++visit) {
        visitUntilAsked();
        seen.emplace_back(data()->getGuKe(), data()->getGuanKa());
        EXPECT_EQ(bubbleLabel(guke())->getString(),
                  LanguageManager::getInstance()->getInfo("duihua_guanka" + std::to_string(visit == 6 ? 1 : visit)));
    }
    std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {1, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(find("guke/ren")->getTag(), 1) << "customer 1 is back";
    EXPECT_TRUE(logged("ygt_csb/dianmian_guke3.csb")) << "a missing customer is logged and the order goes on";
}

TEST_F(DaTingTest, TheBroochBubbleCyclesTenIconsAndRestsOnTheBrooch) {
    // With 4 stored as the last customer and kind, this visit brings number 5, the brooch, on
    // which the bubble must come to rest.
    data()->setGuKeChuXian(4);
    data()->setGuanKaChuXian(4);
    enter(SCENE_DATING);
    waitUntilSinceEnter(3.0);
    Node* thought = find("duihua_guanka");
    ASSERT_TRUE(thought->isVisible());
    std::vector<std::string> shown;
    for (int frame = 0; frame < 12; ++frame) {
        // The icon changes every 0.2 s from 3.0 s on, so sampling starts at 3.1 s to hit the
        // middle of each picture. Ten samples cover two rounds of five kinds; the last two, at 5.1
        // s and 5.3 s, still show kind 5.
        waitUntilSinceEnter(3.1 + frame * 0.2);
        shown.push_back(picture("duihua_guanka/icon"));
    }
    std::vector<std::string> expected;
    for (int round = 0; round < 2; ++round)
        for (int kind = 1; kind <= 5; ++kind)
            expected.push_back("ygt_dianmian/sy/ygt_xfa" + std::to_string(kind) + ".png");
    expected.push_back(expected.back());
    expected.push_back(expected.back());
    EXPECT_EQ(shown, expected);

    // Grown at 3.3 s, open 2.3 s, closed by 5.9 s; then the customer speaks.
    waitUntilSinceEnter(5.55);
    // Closing starts at 3.3 + 2.3 = 5.6 s, so 5.55 s is the last look at the full bubble and 5.95
    // s the first after it has shrunk away.
    EXPECT_FLOAT_EQ(thought->getScale(), 1);
    EXPECT_FALSE(guke()->isVisible());
    waitUntilSinceEnter(5.95);
    EXPECT_FLOAT_EQ(thought->getScale(), 0);
    EXPECT_TRUE(guke()->isVisible());
}

TEST_F(DaTingTest, TapsWhileABubbleGrowsOrShrinksDoNothing) {
    enter(SCENE_DATING);
    // One tap each for the empty hall, the customer walking and the thought bubble.
    for (double at : {1.0, 2.5, 4.0}) {
        waitUntilSinceEnter(at);
        tap({512, 340});
    }
    EXPECT_EQ(unclaimed_, 3) << "nothing takes a tap before the customer has asked";
    ASSERT_TRUE(waitUntil([this] { return guke()->isVisible(); }, 3));
    tap({512, 340});
    EXPECT_EQ(unclaimed_, 4) << "her bubble is still growing";
    ASSERT_TRUE(waitUntil([this] { return isBubbleReady(guke()); }, 1));
    tap({512, 340});
    // Six frames are about 0.1 s, too short for the owner's bubble to finish growing. The tap
    // before them was accepted and is not counted, so the total rises from 4 to 5 only.
    frames(6);
    tap({512, 340});
    EXPECT_EQ(unclaimed_, 5) << "the answer is still growing";
    ASSERT_TRUE(waitUntil([this] { return isBubbleReady(dianzhang()); }, 1));
    EXPECT_EQ(scene(), SCENE_DATING);
}
