// The three decoration lists on small fixture workshops: what taps and drops
// fill, when "sure" appears, and what tapping it does.

#include <gtest/gtest.h>

#include "app/Layers.h"
#include "engine/scene/Director.h"
#include "kit/DropWorkingPoint.h"
#include "kit/lists/DecorationSlots.h"
#include "kit/lists/ListStage.h"

using namespace eng;

namespace {

const char* const kCelebration = "particle/wancheng/lihua.plist";
const char* const kAppear = "particle/chuxian/xiaoxing.plist";

std::string beike(int n) { return "ygt_1/ui/ygt_beike_ui" + std::to_string(n) + ".png"; }
std::string earringDecoration(int n) { return "ygt_2/zhuangshi/ygt_zhuangshi" + std::to_string(n) + ".png"; }

}  // namespace

class ListDecoration : public ListStage {
protected:
    // Marks the slots with guide rings before the list opens, as workshops do.
    void openMarked(ListKind kind, const std::string& layout) { open(kind, layout, 0.3f); }
    // The decoration slot `n` (1-based) of the visible chain, ring base or earring pair.
    Node* slot(int n) const {
        std::vector<Node*> slots = allDecorationSlots(list->getRow(), workshop->getUINode());
        // An n outside 1 to the slot count gives null instead of reading past the vector; slot(5)
        // is slots[4].
        return n >= 1 && n <= static_cast<int>(slots.size()) ? slots[n - 1] : nullptr;
    }
    bool sureShown() const { return list->getSure()->isVisible(); }
};

// The checked indices follow three groups of eight: index 8 opens the second group, and index 23
// is 23 % 8 + 1 = 8, the last icon of the third.
TEST_F(ListDecoration, TheNecklaceListHoldsTwentyFourIconsInGroupOrder) {
    open(ListKind::XiangLian, "necklace.csb");
    const auto& icons = list->getIcons();
    ASSERT_EQ(icons.size(), 24u);
    EXPECT_EQ(icons[0]->getIconName(), "icon_zhuangban_xianglian_bieke");
    EXPECT_EQ(icons[0]->getIconStyle(), 2);
    EXPECT_EQ(icons[8]->getFileName(), "ygt_1/ui/ygt_zhenzhu_ui1.png");
    EXPECT_EQ(icons[23]->getIconName(), "icon_zhuangban_xianglian_zhubao");
    EXPECT_EQ(icons[23]->getIconNum(), 8);
    EXPECT_EQ(icons[23]->getIconStyle(), 1);
    EXPECT_STREQ(icons[23]->typeName(), "XiangLianZhuangShiListIconView");
    EXPECT_EQ(open(ListKind::ErHuan, "earrings.csb")->getIcons().size(), 8u);
}

// Taps walk the five slots of the visible chain and start again at the first;
// "sure" and the celebration come once, with the fifth.
TEST_F(ListDecoration, NecklaceTapsCycleTheSlotsAndSureAppearsOnceWithTheLast) {
    openMarked(ListKind::XiangLian, "necklace.csb");
    EXPECT_EQ(guideRings(), 5) << "the hidden chain has no rings";
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        tapIcon(0);
        EXPECT_EQ(workshop->getDecorationCounter(), n);
        EXPECT_EQ(slot(n)->getOpacity(), 255);
        EXPECT_EQ(pictureOf(slot(n)), beike(1));
        // Each filled slot loses its ring, so after three taps two rings are left.
        EXPECT_EQ(guideRings(), 5 - n);
        EXPECT_EQ(sureShown(), n == 5);
        EXPECT_EQ(particlesFrom(kCelebration), n == 5 ? 1 : 0);
    }
    wait(3);
    // The count is read after the wait rather than taken as 1, because the check below only asks
    // that the sixth tap adds no further particles.
    int celebrations = particlesFrom(kCelebration);
    tapIcon(1);
    EXPECT_EQ(workshop->getDecorationCounter(), 1) << "the sixth tap goes to the first slot";
    EXPECT_EQ(pictureOf(slot(1)), beike(2));
    EXPECT_EQ(pictureOf(slot(2)), beike(1));
    EXPECT_TRUE(sureShown());
    EXPECT_EQ(particlesFrom(kCelebration), celebrations) << "celebrated twice";
    EXPECT_TRUE(workshop->steps.empty());
}

