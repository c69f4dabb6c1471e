/*
 * Runs the photo moment over a workshop and checks what happens at its set times: fireworks at
 * once, the camera frame at kFrameAt, the snapshot card at kSnapshotAt and the change to packaging
 * at kPackagingAt. startPhoto() puts the view into UiLayer, and the waits after it add up, so
 * tests that aim at an exact frame subtract the time already spent. The card and the scene are
 * looked up afresh on each call, because both change while the moment runs.
 */
#include <gtest/gtest.h>

#include "app/ButtonLayer.h"
#include "app/PrintScreenManager.h"
#include "app/PrintScreenView.h"
#include "app/ScreenManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "story/ConfirmFixture.h"
#include "story/PaiZhaoView.h"

using namespace eng;

class PaiZhao : public ConfirmTest {
protected:
    // The photo moment as the accepted popup leaves it: in UiLayer above the workshop.
    PaiZhaoView* startPhoto() {
        // The local reference ends with this function, so the returned pointer is good only while
        // UiLayer holds the view. It must not be used after the change to packaging.
        auto view = BaseView::createView<PaiZhaoView>();
        UiLayer::getInstance()->addChild(view.get(), 200);
        return view.get();
    }
    PrintScreenView* card() const { return inUiLayer<PrintScreenView>(); }
    // Null while no card is open or its layout is not loaded, so a test asserts card() before it
    // uses a part.
    Node* cardPart(const char* name) const {
        PrintScreenView* v = card();
        return v && v->getUINode() ? v->getUINode()->getChildByName(name) : nullptr;
    }
    int scene() const { return ScreenManager::getInstance()->getCurrentScene(); }
    // The bar's button as a press hands it to its handler.
    Node* barButton(const std::string& name) const {
        return ButtonLayer::getInstance()->findDescendant([&name](Node* n) { return n->getName() == name; });
    }
    size_t cards() const {
        size_t n = 0;
        for (const auto& child : UiLayer::getInstance()->getChildren())
            n += dynamic_cast<PrintScreenView*>(child.get()) != nullptr;
        return n;
    }
};

TEST_F(PaiZhao, WhileItRunsTheBarCannotLeaveTheSceneOrOpenASecondCard) {
    ButtonLayer* bar = ButtonLayer::getInstance();
    startPhoto();
    // The rounds follow each other: the first presses at 0.1 s and ends at 0.2 s, and the second
    // then waits kSnapshotAt + 0.4, so its presses come about 0.6 s after the snapshot. The one
    // card expected there is the moment's own; the save button has added none.
    for (double at : {0.1, PaiZhaoView::kSnapshotAt + 0.5}) {
        wait(at - (at > 1 ? 0.1 : 0));
        bar->onHome(barButton("mainbtn_home"));
        bar->onMap(barButton("mainbtn_map"));
        bar->onSave(barButton("mainbtn_save"));
        wait(0.1);
        EXPECT_EQ(scene(), SCENE_XIANGLIAN) << at;
        EXPECT_EQ(cards(), at > 1 ? 1u : 0u) << at;
    }
    // Counted from after the snapshot, so this goes well past the end of the moment.
    wait(PaiZhaoView::kPackagingAt);
    EXPECT_EQ(scene(), SCENE_DABAO);
    EXPECT_TRUE(EffectLayer::getInstance()->isVisible()) << "no card was left hiding it";
    bar->onHome(barButton("mainbtn_home"));
    EXPECT_EQ(scene(), SCENE_HOME) << "the bar answers again once the moment is over";
}

