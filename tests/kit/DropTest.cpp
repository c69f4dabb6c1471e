/*
 * Drives drags from the press to the end of the return flight with simulated touches, and checks
 * the effect layer at chosen frames. The probe view picks a source, sets it as the drop node and
 * passes press, move and release on to DropView; the tests then find the picture by name on
 * EffectLayer. A dragged picture is called drop_view, while one already hidden at the release goes
 * on under DropView::kDoneName. The flight takes 0.3 s, or 18 frames at 60 a second, so several
 * checks stop at frame 17 and then step one more.
 */
#include <gtest/gtest.h>

#include "app/BaseView.h"
#include "app/Layers.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MotionTrail.h"
#include "kit/DropView.h"
#include "kit/EffectStage.h"
#include "kit/HeadManager.h"

using namespace eng;

namespace {

// A view with one draggable tool and its shadow, following the kit's calling pattern.
class ProbeDropView : public DropView {
public:
    // The tool and its shadow share tag 3, and the first test expects them to vanish together. The
    // other sprite gets neither a tag nor a shadow, so it stands for a source without a partner.
    void onRun() override {
        auto shadow = Sprite::create("probe/shadow.png");
        shadow->setName("yingzi");
        shadow->setTag(3);
        shadow->setPosition(300, 290);
        addChild(shadow.get());
        auto tool = Sprite::create("probe/tool.png");
        tool->setName("tool");
        tool->setTag(3);
        tool->setPosition(300, 300);
        addChild(tool.get());
        // The members are plain pointers: the sprites live on as children of the view after the
        // local references go at the end of this method.
        this->tool = tool.get();
        this->shadow = shadow.get();
        auto other = Sprite::create("probe/other.png");
        other->setName("other");
        other->setPosition(500, 300);
        addChild(other.get());
        this->other = other.get();
    }
    bool onTouchBegan(Touch* touch, Event*) override {
        // Counted before the hit test, so a touch that misses both sprites still counts. A number
        // that stays the same therefore means that the touch never reached the view.
        ++touchesBegun;
        // The tool is asked first, so it wins where the two sprites overlap.
        Sprite* picked = getIsClickNode(tool, touch->getLocation())    ? tool
                         : getIsClickNode(other, touch->getLocation()) ? other
                                                                       : nullptr;
        if (!picked) return false;
        // onDropBegin is given no source, so the drop node has to be set before it is called.
        setDropNode(picked);
        onDropBegin(touch, {.image = imagePath, .rotation = rotation, .scale = 1.2f, .trail = withTrail});
        return true;
    }
    void onTouchMoved(Touch* touch, Event*) override {
        if (getDropNode()) onDropMove(touch);
    }
    void onTouchEnded(Touch* touch, Event*) override {
        // The drop node is also still set while the picture flies home, so a set node does not
        // prove that a finger is down.
        if (getDropNode()) onDropEnd(touch, removeAtOnce);
    }

    Sprite* tool = nullptr;
    Sprite* shadow = nullptr;
    Sprite* other = nullptr;  // a second thing to carry
    int touchesBegun = 0;
    std::string imagePath;
    float rotation = 0;
    bool withTrail = false;
    bool removeAtOnce = false;
};

class Drop : public EffectStage {
protected:
    void SetUp() override {
        // The base set-up comes first because it builds the layers. The pictures follow before the
        // view is created, as onRun makes its sprites from these names.
        EffectStage::SetUp();
        givePicture("probe/tool.png", 100, 80, {255, 158, 196, 255});
        givePicture("probe/shadow.png", 100, 20, {58, 31, 74, 80});
        givePicture("probe/other.png", 50, 50, {126, 227, 198, 255});
        view = BaseView::createView<ProbeDropView>();
        MainLayer::getInstance()->addUINode(view.get());
    }
    // Gives null both when no child has the name and when that child is not a sprite, so a test
    // can use the result directly as "is there a picture".
    Sprite* image(const char* name = "drop_view") const {
        return dynamic_cast<Sprite*>(EffectLayer::getInstance()->getChildByName(name));
    }
    // Press on the tool and carry it to `to`.
    void carryTo(Vec2 to) {
        // The finger is left down at the end, so a test that wants a release must call up()
        // itself. A frame runs after the press and another after the move, which lets running
        // actions and the trail advance.
        down(view->tool->getPosition());
        frames(1);
        move(to);
        frames(1);
    }