TEST_F(ListDecoration, TheRingBodyIsNeverASlot) {
    open(ListKind::JieZhi, "ring.csb");
    Node* body = workshop->part("jiezhi/jiezhi/dizuo")->getChildByName("jiezhi");
    // The first three taps put pictures 1 to 3 into the three slots; the fourth wraps round and
    // replaces picture 1 with picture 4.
    for (int index = 0; index < 4; ++index) tapIcon(index);
    EXPECT_EQ(workshop->getDecorationCounter(), 1);
    EXPECT_EQ(pictureOf(slot(1)), beike(4)) << "the fourth of three slots is the first";
    // An empty string means the body shows no sprite picture, so no tap took it for a slot.
    EXPECT_EQ(pictureOf(body), "");
    EXPECT_TRUE(sureShown());
}

// The side follows the turn and not the icon: icons 0, 4 and 2 go left, right, left. The third tap
// wraps the counter from 2 back to 1.
TEST_F(ListDecoration, EarringTapsAlternateBetweenTheTwoEarringsWhateverTheIcon) {
    open(ListKind::ErHuan, "earrings.csb");
    Node* left = workshop->part("erhuan/zuo/zhuangshi");
    Node* right = workshop->part("erhuan/you/zhuangshi");
    tapIcon(0);
    EXPECT_EQ(pictureOf(left), earringDecoration(1));
    EXPECT_FALSE(sureShown());
    tapIcon(4);
    EXPECT_EQ(pictureOf(right), earringDecoration(5));
    EXPECT_TRUE(sureShown());
    EXPECT_EQ(particlesFrom(kAppear), 1);
    EXPECT_TRUE(played("chuxian.mp3"));
    tapIcon(2);
    EXPECT_EQ(pictureOf(left), earringDecoration(3));
    EXPECT_EQ(workshop->getDecorationCounter(), 1);
}

TEST_F(ListDecoration, AfterADropOnOneEarringATapDecoratesTheOther) {
    open(ListKind::ErHuan, "earrings.csb");
    Node* left = workshop->part("erhuan/zuo/zhuangshi");
    Node* right = workshop->part("erhuan/you/zhuangshi");
    // A drop fills the left earring without a tap being counted, so a tap that went by the counter
    // alone would land on the left again. The empty slot has to win.
    dropIconOn(0, left);
    ASSERT_EQ(pictureOf(left), earringDecoration(1));
    tapIcon(4);
    EXPECT_EQ(pictureOf(right), earringDecoration(5)) << "not over the one just decorated";
    EXPECT_EQ(pictureOf(left), earringDecoration(1));
    EXPECT_TRUE(sureShown());
}

TEST_F(ListDecoration, NecklaceTapsFillTheSlotsADropLeftEmptyBeforeReplacingAny) {
    openMarked(ListKind::XiangLian, "necklace.csb");
    dropIconOn(1, slot(2));
    // One drop and four taps make five: the taps must take slots 1, 3, 4 and 5 and pass over slot
    // 2, or one slot would stay empty.
    for (int tap = 0; tap < 4; ++tap) tapIcon(0);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(slot(n)->getOpacity(), 255) << n;
    EXPECT_EQ(pictureOf(slot(2)), beike(2)) << "the dropped one stays";
    EXPECT_TRUE(sureShown());
}

