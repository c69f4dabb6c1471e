#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/ScreenManager.h"
#include "engine/driver/Driver.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "state/DataManager.h"
#include "state/LanguageManager.h"
#include "story/ConfirmDriverCommands.h"
#include "story/ConfirmFixture.h"
#include "story/PaiZhaoView.h"
#include "story/QueDingView.h"
#include "story/StepEndView.h"

using namespace eng;

using QueDing = ConfirmTest;

TEST_F(QueDing, OpensAboveEveryLayerAndGrowsToTheFitScale) {
    QueDingView* view = openPopup();
    ASSERT_TRUE(view);
    Scene* root = Director::getInstance()->getRunningScene();
    EXPECT_EQ(root->getChildren().back().get(), view) << "after all layers";
    EXPECT_EQ(view->getLocalZOrder(), 0);
    EXPECT_TRUE(view->getChildByName("grayLayer"));
    ASSERT_TRUE(view->getUINode());
    // Read before the wait, so a popup that opened at full size would fail here; half a second
    // later it must stand at the fit scale.
    EXPECT_FLOAT_EQ(view->getUINode()->getScaleX(), 0.0f);
    wait(0.5);
    EXPECT_FLOAT_EQ(view->getUINode()->getScaleX(), fitScale());
    EXPECT_EQ(soundPlays("guankajieshu.mp3"), 1) << "it carries the stage-end celebration";
}

TEST_F(QueDing, ATouchThatBeginsOnAcceptAndEndsElsewhereStillAccepts) {
    openPopup();
    wait(0.5);
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->touchBegan(0, button("queding")->getWorldBoundingBox().center());
    frames(1);
    // The finger lifts at (5, 5), well off the button, so only the beginning of the touch can have
    // made the choice. A button that answered on release would leave the sound unplayed.
    events->touchEnded(0, {5, 5});
    EXPECT_EQ(soundPlays("doudou.mp3"), 1);
    EXPECT_TRUE(popup()) << "it shrinks first";
    EXPECT_FALSE(inUiLayer<PaiZhaoView>());
    wait(0.5);
    EXPECT_FALSE(popup());
    PaiZhaoView* photo = inUiLayer<PaiZhaoView>();
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->getLocalZOrder(), 200);
    EXPECT_EQ(counts_->touches, 0);
}

TEST_F(QueDing, APressedButtonSquashesAroundItsOwnSize) {
    for (const char* name : {"queding", "chongwan"}) {
        for (float own : {1.0f, 0.8f}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(own));
            openPopup();
            wait(0.5);
            Node* pressed = button(name);
            pressed->setScale(own);
            RefPtr<Node> keep = pressed;  // "chongwan" removes the popup at once
            tapNode(pressed);
            float largest = 0;
            for (int frame = 0; frame < 20; ++frame) {
                // The scale is sampled before each step, so the state right after the tap counts
                // towards the peak as well; the state after the last step is what the two equality
                // checks below read.
                largest = std::max({largest, keep->getScaleX(), keep->getScaleY()});
                frames(1);
            }
            // The limit follows the button's own scale: at 0.8 the peak may be 0.88. An animation
            // that went to a fixed 1.1 would pass the round at 1.0 and be caught in this one.
            EXPECT_LE(largest, 1.1f * own + 1e-4f);
            EXPECT_FLOAT_EQ(keep->getScaleX(), own);
            EXPECT_FLOAT_EQ(keep->getScaleY(), own);
            // Twenty frames may end before the shrink does, so a popup still there is taken away
            // before the next round opens its own. The wait then outlasts the rebuild that
            // "chongwan" starts, which another test finds finished after 1.3 seconds.
            if (QueDingView* left = popup()) left->removeFromParent();
            wait(2);
        }
    }
}

TEST_F(QueDing, TapsBesideTheButtonsOrDuringTheShrinkDoNothing) {
    openPopup();
    wait(0.5);
    tap({5, 5});
    EXPECT_TRUE(popup());
    EXPECT_EQ(soundPlays("doudou.mp3"), 0);
    tapNode(button("queding"));
    // Lands the next three taps in the middle of the shrink: the popup and its buttons still
    // exist, but the choice has already been made.
    wait(0.2);
    tap({5, 5});
    tapNode(button("queding"));
    tapNode(button("chongwan"));
    wait(0.5);
    EXPECT_EQ(soundPlays("doudou.mp3"), 1) << "the buttons stop answering once the choice is made";
    int photos = 0;
    // Photo views are counted, not merely looked for, because a second accepted tap would add
    // another one beside the first. Each match adds 1 to the sum.
    for (const auto& child : UiLayer::getInstance()->getChildren())
        photos += dynamic_cast<PaiZhaoView*>(child.get()) != nullptr;
    EXPECT_EQ(photos, 1);
    EXPECT_EQ(counts_->touches, 0) << "nothing reached the workshop under the popup";
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_XIANGLIAN);
}