    RefPtr<ProbeDropView> view;
};

TEST_F(Drop, PressPutsACopyOnTheEffectLayerAndHidesTheSourceWithItsShadow) {
    // The press is 10 right of and 5 above the tool's centre at (300, 300), so the position check
    // below tells a picture placed at the finger from one placed at the source.
    down({310, 305});
    ASSERT_TRUE(image());
    EXPECT_EQ(image()->getLocalZOrder(), 100);
    EXPECT_EQ(image()->getAnchorPoint(), Vec2(0.8f, 0.2f));
    EXPECT_EQ(image()->getPosition(), Vec2(310, 305));
    EXPECT_EQ(image()->getTexture(), view->tool->getTexture());
    EXPECT_EQ(image()->getContentSize(), Size(100, 80));
    EXPECT_FALSE(view->tool->isVisible());
    EXPECT_FALSE(view->shadow->isVisible());
    EXPECT_TRUE(played("drop_music.mp3"));
    move({500, 400});
    EXPECT_EQ(image()->getPosition(), Vec2(500, 400));
}

TEST_F(Drop, OnALargeWindowThePicturePopsFromSmallAndTiltedToLargerAndUpright) {
    // The window is twice the usual 1024 x 680, which doubles the scales: the picture starts at
    // 0.8 x 2 = 1.6 and ends at 1.2 x 2 = 2.4. Its rotation starts 30 degrees beyond the asked 10,
    // at 40, and settles at 10.
    Director::getInstance()->setWinSize(Size(2048, 1360));
    view->rotation = 10;
    down(view->tool->getPosition());
    ASSERT_TRUE(image());
    EXPECT_FLOAT_EQ(image()->getScaleX(), 1.6f);
    EXPECT_FLOAT_EQ(image()->getScaleY(), 1.6f);
    EXPECT_FLOAT_EQ(image()->getRotation(), 40);
    wait(0.5);
    EXPECT_FLOAT_EQ(image()->getScaleX(), 2.4f);
    EXPECT_FLOAT_EQ(image()->getScaleY(), 2.4f);
    EXPECT_FLOAT_EQ(image()->getRotation(), 10);
}

TEST_F(Drop, AReleaseElsewhereFliesHomeFadingAndOnlyThenShowsTheSource) {
    carryTo({700, 500});
    up({700, 500});
    // One frame short of the end, 1/18 of the 400 units from x = 700 back to x = 300 is left, so
    // the picture should be near 322.2. The next frame finishes the flight, and only then do the
    // source and shadow return.
    frames(17);
    ASSERT_TRUE(image());
    EXPECT_NEAR(image()->getPositionX(), 300 + 400.0f / 18, 1.0f);
    EXPECT_LT(image()->getOpacity(), 110);
    EXPECT_FALSE(view->tool->isVisible()) << "the source waits for the end of the flight";
    EXPECT_FALSE(view->shadow->isVisible());
    EXPECT_TRUE(view->getDropNode()) << "the return still counts as part of the drag";
    frames(1);
    EXPECT_FALSE(image());
    EXPECT_TRUE(view->tool->isVisible());
    EXPECT_TRUE(view->shadow->isVisible());
    EXPECT_FALSE(view->getDropNode());
    EXPECT_FALSE(view->getDropingView());
}

TEST_F(Drop, AUsedUpSourceThrowsTheHiddenPictureAWindowWidthToTheLeft) {
    carryTo({700, 500});
    // An opacity of 0 marks the tool as used up, and hiding the picture marks the drop as done. A
    // later test hides the picture alone and still finds it under kDoneName, so the new name does
    // not depend on the source's opacity.
    view->tool->setOpacity(0);
    image()->setVisible(false);
    up({700, 500});
    frames(17);
    Sprite* thrown = image(DropView::kDoneName);
    ASSERT_TRUE(thrown);
    // The target is one window width left of the release, 700 - 1024 = -324. After 17 of 18 frames
    // the picture is near -267.1, and its height has not changed.
    EXPECT_NEAR(thrown->getPositionX(), 700 - 1024.0f * 17 / 18, 1.0f);
    EXPECT_FLOAT_EQ(thrown->getPositionY(), 500);
    frames(1);
    EXPECT_FALSE(image(DropView::kDoneName));
    EXPECT_TRUE(view->tool->isVisible());
    EXPECT_EQ(view->tool->getOpacity(), 0) << "shown again, but still nothing to see";
}

TEST_F(Drop, TheEffectLayerSwallowsANewTouchUntilThePictureIsGone) {
    carryTo({700, 500});
    up({700, 500});
    // Read after the first drag, so that press is already in the number. The swallowed touch uses
    // another finger and must leave it as it is.
    int before = view->touchesBegun;
    down(view->tool->getPosition(), 1);
    up(view->tool->getPosition(), 1);
    EXPECT_EQ(view->touchesBegun, before) << "swallowed while drop_view exists";
    // This is the full length of the flight. The next press uses a third finger and has to get
    // through.
    wait(0.3);
    ASSERT_FALSE(image());
    down(view->tool->getPosition(), 2);
    EXPECT_EQ(view->touchesBegun, before + 1);
    EXPECT_TRUE(image()) << "a new drag begins once the last picture is gone";
}

// The picture of a drop that did its job (hidden by the view) flies off unseen: a new touch is not swallowed for
// it, and its end leaves the new drag's source and picture alone.
TEST_F(Drop, ADropThatDidItsJobLetsTheNextDragBeginDuringItsFlight) {
    carryTo({700, 500});
    // The tool keeps its opacity here; hiding the picture is what tells the release that the drop
    // did its job.
    image()->setVisible(false);
    up({700, 500});
    EXPECT_FALSE(image()) << "no longer the dragged picture";
    ASSERT_TRUE(image(DropView::kDoneName));
    int before = view->touchesBegun;
    down(view->other->getPosition(), 1);
    EXPECT_EQ(view->touchesBegun, before + 1);
    Sprite* next = image();
    ASSERT_TRUE(next) << "a new drag at once";
    // Two frames more than the flight needs, so the end of the old drag has run while the new one
    // is still held. That end must restore the tool and leave alone the drop node, the picture and
    // the hidden source of the new drag.
    frames(20);
    EXPECT_FALSE(image(DropView::kDoneName)) << "the old picture's flight is over";
    EXPECT_TRUE(view->tool->isVisible()) << "its own source is back";
    EXPECT_EQ(image(), next);
    EXPECT_EQ(view->getDropingView(), next);
    EXPECT_EQ(view->getDropNode(), view->other);
    EXPECT_FALSE(view->other->isVisible()) << "still carried";
    up(view->other->getPosition(), 1);
    // Slightly longer than the 0.3 s flight, so the second source is back as well.
    wait(0.35);
    EXPECT_TRUE(view->other->isVisible());
    EXPECT_FALSE(view->getDropNode());
}

TEST_F(Drop, TheMovingHandHidesDuringTheDragAndReturnsAtTheStartOfTheFlight) {
    HeadManager::getInstance()->addMoveHead(Vec2(100, 100), Vec2(400, 400));
    // The hand is hidden and shown again but not removed during a drag, so this pointer stays good
    // for both checks.
    Node* hand = EffectLayer::getInstance()->getChildByName("move_head");
    ASSERT_TRUE(hand);
    carryTo({700, 500});
    EXPECT_FALSE(hand->isVisible());
    up({700, 500});
    EXPECT_TRUE(hand->isVisible());
    EXPECT_TRUE(image()) << "still flying";
}

TEST_F(Drop, RemovingAtOnceLeavesTheSourceAsItIs) {
    // The flag goes to onDropEnd, which then drops the picture and clears the drop node with no
    // flight. The source stays hidden, so a view that ends a drag this way must show it again
    // itself if it is still wanted.
    view->removeAtOnce = true;
    carryTo({700, 500});
    up({700, 500});
    EXPECT_FALSE(image());
    EXPECT_FALSE(view->getDropNode());
    EXPECT_FALSE(view->tool->isVisible());
}

TEST_F(Drop, ASubstitutePictureIsDraggedAtItsOwnSize) {
    // The substitute is 50 x 50 and the tool 100 x 80, so the size check shows which of the two
    // the picture was built from.
    view->imagePath = "probe/other.png";
    down(view->tool->getPosition());
    ASSERT_TRUE(image());
    EXPECT_EQ(image()->getFile(), "probe/other.png");
    EXPECT_EQ(image()->getContentSize(), Size(50, 50));
    EXPECT_EQ(image()->getChildrenCount(), 0u);
}

TEST_F(Drop, ATrailFollowsThePictureAndGoesAtTheRelease) {
    view->withTrail = true;
    carryTo({700, 500});
    auto trails = onEffectLayer("");
    MotionTrail* trail = nullptr;
    // The trail is recognised by its type, and the first match is kept.
    for (Node* n : trails) trail = trail ? trail : dynamic_cast<MotionTrail*>(n);
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->getPosition(), image()->getPosition());
    EXPECT_FLOAT_EQ(trail->getStrokeWidth(), 10);
    up({700, 500});
    // The layer is searched again instead of using the old pointer, which may dangle once the
    // release has removed the trail.
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        EXPECT_FALSE(dynamic_cast<MotionTrail*>(child.get())) << "the trail goes at once";
}