TEST_F(ListDecoration, ADecorationLetGoAFingertipBesideASmallSlotFillsIt) {
    openMarked(ListKind::XiangLian, "necklace.csb");
    Rect box = slot(3)->getWorldBoundingBox();
    ASSERT_LT(box.size.height, BaseView::kFingerSide);
    // A slot lower than a fingertip is reached through a taller area around its centre. The point
    // lies 5 inside the lower edge of that area: with a finger side of 80 and a slot height of 40,
    // it is (80 - 40) / 2 - 5 = 15 below the slot itself.
    dropIconAt(0, Vec2(box.midX(), box.minY() - (BaseView::kFingerSide - box.size.height) / 2 + 5));
    EXPECT_EQ(slot(3)->getOpacity(), 255);
    // An empty slot stands at opacity 1, not 0, and a filled one at 255; the tests here tell the
    // two apart by these values.
    for (int n : {1, 2, 4, 5}) EXPECT_EQ(slot(n)->getOpacity(), 1) << n;
}

TEST_F(ListDecoration, ADropFillsTheSlotUnderTheWorkingPointAndTheIconComesBack) {
    openMarked(ListKind::XiangLian, "necklace.csb");
    // Icon 9 must be in view before a finger can pull it out. It is the second of its group, hence
    // picture 2 below.
    scrollToIcon(9);
    dropIconOn(9, slot(2));
    EXPECT_EQ(slot(2)->getOpacity(), 255);
    EXPECT_EQ(pictureOf(slot(2)), "ygt_1/ui/ygt_zhenzhu_ui2.png");
    EXPECT_EQ(slot(1)->getOpacity(), 1);
    EXPECT_EQ(guideRings(), 4);
    EXPECT_EQ(workshop->getDecorationCounter(), 0) << "drops do not move the tap counter";
    // By 0.35 s the copy has left the effect layer and the icon shows in the column again.
    wait(0.35);
    EXPECT_TRUE(onEffectLayer("drop_view").empty());
    EXPECT_TRUE(list->iconAt(9)->isVisible());
}

TEST_F(ListDecoration, ACopyDroppedBetweenSlotsPlacesNothingAndFliesBack) {
    openMarked(ListKind::XiangLian, "necklace.csb");
    // The mean of the two slot centres, a point that must count for neither slot.
    Vec2 between = (slot(1)->getWorldBoundingBox().center() + slot(2)->getWorldBoundingBox().center()) * 0.5f;
    dropIconAt(0, between);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(slot(n)->getOpacity(), 1) << n;
    EXPECT_EQ(guideRings(), 5);
    ASSERT_EQ(onEffectLayer("drop_view").size(), 1u);
    EXPECT_TRUE(onEffectLayer("drop_view")[0]->isVisible()) << "the copy flies home in sight";
    wait(0.35);
    EXPECT_TRUE(list->iconAt(0)->isVisible());
}

TEST_F(ListDecoration, ASlotTheCopyOnlyPassesOverStaysAsItIs) {
    openMarked(ListKind::XiangLian, "necklace.csb");
    tapIcon(1);  // slot 1 filled, the others empty
    // Slot 1 is filled and slot 2 empty, so the copy crosses one of each kind. Icon 5 would bring
    // picture 6, which must show up in neither.
    for (int crossed : {1, 2}) {
        SCOPED_TRACE(crossed);
        Vec2 over = slot(crossed)->getWorldBoundingBox().center();
        Vec2 between = (slot(4)->getWorldBoundingBox().center() + slot(5)->getWorldBoundingBox().center()) * 0.5f;
        // The sideways pull takes the icon out of the column; the fit scale turns 80 layout units
        // into window distance.
        pressAndMove(5, Vec2(-80 * fitScale(), 0));
        frames(30);
        Node* image = EffectLayer::getInstance()->getChildByName("drop_view");
        ASSERT_TRUE(image);
        // The working point sits away from the finger by an amount that depends on the picture, so
        // it is measured on the copy itself. Moving the finger to a point minus this offset puts
        // the working point on that point.
        Vec2 offset = dropWorkingOffset(image, {DecorationListView::kWorkA, DecorationListView::kWorkB});
        move(over - offset);
        frames(1);
        EXPECT_TRUE(image->isVisible()) << "still riding";
        move(between - offset);
        frames(1);
        // The finger lifts where it last moved, between slots 4 and 5, so the release itself hits
        // no slot and only the crossing could have filled one.
        up(between - offset);
        EXPECT_EQ(pictureOf(slot(1)), beike(2));
        for (int n = 2; n <= 5; ++n) EXPECT_EQ(slot(n)->getOpacity(), 1) << n;
        // A copy flying home holds up new touches, so it must land before the next round presses
        // an icon.
        wait(0.5);
    }
}

