// The list itself: scrolling against picking up, taps, locks, spent icons,
// the slide in and out, the scroll indicator and who gets the touches.

#include <gtest/gtest.h>

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "engine/scene/Director.h"
#include "host/RewardVideoManager.h"
#include "kit/lists/ListStage.h"

using namespace eng;

namespace {

// A list of plain icons that only note where they were tapped.
class RecordingIcon : public ListIconView {
public:
    void onClick(Vec2 point) override { clicks.push_back(point); }
    std::vector<Vec2> clicks;
};

// Goes through the same steps as a game list, but with a chosen layout and number of icons. Its
// icons share one picture and differ only in their numbers, which start at 1.
class RecordingList : public ListView {
public:
    RecordingList(std::string layout, int count) : layout_(std::move(layout)), count_(count) {}
    void onRun() override {
        RefPtr<Node> ui = ReaderManager::getInstance()->getActionNodeFromStudio(layout_, {ALIGN_RIGHT_CENTER, SCALE_FIT}, Timeline::Loop);
        // The list still runs on an empty node when the layout is missing.
        if (!ui) ui = Node::create();
        setUINode(ui.get());
        addChild(ui.get());
        std::vector<RefPtr<ListIconView>> made;
        for (int n = 1; n <= count_; ++n) {
            auto icon = makeRef<RecordingIcon>();
            icon->setIconName("recording");
            icon->setIconNum(n);
            // Each icon is told its list before the column is built from them.
            icon->setListView(this);
            icon->addFile("ygt_1/ui/ygt_beike_ui1.png", 1);
            made.push_back(icon);
        }
        addIconView(made, LIST_VERTICAL);
        setListVisible(true);
        playEndSlideStart();
        setIsDroped(true);
    }
    // The cast holds because onRun puts nothing but recording icons into this list.
    RecordingIcon* icon(int i) const { return static_cast<RecordingIcon*>(iconAt(i)); }

private:
    std::string layout_;
    int count_;
};

}  // namespace

class ListColumn : public ListStage {
protected:
    // Opens a recording list in a fresh necklace workshop. The list pointer of the base fixture is
    // cleared, so tapIcon and the other helpers built on it can't be used; tests aim with
    // recordingCentre instead.
    RecordingList* openRecording(int count, const std::string& layout = "ygt_csb/list.csb") {
        addWorkshop("necklace.csb");
        auto made = makeRef<RecordingList>(layout, count);
        made->init();
        workshop->addChild(made.get());
        recording = made.get();
        list = nullptr;
        return recording;
    }
    Vec2 recordingCentre(int i) const { return recording->iconAt(i)->getWorldBoundingBox().center(); }
    Node* knob() const { return recording->getUINode()->getChildByName("jindu"); }

    RecordingList* recording = nullptr;
};

// A column picks an icon up only for a sideways move longer than 60 design
// units; moves along the column scroll it instead.
TEST_F(ListColumn, OnlyASidewaysMoveLongerThanSixtyDesignUnitsPicksAnIconUp) {
    struct Case {
        const char* name;
        float across, along;  // design units
        bool picksUp;
    };
    // clang-format off
    const Case cases[] = {
        {"exactly 60 to the left", -60, 0, false},
        {"a little more than 60 to the left", -60.7f, 0, true},
        {"more than 60 to the right", 61, 0, true},
        {"200 up the column", 0, 200, false},
        {"59 across and 200 along", -59, 200, false},
    };
    // clang-format on
    Director::getInstance()->setWinSize(Size(1536, 1020));  // fit scale 1.5
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(ListKind::XiangLian, "necklace.csb");
        float s = fitScale();
        ASSERT_FLOAT_EQ(s, 1.5f);
        Vec2 before = list->getTable()->getContentOffset();
        // At scale 1.5 the limit of 60 units is 90 pixels. A move of exactly 90 does not pick the
        // icon up, while 60.7 units, about 91 pixels, does.
        pressAndMove(1, Vec2(c.across * s, c.along * s));
        EXPECT_EQ(onEffectLayer("drop_view").size(), c.picksUp ? 1u : 0u);
        // Only the cases with a move along the column may change the offset. The last case shows
        // that a long scroll with 59 units across is still a scroll.
        EXPECT_EQ(list->getTable()->getContentOffset() != before, c.along != 0) << "scrolled";
        up(finger);
        workshop->removeFromParent();
        // Time for a copy that was picked up to leave the effect layer, so the next case counts
        // from none.
        wait(1.0);
    }
}

TEST_F(ListColumn, ATapIsATapOnlyWhenTheFingerDidNotScrollAndLandsWhereItWasLifted) {
    openRecording(24);
    settle();
    Vec2 p = recordingCentre(1);
    // A few pixels off the pressed point: too little to scroll, but enough to tell the two points
    // apart in the click.
    Vec2 lifted = p + Vec2(3, 2);
    down(p);
    frames(1);
    move(lifted);
    up(lifted);
    ASSERT_EQ(recording->icon(1)->clicks.size(), 1u);
    EXPECT_EQ(recording->icon(1)->clicks[0], lifted);
    EXPECT_TRUE(played("doudou.mp3"));

    down(p);
    // 40 along the column scrolls it, so lifting the finger must not add a click to the one
    // recorded above.
    move(p + Vec2(0, 40));
    frames(1);
    up(p + Vec2(0, 40));
    EXPECT_EQ(recording->icon(1)->clicks.size(), 1u) << "a scroll counted as a tap";
}