TEST_F(Drop, AnEmptiedEffectLayerMidDragStillEndsCleanly) {
    carryTo({700, 500});
    EffectLayer::getInstance()->removeAllChildren();  // a scene change under the finger
    // The dragged picture has gone with the other children, so both the move and the release have
    // to cope without it. With nothing left to fly, the source is shown during the release itself,
    // before another frame runs.
    move({720, 500});
    up({720, 500});
    EXPECT_FALSE(view->getDropNode());
    EXPECT_TRUE(view->tool->isVisible());
    // Runs past the time a flight would take, so anything still scheduled for the removed picture
    // would act within the test.
    wait(0.5);
}

// Adds nothing to Drop; it gives the tests on copying a suite name of their own with the same
// set-up.
class DropCopy : public Drop {};

// The source is built four levels deep: tool, child, grandchild, deeper. The picture stands for
// the tool, so the copy should hold the next two levels and leave out the last.
TEST_F(DropCopy, CopiesChildrenAndGrandchildrenButNoDeeper) {
    auto child = Sprite::create("probe/other.png");
    child->setName("child");
    child->setPosition(20, 30);
    child->setOpacity(120);
    child->setScale(0.5f, 2.0f);
    child->setColor({10, 20, 30});
    auto grandchild = Sprite::create("probe/other.png");
    grandchild->setName("grandchild");
    auto deeper = Sprite::create("probe/other.png");
    grandchild->addChild(deeper.get());
    child->addChild(grandchild.get());
    auto hiddenGroup = Node::create();
    hiddenGroup->setContentSize(Size(30, 40));
    hiddenGroup->setAnchorPoint({0.5f, 0.5f});
    hiddenGroup->setVisible(false);
    view->tool->addChild(child.get());
    view->tool->addChild(hiddenGroup.get());

    down(view->tool->getPosition());
    ASSERT_TRUE(image());
    ASSERT_EQ(image()->getChildrenCount(), 2u);
    // Copies keep the order of the source's children, so index 0 is the sprite and index 1 the
    // hidden group.
    auto* copy = dynamic_cast<Sprite*>(image()->getChildren()[0].get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getName(), "child");
    EXPECT_EQ(copy->getPosition(), Vec2(20, 30));
    EXPECT_EQ(copy->getOpacity(), 120);
    EXPECT_FLOAT_EQ(copy->getScaleY(), 2.0f);
    EXPECT_EQ(copy->getColor(), Color3B(10, 20, 30));
    ASSERT_EQ(copy->getChildrenCount(), 1u);
    EXPECT_EQ(copy->getChildren()[0]->getName(), "grandchild");
    EXPECT_EQ(copy->getChildren()[0]->getChildrenCount(), 0u) << "copying stops at the grandchildren";

    Node* group = image()->getChildren()[1].get();
    EXPECT_FALSE(dynamic_cast<Sprite*>(group)) << "other nodes become empty nodes";
    EXPECT_EQ(group->getContentSize(), Size(30, 40));
    EXPECT_FALSE(group->isVisible());
}