TEST_F(PaiZhao, FireworksThenTheFrameThenTheSnapshotWithoutCloseThenPackaging) {
    PaiZhaoView* photo = startPhoto();
    bool fireworks = false;
    // Looked for right after the start, without a wait, so the burst has to begin as the view is
    // added.
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(child.get()))
            fireworks |= p->getPlistFile() == "ygt_zhaoxiang/lihua1.plist" && p->getPosition() == Vec2(640, 360);
    EXPECT_TRUE(fireworks) << "at the window centre";
    EXPECT_FALSE(photo->getUINode());

    wait(PaiZhaoView::kFrameAt);
    ASSERT_TRUE(photo->getUINode()) << "the camera frame";
    EXPECT_EQ(photo->getUINode()->getParent(), photo);

    // Stops one frame of 1/60 s before the snapshot. The single frame that follows must bring the
    // card and the cheer together, which pins the moment down to a frame.
    wait(PaiZhaoView::kSnapshotAt - PaiZhaoView::kFrameAt - 1.0 / 60);
    EXPECT_FALSE(card());
    EXPECT_EQ(soundPlays("ygt_zhaoxiang/huanhu.mp3"), 0);
    frames(1);
    ASSERT_TRUE(card());
    EXPECT_FALSE(cardPart("close")->isVisible());
    EXPECT_TRUE(cardPart("photo")->isVisible());
    EXPECT_EQ(soundPlays("ygt_zhaoxiang/huanhu.mp3"), 1);
    EXPECT_EQ(hostCallCount("hideBanner"), 1u);

    // The same approach to the second deadline: nothing saved and no scene change one frame early,
    // both done one frame later.
    wait(PaiZhaoView::kPackagingAt - PaiZhaoView::kSnapshotAt - 1.0 / 60);
    EXPECT_EQ(scene(), SCENE_XIANGLIAN);
    EXPECT_EQ(counts_->saves, 0);
    frames(1);
    EXPECT_EQ(scene(), SCENE_DABAO);
    EXPECT_EQ(counts_->saves, 1) << "saved while the workshop still stands";
    // The new scene is already reported as current by now; the views of the old one are checked
    // after the change has had time to finish.
    wait(0.6);
    EXPECT_EQ(UiLayer::getInstance()->getChildrenCount(), 0u) << "photo and card go with the old scene";
}

TEST_F(PaiZhao, TheSnapshotShowsTheWorkshopAndNotTheFrameOrTheEffects) {
    startPhoto();
    wait(PaiZhaoView::kSnapshotAt);
    RenderTexture* picture = PrintScreenManager::getInstance()->getPicture();
    ASSERT_TRUE(picture);
    Image image = picture->newImage();
    // The camera frame (blue) covers the middle of the screen and the fireworks burst there.
    Color4B middle = image.pixelAt(image.width() / 2, image.height() / 2);
    // The workshop's plain colour, matched exactly: even a half-transparent trace of the frame or
    // of a spark would shift one of the channels.
    EXPECT_EQ(middle.r, 220);
    EXPECT_EQ(middle.g, 30);
    EXPECT_EQ(middle.b, 30);
}

TEST_F(PaiZhao, TouchesPassThroughUntilTheCardOpensWhichThenTakesThemAll) {
    startPhoto();
    wait(1);
    tap({640, 360});
    EXPECT_EQ(counts_->touches, 1) << "the photo view itself takes no touches";
    wait(PaiZhaoView::kSnapshotAt - 1);
    // Near the corner and away from the card's middle, to show that the card holds back touches
    // over the whole screen. The count of 1 is the earlier tap.
    tap({20, 20});
    EXPECT_EQ(counts_->touches, 1);
}

TEST_F(PaiZhao, SavingTheSnapshotMeanwhileWorksAndPackagingStillComesOnTime) {
    // The host's answer names the file the picture is written to, so the test can look for it in
    // its own data folder.
    setHostAnswer("getSDPictures", (dataDir_ / "shot.png").string());
    startPhoto();
    wait(PaiZhaoView::kSnapshotAt + 0.5);
    tapNode(cardPart("photo"));
    wait(0.3);
    EXPECT_EQ(hostCallCount("savePrintScreen"), 1u);
    EXPECT_TRUE(std::filesystem::exists(dataDir_ / "shot.png"));
    // What is left until packaging after the 0.5 s and 0.3 s already waited, less one frame for
    // the tap and one for the last step below.
    wait(PaiZhaoView::kPackagingAt - PaiZhaoView::kSnapshotAt - 0.5 - 0.3 - 1.0 / 60 - 1.0 / 60);
    EXPECT_EQ(scene(), SCENE_XIANGLIAN);
    frames(1);
    EXPECT_EQ(scene(), SCENE_DABAO);
}
