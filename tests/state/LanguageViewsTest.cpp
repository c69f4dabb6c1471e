/*
 * Drives the language bubble and the popup it opens with real touches on a launched game, and
 * checks what is shown, heard and stored. A tap on the bubble puts a popup into the UI layer,
 * where the helpers look it up afresh on each call. Choosing a language rebuilds the title, so a
 * test that goes on after a choice has to build a new bubble first.
 */
#include <gtest/gtest.h>

#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/storage/UserDefault.h"
#include "game/AppDelegate.h"
#include "state/LanguageManager.h"
#include "story/LanguageViews.h"
#include "support/GameFixture.h"

using namespace eng;

class LanguageViewsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Stored before the launch, so the game already finds the flag set when it starts.
        UserDefault::getInstance()->setBoolForKey("yinsi_agree", true);
        AppDelegate::launchGame();
        wait(4);  // logo, then the title behind the loading screen
        bubble_ = BaseView::createView<LanguagePaoPaoView>();
        MainLayer::getInstance()->addChild(bubble_.get());
        // Cleared last, so sounds and host calls made while the title came up don't count in a
        // test.
        AudioEngine::getInstance()->clearHistory();
        hostCalls_->clear();
    }
    Node* paopao() { return bubble_->getUINode()->getChildByName("paopao"); }
    // Null means that no popup is open. Don't keep the pointer across a tap or a wait that may
    // close the popup.
    LanguageView* popup() {
        for (const auto& c : UiLayer::getInstance()->getChildren())
            if (auto* v = dynamic_cast<LanguageView*>(c.get())) return v;
        return nullptr;
    }
    // The tag is the language's number, or 0 for the device's own language. Call it only while the
    // popup is open.
    Node* button(int tag) {
        for (const auto& c : popup()->getUINode()->getChildren())
            if (c->getName() == "language" && c->getTag() == tag) return c.get();
        return nullptr;
    }
    int effects(const std::string& file) {
        int n = 0;
        for (const auto& e : AudioEngine::getInstance()->history())
            n += e.kind == SoundEventKind::Effect && e.file == file;
        return n;
    }
    RefPtr<LanguagePaoPaoView> bubble_;
};

TEST_F(LanguageViewsTest, TheBubbleShowsOnlyTheCurrentLanguageAndATapThatLeavesItOpensNothing) {
    int shown = 0;
    for (const auto& c : paopao()->getChildren()) shown += c->isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(paopao()->getChildByTag(LANGUAGE_YINGYU)->isVisible());

    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    // Tag 2 is English, the language shown at the start, so this is a point on the visible
    // picture.
    Vec2 on = paopao()->getChildByTag(2)->getWorldBoundingBox().center();
    events->touchBegan(0, on);
    // The finger lifts at (10, 10), far from the bubble. The full tap on the same point below then
    // shows that the point itself was right.
    events->touchEnded(0, {10, 10});
    EXPECT_EQ(popup(), nullptr);
    tap(on);
    ASSERT_TRUE(popup());
    // The history covers both gestures, so a sound from the abandoned touch would make this 2.
    EXPECT_EQ(effects("doudou.mp3"), 1);
}

TEST_F(LanguageViewsTest, ThePopupIsModalAndCloseRemovesItSilently) {
    tap(paopao()->getChildByTag(2)->getWorldBoundingBox().center());
    ASSERT_TRUE(popup());
    // Opening the popup has just played a sound. Without this the check for silence at the end
    // would fail.
    AudioEngine::getInstance()->clearHistory();
    tap({700, 100});  // beside every button, on the title's own area
    ASSERT_TRUE(popup()) << "a tap beside every button does nothing";
    tapNode(popup()->getUINode()->getChildByName("close"));
    EXPECT_EQ(popup(), nullptr) << "gone at once, without the pop-out animation";
    EXPECT_TRUE(AudioEngine::getInstance()->history().empty()) << "and without a sound";
}

TEST_F(LanguageViewsTest, ChoosingALanguageStoresItAndRebuildsTheTitle) {
    tap(paopao()->getChildByTag(2)->getWorldBoundingBox().center());
    // 9 is French, both as the button's tag and as the number stored.
    tapNode(button(9));
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_FAYU);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("language", 0), 9);
    wait(1.3);
    EXPECT_EQ(popup(), nullptr) << "the scene change cleared the popup layer";
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_HOME);

    // The device's language: the host is asked, then the title is rebuilt.
    bubble_ = BaseView::createView<LanguagePaoPaoView>();
    MainLayer::getInstance()->addChild(bubble_.get());
    wait(2);
    setHostAnswer("getLanguage", "2");
    // French is current now, so the new bubble shows the picture with tag 9.
    tap(paopao()->getChildByTag(9)->getWorldBoundingBox().center());
    tapNode(button(0));
    EXPECT_EQ(hostCallCount("getLanguage"), 1u);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_YINGYU);
    // What gets stored is the language the host named, 2, and not the 0 of the button.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("language", 0), 2);
}