TEST_F(DropCopy, ASourceThatIsNoSpriteDragsAnEmptySpriteOfItsSize) {
    auto group = Node::create();
    group->setContentSize(Size(120, 60));
    group->setScale(1.5f);
    auto piece = Sprite::create("probe/other.png");
    group->addChild(piece.get());
    // The group is not in the scene and no touch can hit it, so the drag is started by hand in the
    // order the view uses: drop node first, then onDropBegin.
    view->setDropNode(group.get());
    Touch touch(0, {10, 10});
    view->onDropBegin(&touch, {.scale = 1.2f});
    ASSERT_TRUE(image());
    EXPECT_FALSE(image()->getTexture());
    EXPECT_EQ(image()->getContentSize(), Size(120, 60));
    // The starting factor of 0.8 is multiplied by the source's own scale, giving 0.8 x 1.5 = 1.2.
    // The asked scale of 1.2 belongs to the end of the pop and plays no part yet.
    EXPECT_FLOAT_EQ(image()->getScaleX(), 0.8f * 1.5f);
    EXPECT_EQ(image()->getChildrenCount(), 1u);
}

TEST_F(DropCopy, ARenderTextureIsCopiedAsWhatWasDrawnIntoItWhenTheDragBegan) {
    auto canvas = RenderTexture::create(40, 40);
    canvas->setName("canvas");
    canvas->clear({255, 0, 0, 255});
    view->tool->addChild(canvas.get());

    down(view->tool->getPosition());
    ASSERT_TRUE(image());
    // The canvas turns from red to blue while the drag is on. A copy that shared its texture would
    // turn blue too, so the red pixel below proves that the drawing itself was copied.
    canvas->clear({0, 0, 255, 255});  // drawn over after the drag began
    auto* snapshot = dynamic_cast<Sprite*>(image()->getChildByName("canvas"));
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->getChildrenCount(), 0u) << "the canvas's inner sprite is not copied again";
    EXPECT_EQ(snapshot->getAnchorPoint(), Vec2(0, 0));
    ASSERT_TRUE(snapshot->getTexture());
    Color4B pixel = snapshot->getTexture()->image().pixelAt(20, 20);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.b, 0);
}

TEST_F(DropCopy, TheDraggedPictureDrawsAboveEveryPopup) {
    auto popup = Sprite::create("probe/other.png");
    // 50 x 40 = 2000 units a side, centred on the window, so the popup covers all of it and any
    // spot would show mint if the picture were below.
    popup->setScale(40);
    popup->setPosition(512, 340);
    UiLayer::getInstance()->addChild(popup.get(), 1000);
    down(view->tool->getPosition());
    wait(0.5);
    Image screen = Director::getInstance()->captureScreen();
    // The picture hangs from an anchor near its corner, so the centre of its box is a surer place
    // to sample than its position.
    Vec2 centre = image()->getWorldBoundingBox().center();
    Color4B pixel = screen.pixelAt(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_EQ(pixel.r, 255) << "the tool's pink, not the popup's mint";
    EXPECT_EQ(pixel.g, 158);
}

}  // namespace