TEST_F(QueDing, MakeAgainRebuildsTheSameWorkshopAndSavesNothing) {
    DataManager* data = DataManager::getInstance();
    // Set to known values so that the last two checks can tell whether making the piece again
    // moved the order on or reset it.
    data->setGuKe(3);
    data->setGuanKa(1);
    openPopup();
    wait(0.5);
    tapNode(button("chongwan"));
    EXPECT_FALSE(popup()) << "gone at once";
    EXPECT_EQ(soundPlays("doudou.mp3"), 1);
    wait(1.3);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_XIANGLIAN);
    // One build is the workshop the popup opened over, the other the one that follows the tap.
    EXPECT_EQ(counts_->builds, 2);
    wait(5);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_XIANGLIAN) << "no photo, no packaging";
    EXPECT_EQ(counts_->saves, 0);
    EXPECT_FALSE(data->getSaveFace());
    EXPECT_EQ(data->getGuKe(), 3);
    EXPECT_EQ(data->getGuanKa(), 1);
}

TEST_F(QueDing, AcceptingLeadsThroughThePhotoToPackagingWithThePieceSaved) {
    openPopup();
    wait(0.5);
    tapNode(button("queding"));
    // Half a second for the shrink, then the photo's own clock up to a tenth of a second before
    // packaging. The save and the change of scene must both fall within the tenth that follows, so
    // neither may come early.
    wait(0.5 + PaiZhaoView::kPackagingAt - 0.1);
    EXPECT_EQ(counts_->saves, 0);
    wait(0.1);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_DABAO);
    EXPECT_EQ(counts_->saves, 1);
}

TEST_F(QueDing, TheAcceptButtonKeepsTheLayoutsPictureOnlyInChinese) {
    struct Case {
        LANGUAGE_TYPE language;
        const char* picture;
    };
    // clang-format off
    const Case cases[] = {
        {LANGUAGE_ZHONGWEN, "pictures/accept_zh.png"},
        {LANGUAGE_YINGYU, "ygt_1/ok/ok.png"},
        {LANGUAGE_ALABOYU, "ygt_1/ok/ok.png"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Switched before the popup opens, and the picture is read straight after, so the choice
        // of picture has to be made while the popup is being built.
        LanguageManager::getInstance()->setCurrentLanguage(c.language);
        QueDingView* view = openPopup();
        auto* accept = dynamic_cast<Sprite*>(button("queding"));
        ASSERT_TRUE(accept);
        EXPECT_EQ(accept->getFile(), c.picture) << "language " << c.language;
        // Removed so that the next round's button lookup cannot find this round's popup and its
        // picture.
        view->removeFromParent();
    }
}

// The stand-in's red picture is the finished piece: the popup shows a picture of it, fitted into
// the space between the ribbon and the buttons, and keeps the piece itself out of sight until it goes.
TEST_F(QueDing, ThePieceIsShownInFrontAndIsBackInPlaceOnceThePopupHasGone) {
    Node* piece = workshop()->getChildren().front().get();
    QueDingView* view = QueDingView::addToRootScene(piece);
    ASSERT_TRUE(view);
    EXPECT_TRUE(piece->isVisible()) << "while the popup grows";
    wait(0.5);
    Node* shown = view->getUINode()->getChildByName("zuopin");
    ASSERT_TRUE(shown);
    EXPECT_FALSE(piece->isVisible()) << "not seen twice";
    Rect box = shown->getWorldBoundingBox();
    float fit = fitScale();
    EXPECT_LE(box.size.width, QueDingView::kShowWidth * fit + 1);
    EXPECT_LE(box.size.height, QueDingView::kShowHeight * fit + 1);
    // The two limits above alone would accept a tiny picture. One side must also come within a
    // pixel of its limit: a wide piece fills the width, a tall one the height.
    EXPECT_TRUE(box.size.width >= QueDingView::kShowWidth * fit - 1 || box.size.height >= QueDingView::kShowHeight * fit - 1)
        << "as large as the space allows";
    // kShowY is in the popup's own coordinates, so it is converted to world space before the
    // comparison; this is done after the growth because the conversion depends on the popup's
    // scale.
    EXPECT_NEAR(box.center().y, view->getUINode()->convertToWorldSpace({0, QueDingView::kShowY}).y, 1);
    tapNode(button("queding"));
    wait(0.5);
    EXPECT_FALSE(popup());
    EXPECT_TRUE(piece->isVisible()) << "in its place for the photo and the save";
}

TEST_F(QueDing, APieceThatDrawsNothingLeavesThePopupAsItIs) {
    Node* piece = workshop()->getChildren().front().get();
    // Opacity empties the picture without touching the visible flag, so the flag read at the end
    // is not altered by the test's own setup.
    piece->setOpacity(0);
    QueDingView* view = QueDingView::addToRootScene(piece);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->getUINode()->getChildByName("zuopin"));
    EXPECT_TRUE(piece->isVisible());
}

TEST_F(QueDing, TheDriverOpensThePopupOverTheCurrentScene) {
    registerConfirmDriverCommands();
    std::string error;
    // The command has to be registered before its line is run; if the driver refuses the line, the
    // reason it puts in error is printed with the failure.
    ASSERT_TRUE(Driver::getInstance()->runLine("open-confirmation", error)) << error;
    EXPECT_TRUE(popup());
}
