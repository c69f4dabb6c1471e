/*
 * Plays the opening scene in simulated time, from the walk-in to the change to SCENE_DATING.
 * toFirstLine() brings a test to the point where the bubble takes a tap; that tap swaps the line
 * while the bubble is shrunk, and the start button becomes tappable once the bubble has grown
 * again. A tap that nothing takes raises unclaimed_, which is how the tests tell an ignored tap
 * from an accepted one. The count runs through the whole test, so an expected value includes the
 * earlier taps.
 */
#include <gtest/gtest.h>

#include "app/ButtonLayer.h"
#include "engine/text/Label.h"
#include "story/JuQingView.h"
#include "story/SpeechBubble.h"
#include "story/StoryFixture.h"

using namespace eng;

class JuQingTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        enter(SCENE_JUQING);
    }
    Node* bubble() { return find("duihua"); }
    Node* kaishi() { return find("nv/kaishi"); }
    std::string text() { return bubbleLabel(bubble())->getString(); }
    // From the start of the scene to the first line, ready for a tap.
    void toFirstLine() {
        // The limit leaves 0.2 s of slack over the 3 s the entrance takes. A failed ASSERT here
        // leaves just this helper, so the calling test still runs on.
        ASSERT_TRUE(waitUntil([this] { return isBubbleReady(bubble()); }, 3.2));
    }
};

TEST_F(JuQingTest, TheOwnerWalksInAndTapsInTheFirstThreeSecondsDoNothing) {
    ASSERT_TRUE(dynamic_cast<JuQingView*>(view()));
    EXPECT_FALSE(ButtonLayer::getInstance()->isNextVisible());
    EXPECT_FALSE(find("nv")->isVisible());
    EXPECT_FALSE(bubble()->isVisible());
    // The times count from scene entry and not from the previous tap, so the three taps fall at
    // 0.5, 1.6 and 2.9 s, all before the bubble is ready at about 3 s.
    for (double at : {0.5, 1.6, 2.9}) {
        waitUntilSinceEnter(at);
        tap({512, 340});
    }
    EXPECT_EQ(unclaimed_, 3) << "no tap was taken before the bubble had grown";
    EXPECT_TRUE(find("nv")->isVisible());
    EXPECT_EQ(text(), "Welcome to my shop.");

    toFirstLine();
    EXPECT_NEAR(sinceEnter(), 3.0, 0.05);
    EXPECT_FLOAT_EQ(find("nv")->getPositionX(), 0) << "she has walked in from the right";
    // Far from the bubble on purpose: the count staying at 3 proves that this fourth tap was
    // taken.
    tap({40, 40});
    EXPECT_EQ(unclaimed_, 3) << "the first line answers a tap anywhere";
    EXPECT_EQ(bubble()->getOpacity(), kBubbleWaiting);
}

TEST_F(JuQingTest, TheSecondLineIsSetWhileTheBubbleIsAtScaleZero) {
    toFirstLine();
    tap({512, 340});
    // -1 means the text has not changed yet; any real scale, 0 included, ends the loop. The scale
    // is read in the very frame the text changes, as a later frame would already show the bubble
    // growing.
    float scaleAtSwitch = -1;
    for (int i = 0; i < 120 && scaleAtSwitch < 0; ++i) {
        frames(1);
        if (text() != "Welcome to my shop.") scaleAtSwitch = bubble()->getScale();
        // Sent once, after the eleventh frame, while the old line is still shrinking away. Had the
        // switch come earlier, the loop would have ended without this tap and unclaimed_ would
        // stay 0.
        if (i == 10) tap({512, 340});
    }
    EXPECT_EQ(text(), "Here come the customers!");
    EXPECT_FLOAT_EQ(scaleAtSwitch, 0);
    EXPECT_EQ(unclaimed_, 1) << "a tap while the bubble shrinks is not taken";
}

TEST_F(JuQingTest, StartCannotBeTappedUntilTheSecondLineHasGrown) {
    toFirstLine();
    tap({512, 340});
    wait(0.6);
    EXPECT_EQ(kaishi()->getOpacity(), kBubbleWaiting);
    tapNode(kaishi());
    EXPECT_EQ(unclaimed_, 1);
    EXPECT_FALSE(exists("click_head"));

    ASSERT_TRUE(waitUntil([this] { return kaishi()->getOpacity() == kBubbleReady; }, 0.5));
    EXPECT_TRUE(exists("click_head")) << "the hand shows where to tap";
    tap({40, 40});
    EXPECT_EQ(unclaimed_, 2) << "the bubble takes no more taps";

    tapNode(kaishi());
    EXPECT_EQ(unclaimed_, 2);
    EXPECT_FALSE(exists("click_head"));
    EXPECT_EQ(effectsPlayed("sound/kaichang/kaishi.mp3"), 1);
    EXPECT_EQ(particlesStarted("particle/kaichang/particle_ks.plist"), 1);
    // 0.6 s and the later 1.5 s add up to 2.1 s after the tap, just past the 2 s at which the
    // scene changes.
    wait(0.6);
    EXPECT_EQ(kaishi()->getOpacity(), 0) << "the button fades away";
    tapNode(kaishi());
    EXPECT_EQ(unclaimed_, 3);
    EXPECT_EQ(scene(), SCENE_JUQING);
    wait(1.5);
    EXPECT_EQ(scene(), SCENE_DATING) << "2 s after the tap";
}

TEST_F(JuQingTest, ALineTooLongForTheBubbleGetsASmallerFont) {
    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_DEYU);
    // Entered again because SetUp() built the scene before the language was changed.
    enter(SCENE_JUQING);
    toFirstLine();
    Label* label = bubbleLabel(bubble());
    EXPECT_LT(label->getFontSize(), 26);
    EXPECT_LE(label->getRenderedSize().height, label->getDimensions().height);

    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_YINGYU);
    enter(SCENE_JUQING);
    toFirstLine();
    EXPECT_FLOAT_EQ(bubbleLabel(bubble())->getFontSize(), 26) << "a line that fits keeps the layout's size";
}
