/*
 * Plays the delivery scene: the customer walks in, the player drags the gift from the counter to
 * her hands, she thanks in a bubble, and a tap sends her off and leads to the hall. SetUp fixes
 * the customer and the box choices that each test starts from. Most tests then use
 * enterUntilGiving to reach JIAOHU_GIVE, and either drag with pickUpGift, moveTo and release or
 * jump ahead with changeStep. The drag helpers depend on order: fingerFor reads the node being
 * carried, so the gift must be picked up first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/ButtonLayer.h"
#include "app/LoadingView.h"
#include "engine/text/Label.h"
#include "kit/DropWorkingPoint.h"
#include "kit/IdleHint.h"
#include "story/DaTingView.h"
#include "story/PackagingFixture.h"
#include "story/RecommendedApps.h"
#include "story/SpeechBubble.h"
#include "story/StepEndView.h"

using namespace eng;

class JiaoHuoTest : public PackagingTest {
protected:
    // The base fixture is set up first because data() is filled right after it. Choices 2, 1 and 2
    // lead to the pictures ygt_hezi2, ygt_hezihw2_1 and ygt_duandaihua2 checked below.
    void SetUp() override {
        PackagingTest::SetUp();
        data()->setGuKe(5);
        data()->setGuKeChuXian(5);
        data()->setHeZi_He(2);
        data()->setHeZi_HuaWen(1);
        data()->setHeZi_HuDieJie(2);
    }
    void TearDown() override {
        // The factory is set through a free function and would outlive the test, so it is cleared
        // even for tests that never set one.
        setRecommendedAppsFactory(nullptr);
        PackagingTest::TearDown();
    }

    // Entered, and the customer at the counter with open hands.
    void enterUntilGiving() {
        enter(SCENE_JIAOHUO);
        // She is expected about 2 seconds after entry, so the limit of 3 leaves room without
        // hanging if she never comes.
        ASSERT_TRUE(waitUntil([this] { return delivery()->getStep() == JIAOHU_GIVE; }, 3));
    }
    // The counter's gift (the customer's hands hold another "liwu").
    Node* gift() { return static_cast<BaseView*>(view())->getUINode()->getChildByName("liwu"); }
    Node* hands() { return find("guke/ren/buna/shou"); }
    Node* dragged() { return EffectLayer::getInstance()->getChildByName("drop_view"); }
    // Where the finger must be for the gift's middle to be on `point` now.
    Vec2 fingerFor(Vec2 point) { return point - dropWorkingOffset(dragged(), {-0.3f, 0.3f}); }
    bool moveHand() { return EffectLayer::getInstance()->getChildByName("move_head") != nullptr; }
    bool hasLoadingScreen() const {
        // Loading screens are looked for by type among the effect layer's direct children.
        for (const auto& child : EffectLayer::getInstance()->getChildren())
            if (dynamic_cast<LoadingView*>(child.get())) return true;
        return false;
    }
    // Picks the gift up and lets its pop-in settle.
    void pickUpGift() {
        // Pressed at the gift's middle and not released: the caller goes on with moveTo and
        // release.
        press(gift()->getWorldBoundingBox().center());
        ASSERT_TRUE(dragged());
        wait(0.6);
    }
};

TEST_F(JiaoHuoTest, TheGiftIsDressedFromTheBoxChoicesOnTheCounterAndInHerHands) {
    ButtonLayer::getInstance()->setNextVisible(true);
    enter(SCENE_JIAOHUO);
    EXPECT_FALSE(ButtonLayer::getInstance()->isNextVisible());
    EXPECT_FALSE(find("duihua")->isVisible());
    for (const std::string root : {"root/liwu", "guke/ren/na/liwu"}) {
        // The counter's gift is there on entry, but the one in her hands comes with the customer,
        // about a second later.
        if (root != "root/liwu") {
            ASSERT_TRUE(waitUntil([this] { return exists("guke"); }, 1.1));
        }
        SCOPED_TRACE(root);
        // The gift's own picture is the _2 one of box 2, and the other parts are its children.
        EXPECT_EQ(picture(root), "ygt_dabao/ygt_hezi2_2.png");
        EXPECT_EQ(picture(root + "/huawen"), "ygt_dabao/ygt_hezihw2_1.png");
        EXPECT_EQ(picture(root + "/gaizi"), "ygt_dabao/ygt_hezi2_1.png");
        EXPECT_EQ(picture(root + "/hudiejie"), "ygt_dabao/ygt_duandaihua2.png");
        // Child positions count from the parent's corner, so half its size is the middle. All
        // parts share one canvas size and line up when centred there.
        Size body = find(root)->getContentSize();
        EXPECT_EQ(find(root + "/gaizi")->getPosition(), Vec2(body.width / 2, body.height / 2)) << "one canvas";
    }
    EXPECT_FALSE(find("guke/ren/na")->isVisible()) << "she holds it only once it is given";
    EXPECT_FALSE(exists("root/liwu/saveface")) << "no piece was saved";
}

TEST_F(JiaoHuoTest, TheSavedPieceShowsInTheGiftsWindowOnTheCounterAndInHerHands) {
    // Selects the necklace's window; together with the saved piece it has to be set before the
    // scene is entered.
    data()->setGuanKa(1);
    saveRedPiece({700, 420}, {200, 100});
    enter(SCENE_JIAOHUO);
    ASSERT_TRUE(waitUntil([this] { return exists("guke"); }, 1.1));
    for (const std::string root : {"root/liwu", "guke/ren/na/liwu"}) {
        SCOPED_TRACE(root);
        Node* face = find(root + "/saveface");
        ASSERT_TRUE(face);
        EXPECT_EQ(picture(root + "/hezi"), "ygt_dabao/ygt_hezi2.png");
        EXPECT_GE(face->getLocalZOrder(), 0) << "over the box's back";
        EXPECT_LT(face->getLocalZOrder(), find(root + "/hezi")->getLocalZOrder()) << "under its front";
        // The necklace's window of the fixture: 50 x 30 at (40, 25) of the gift's canvas.
        EXPECT_EQ(face->getPosition(), Vec2(40, 25));
        // The piece is fitted to the window on each axis by itself: 50 / 200 = 0.25 across and 30
        // / 100 = 0.3 up.
        EXPECT_FLOAT_EQ(face->getScaleX(), 50.f / 200);
        EXPECT_FLOAT_EQ(face->getScaleY(), 30.f / 100);
    }
}

TEST_F(JiaoHuoTest, TheCustomerWalksInAndTheGlidingHandShowsTheWay) {
    enter(SCENE_JIAOHUO);
    // The checks stand 0.02 seconds on either side of the 1 second mark, so her coming is pinned
    // to about a frame.
    waitUntilSinceEnter(0.98);
    EXPECT_EQ(delivery()->getStep(), 0);
    EXPECT_FALSE(exists("guke"));
    waitUntilSinceEnter(1.02);
    EXPECT_EQ(delivery()->getStep(), JIAOHU_COME);
    EXPECT_EQ(find("guke/ren")->getTag(), 5) << "this order's customer";
    EXPECT_FALSE(moveHand());
    waitUntilSinceEnter(2.02);
    EXPECT_EQ(delivery()->getStep(), JIAOHU_GIVE);
    EXPECT_EQ(find("guke")->getPosition(), Vec2(320, 70));
    EXPECT_TRUE(moveHand());
    EXPECT_EQ(delivery()->getHands(), hands()) << "buna is only a container here: its first child";
}

TEST_F(JiaoHuoTest, TheGiftIsDeliveredTheMomentItReachesHerHands) {
    enterUntilGiving();
    pickUpGift();
    EXPECT_FALSE(gift()->isVisible()) << "the counter is empty while the gift is carried";
    Vec2 target = hands()->getWorldBoundingBox().center();
    // 120 units above the middle of her hands is still too far, which shows that the drag alone
    // does not deliver.
    moveTo(fingerFor(target + Vec2(0, 120)));
    EXPECT_TRUE(dragged()->isVisible()) << "above her hands: not yet";

    // Delivery happens during the move, with the finger still down. The counter's gift turns
    // transparent, and buna gives way to na, which holds the second gift.
    moveTo(fingerFor(target));
    EXPECT_FALSE(dragged()->isVisible());
    EXPECT_EQ(gift()->getOpacity(), 0);
    EXPECT_FALSE(find("guke/ren/buna")->isVisible());
    EXPECT_TRUE(find("guke/ren/na")->isVisible());
    EXPECT_FALSE(moveHand());
    // One of four voices is picked at random, so their counts are added up: exactly one may have
    // played.
    int voices = 0;
    for (int r = 1; r <= 4; ++r) voices += effectsPlayed("ygt_zhaoxiang/kaixin" + std::to_string(r) + ".mp3");
    EXPECT_EQ(voices, 1);
    EXPECT_EQ(effectsPlayed("wancheng.mp3"), 1);
    EXPECT_EQ(delivery()->getStep(), JIAOHU_GIVE) << "thanks come on release";

    // The carried node is hidden but still exists until the release, so fingerFor works here.
    // Moving away again must neither undo nor repeat the delivery.
    moveTo(fingerFor(target + Vec2(-200, 0)));
    EXPECT_EQ(effectsPlayed("wancheng.mp3"), 1) << "delivered once";
    release({300, 300});
    EXPECT_EQ(delivery()->getStep(), JIAOHU_THANK);
    Node* bubble = find("duihua");
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_FALSE(isBubbleReady(bubble)) << "not tappable while it grows";
    // The bubble must finish growing before it takes a tap, which is why other tests wait 0.6
    // seconds after JIAOHU_THANK.
    wait(0.55);
    EXPECT_TRUE(isBubbleReady(bubble));
    EXPECT_EQ(bubble->getScale(), 1);
}

TEST_F(JiaoHuoTest, AGiftReleasedElsewhereGoesBackToTheCounter) {
    enterUntilGiving();
    pickUpGift();
    moveTo({500, 600});
    release({500, 600});
    // Time for the gift to glide back; then the carried node is gone and the counter's own gift is
    // shown again.
    wait(0.35);
    EXPECT_FALSE(dragged());
    EXPECT_TRUE(gift()->isVisible());
    EXPECT_EQ(gift()->getOpacity(), 255);
    EXPECT_TRUE(moveHand());
    EXPECT_EQ(delivery()->getStep(), JIAOHU_GIVE);
    EXPECT_TRUE(find("guke/ren/buna")->isVisible());

    // An empty spot and her empty hands: in this step both taps fall through, while in
    // JIAOHU_THANK a tap at (50, 50) is enough.
    tap({100, 600});
    tap(hands()->getWorldBoundingBox().center());
    EXPECT_EQ(unclaimed_, 2) << "only the gift answers now";
    EXPECT_FALSE(dragged());
}

TEST_F(JiaoHuoTest, TheThanksAreOneOfThreeTexts) {
    std::set<std::string> said;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // Seeded before entry so the text drawn for the thanks is repeatable. Comparing whole sets
        // then demands that all three texts turn up and no other.
        std::srand(seed);
        enterUntilGiving();
        // Jumps straight to the thanks; no gift has to be dragged for these checks.
        delivery()->changeStep(JIAOHU_THANK);
        said.insert(bubbleLabel(find("duihua"))->getString());
    }
    std::set<std::string> texts;
    for (int r = 1; r <= 3; ++r) texts.insert(LanguageManager::getInstance()->getInfo("jiaohuo" + std::to_string(r)));
    EXPECT_EQ(said, texts);
}

TEST_F(JiaoHuoTest, TappingTheThanksSendsHerAwayAndTheNextCustomerComes) {
    enterUntilGiving();
    delivery()->changeStep(JIAOHU_THANK);
    wait(0.6);
    tap({50, 50});
    EXPECT_EQ(delivery()->getStep(), JIAOHU_LEAVE);
    EXPECT_FALSE(isBubbleReady(find("duihua")));
    wait(0.5);
    bool stepEnd = false;
    for (const auto& child : view()->getChildren()) stepEnd |= dynamic_cast<StepEndView*>(child.get()) != nullptr;
    EXPECT_TRUE(stepEnd);
    EXPECT_EQ(effectsPlayed("guankajieshu.mp3"), 1);
    // A second tap while she leaves must not start the ending again, so its sound count stays at
    // 1.
    tap({50, 50});
    EXPECT_EQ(effectsPlayed("guankajieshu.mp3"), 1) << "leaving once";

    // Half a second has already passed, so this stops two frames short of kLeaveSeconds; the two
    // frames after it bring the change of scene.
    wait(JiaoHuoView::kLeaveSeconds - 0.5 - 2.0 / 60);
    EXPECT_EQ(scene(), SCENE_JIAOHUO);
    frames(2);
    EXPECT_EQ(scene(), SCENE_DATING);
    EXPECT_TRUE(dynamic_cast<DaTingView*>(view())) << "built at once";
    EXPECT_FALSE(hasLoadingScreen());
    wait(2.05);
    // The hall moves on to the next customer only after its own short wait, not at the moment the
    // scene changes.
    EXPECT_EQ(data()->getGuKe(), 1) << "after customer 5 the rotation starts again";
    EXPECT_EQ(find("guke/ren")->getTag(), 1);
}

// Her thanks wait for a tap: a player who waits is shown it on the bubble, once the apps panel is closed.
TEST_F(JiaoHuoTest, AnIdlePlayerIsShownTheTapOnHerThanks) {
    enterUntilGiving();
    pickUpGift();
    Vec2 target = hands()->getWorldBoundingBox().center();
    moveTo(fingerFor(target));
    // Released where the gift was delivered, since the thanks start on release.
    release(fingerFor(target));
    ASSERT_EQ(delivery()->getStep(), JIAOHU_THANK);
    // Lets the apps panel open first and then clears it away. Clearing earlier would leave it to
    // open during the idle time.
    wait(JiaoHuoView::kAppsAt);
    UiLayer::getInstance()->removeAllChildren();
    wait(IdleHint::kIdleSeconds + 0.3);
    Node* hand = EffectLayer::getInstance()->getChildByName("hint_head");
    ASSERT_TRUE(hand) << "no hint on the thanks";
    Rect bubble = find("duihua")->getWorldBoundingBox();
    Rect box = hand->getWorldBoundingBox();
    // Overlap is enough, because the hand's picture may stick out of the bubble.
    EXPECT_TRUE(box.intersectsRect(bubble)) << "the hand taps her bubble";
    tap({50, 50});
    EXPECT_EQ(delivery()->getStep(), JIAOHU_LEAVE);
}

TEST_F(JiaoHuoTest, SheWalksOutOnTheFloorSheCameInOn) {
    enterUntilGiving();
    delivery()->changeStep(JIAOHU_THANK);
    wait(0.6);
    const float floor = find("guke")->getPositionY();
    tap({50, 50});
    // Both start from where she stands, and the loop keeps the smallest value of each frame.
    float lowest = floor, leftmost = find("guke")->getPositionX();
    // Ends when the scene changes, before find would search the hall for her; 150 frames is the
    // upper limit.
    for (int frame = 0; frame < 150 && scene() == SCENE_JIAOHUO; ++frame) {
        lowest = std::min(lowest, find("guke")->getPositionY());
        leftmost = std::min(leftmost, find("guke")->getPositionX());
        frames(1);
    }
    EXPECT_EQ(lowest, floor);
    // Without this, a customer who never moved would pass the floor check.
    EXPECT_LT(leftmost, -900) << "she did walk out";
}

TEST_F(JiaoHuoTest, HomeTappedWhileSheWalksOutIsNotOverriddenByHerWayToTheHall) {
    // Home comes once 0.55 and once 0.1 seconds before she would reach the hall, so her pending
    // change of scene is still due in both cases.
    for (double early : {0.55, 0.1}) {
        SCOPED_TRACE(early);
        enterUntilGiving();
        delivery()->changeStep(JIAOHU_THANK);
        wait(0.6);
        tap({50, 50});
        wait(JiaoHuoView::kLeaveSeconds - early);
        ButtonLayer::getInstance()->onHome(nullptr);
        EXPECT_TRUE(hasLoadingScreen());
        // Runs past the moment the hall would have opened; the scene must still be home
        // afterwards.
        wait(2);
        EXPECT_EQ(scene(), SCENE_HOME);
        EXPECT_FALSE(delivery()) << "the delivery view is gone";
    }
}

TEST_F(JiaoHuoTest, TheRecommendedAppsOpenShortlyAfterEntry) {
    // Static, so the lambda can count without capturing anything, and set to 0 again in case the
    // test is repeated in one process.
    static int made = 0;
    made = 0;
    setRecommendedAppsFactory([] {
        ++made;
        RefPtr<Node> panel = Node::create();
        panel->setName("cainixihuan");
        return panel;
    });
    enter(SCENE_JIAOHUO);
    // Checked 0.02 seconds before and after 2.2 seconds: the factory is called once, and not
    // already on entry.
    waitUntilSinceEnter(2.18);
    EXPECT_EQ(made, 0);
    waitUntilSinceEnter(2.22);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(UiLayer::getInstance()->getChildByName("cainixihuan"));
}

TEST_F(JiaoHuoTest, WithoutACustomerLayoutTheOrderStillEnds) {
    // Replaces the customer from SetUp by one for whom no layout is found. With nobody to give to,
    // the thanks must come without a drag, or the order could never end.
    data()->setGuKe(4);
    enter(SCENE_JIAOHUO);
    EXPECT_TRUE(waitUntil([this] { return delivery()->getStep() == JIAOHU_THANK; }, 3));
    EXPECT_TRUE(logged("no customer"));
}