TEST_F(ListDecoration, ADropOnAFilledSlotReplacesItsPictureAndTheNecklaceStaysComplete) {
    open(ListKind::XiangLian, "necklace.csb");
    for (int n = 1; n <= 5; ++n) tapIcon(0);
    ASSERT_TRUE(sureShown());
    // All five slots hold picture 1 by now; icon index 3 carries picture 4, which shows that the
    // drop replaced one.
    dropIconOn(3, slot(4));
    EXPECT_EQ(pictureOf(slot(4)), beike(4));
    EXPECT_TRUE(sureShown());
}

TEST_F(ListDecoration, AnEarringDropPutsTheDecorationPictureNotTheIcon) {
    open(ListKind::ErHuan, "earrings.csb");
    // Icon indices start at 0 and picture numbers at 1, so icon 5 gives decoration 6.
    dropIconOn(5, workshop->part("erhuan/you/zhuangshi"));
    EXPECT_EQ(pictureOf(workshop->part("erhuan/you/zhuangshi")), earringDecoration(6));
    EXPECT_EQ(workshop->part("erhuan/zuo/zhuangshi")->getOpacity(), 1);
}

TEST_F(ListDecoration, SureSlidesTheListAwayAndMovesTheWorkshopToItsFinalStep) {
    struct Case {
        ListKind kind;
        const char* layout;
        int taps;
        int finalStep;
    };
    // The taps equal the slots of each piece, 5, 3 and 2, which is what brings "sure" up. The
    // final steps are those stepAfterList gives: 17 for the earrings, 10 for the others.
    for (const Case& c : {Case{ListKind::XiangLian, "necklace.csb", 5, 10}, Case{ListKind::JieZhi, "ring.csb", 3, 10},
                          Case{ListKind::ErHuan, "earrings.csb", 2, 17}}) {
        SCOPED_TRACE(c.layout);
        open(c.kind, c.layout);
        tapNode(list->getSure());
        EXPECT_TRUE(workshop->steps.empty()) << "a hidden sure was tapped";
        for (int n = 0; n < c.taps; ++n) tapIcon(0);
        // The workshop counts the touches that reach it. One more after the tap means that "sure"
        // acted and still let the touch through.
        int seen = workshop->touchesSeen;
        tapNode(list->getSure());
        EXPECT_EQ(workshop->steps, std::vector<int>{c.finalStep});
        EXPECT_EQ(workshop->touchesSeen, seen + 1) << "the tap on sure is not claimed";
        wait(0.6);
        EXPECT_FALSE(list->isVisible());
        // Once the list has slid away, a tap aimed at an icon must not send the workshop to a
        // second step.
        tapIcon(0);
        EXPECT_EQ(workshop->steps.size(), 1u);
        workshop->removeFromParent();
    }
}

TEST_F(ListDecoration, AListOutsideAWorkshopLogsAndPlacesNothing) {
    auto made = XiangLianZhuangShiListView::create();
    MainLayer::getInstance()->addChild(made.get());
    // The list is set by hand because open() would put it in a workshop, and the icon helpers work
    // through this pointer.
    list = made.get();
    settle();
    tapIcon(0);
    EXPECT_TRUE(logged("opened outside a workshop"));
}