TEST_F(ListColumn, ALockedIconOnlyScrollsAndATapOnItStartsTheUnlockOffer) {
    // The lock goes by the icon's number, which starts at 1, so number 3 is the icon at index 2.
    RewardVideoManager::getInstance()->setTestNodeLock("icon_zhuangban_xianglian_bieke", 3, true);
    open(ListKind::XiangLian, "necklace.csb");
    pressAndMove(2, Vec2(-100, 0));
    // The same sideways pull picks up an unlocked icon; here no copy may appear.
    EXPECT_TRUE(onEffectLayer("drop_view").empty());
    up(finger);

    tapIcon(2);
    // The tap leads to the unlock offer for this very icon, and the decoration and the tap sound
    // both stay out.
    EXPECT_EQ(RewardVideoManager::getInstance()->getOpenLock(), list->iconAt(2));
    EXPECT_EQ(workshop->getDecorationCounter(), 0) << "a locked icon was applied";
    EXPECT_FALSE(played("doudou.mp3"));
}

TEST_F(ListColumn, AnIconWhosePictureIsAtOpacityZeroReactsToNothing) {
    open(ListKind::XiangLian, "necklace.csb");
    // Only the picture inside the icon is made invisible. The icon keeps its place in the column,
    // so taps and drags can still be aimed at it.
    list->iconAt(1)->getIcon()->setOpacity(0);
    tapIcon(1);
    pressAndMove(1, Vec2(-100, 0));
    EXPECT_TRUE(onEffectLayer("drop_view").empty());
    up(finger);
    EXPECT_EQ(workshop->getDecorationCounter(), 0);
    EXPECT_FALSE(played("doudou.mp3"));
}

TEST_F(ListColumn, SlidesInFromTheRightWithItsTouchesOffUntilItStands) {
    Director::getInstance()->setWinSize(Size(1536, 1020));
    addWorkshop("necklace.csb");
    auto made = XiangLianZhuangShiListView::create();
    workshop->addChild(made.get());
    list = made.get();
    // The panel is 160 design units wide, which is 240 pixels at scale 1.5.
    EXPECT_EQ(list->getPosition(), Vec2(160 * 1.5f, 0)) << "waits one panel width to the right";

    // Half-way through the slide, which is over after the second quarter of a second.
    wait(0.25);
    tap(list->getTable()->getViewRect().center());
    EXPECT_EQ(workshop->getDecorationCounter(), 0) << "a tap during the slide counted";
    // The touch must pass through to the workshop; a list that claimed it and did nothing would
    // also leave the counter at 0.
    EXPECT_EQ(workshop->touchesSeen, 1) << "the sliding list held on to the touch";

    wait(0.25);
    EXPECT_EQ(list->getPosition(), Vec2(0, 0));
    // The list stands but still has to scroll back to its start before icon 0 is in view.
    settle();
    tapIcon(0);
    EXPECT_EQ(workshop->getDecorationCounter(), 1);
}

TEST_F(ListColumn, TouchesOutsideTheTablePassToTheViewsBelow) {
    open(ListKind::XiangLian, "necklace.csb");
    // A point well to the left of the column.
    tap(Vec2(300, 300));
    EXPECT_EQ(workshop->touchesSeen, 1);
    tapIcon(0);
    // The count stays at 1 from the touch before, so this tap ended at the list.
    EXPECT_EQ(workshop->touchesSeen, 1) << "the list is asked first and keeps what its table claims";
}

// The knob runs from the top of its track (start of the list) to the bottom (end).
TEST_F(ListColumn, TheIndicatorFollowsTheScrollAndStaysAtTheTopWhenAllIconsFit) {
    // This gives 560 for the top and 120 for the bottom, a track of 440 with its middle at 340.
    const float top = 340 + 250 - 30, bottom = top - 440;
    openRecording(24);
    EXPECT_FLOAT_EQ(knob()->getPositionY(), bottom) << "the column starts from its end";
    settle();
    EXPECT_FLOAT_EQ(knob()->getPositionY(), top);
    TableView* table = recording->getTable();
    // The smallest offset shows the start of the list and the largest its end, so half of the
    // smallest is the middle of the way.
    table->setContentOffset(table->minContainerOffset() * 0.5f);
    EXPECT_NEAR(knob()->getPositionY(), (top + bottom) / 2, 0.01);
    table->setContentOffset(table->maxContainerOffset());
    EXPECT_FLOAT_EQ(knob()->getPositionY(), bottom);

    workshop->removeFromParent();
    // Two icons are shorter than the view and leave nothing to scroll, a case where a share of the
    // scroll range would divide by zero.
    openRecording(2);
    settle();
    EXPECT_FLOAT_EQ(knob()->getPositionY(), top);
}

TEST_F(ListColumn, ALayoutWithoutATableAreaLogsAndLetsEveryTouchThrough) {
    // The necklace layout has no node with the name the list looks for, so no table is made. The
    // list must still open, and the touch where the column would be goes on to the workshop.
    openRecording(3, "necklace.csb");
    settle();
    EXPECT_TRUE(logged("has no \"quyu\""));
    EXPECT_EQ(recording->getTable(), nullptr);
    tap(Vec2(950, 300));
    EXPECT_EQ(workshop->touchesSeen, 1);
}
