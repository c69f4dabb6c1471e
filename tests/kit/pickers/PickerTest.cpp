/*
 * Runs the tap pickers through choosing, ticking, confirming and closing. A table holds what each
 * one must do, and one test walks through it; the others look at single rules such as the hidden
 * confirm button, locks and the preview on the jewel. The common path is to open the picker, wait
 * out its slide-in, tap an option, which writes the workshop's field, and tap confirm, which
 * slides the panel out and then sends the workshop to its next step.
 */
#include <gtest/gtest.h>

#include "app/Layers.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "host/RewardVideoManager.h"
#include "kit/pickers/PanelFixture.h"
#include "kit/pickers/Pickers.h"

using namespace eng;

namespace {

// Gives every picker type the same plain function signature, so that a table row can hold the way
// to open it.
template <typename T>
PickerView* openOn(PickerTestWorkshop* workshop) {
    return workshop->open<T>();
}

// The edge a panel slides in from and leaves by: Right starts at x 500, Bottom at y -400.
enum Side { Right, Bottom };

// What each tap picker must do, written out independently of the picker table.
struct TapCase {
    const char* name;
    PickerView* (*open)(PickerTestWorkshop*);
    const char* scene;
    const char* key;
    // The step matters to the result: the same earrings piece view writes piece1 when opened at
    // step 10 and piece2 at step 11.
    int openedAtStep;
    const char* field;
    // Scale of the tick once it has finished appearing.
    float tick;
    Side side;
    // World x of the layout's left edge when the panel is at rest.
    float layoutLeft;  // on a 1280 x 680 window
    int next;
};

// clang-format off
const TapCase kTapCases[] = {
    {"necklace shape", openOn<XiangLianXingZhuangView>, "ygt_csb/1_xingzhuang.csb", "xianglian_xingzhuang", 3, "shape", 1, Right, 256, 6},
    {"necklace chain", openOn<XiangLianLianTiaoView>, "ygt_csb/1_liantiao.csb", "xianglian_liantiao", 7, "chain", 1, Bottom, 128, 8},
    {"ring shape", openOn<JieZhiXingZhuangView>, "ygt_csb/4_xingzhuang.csb", "jiezhi_xingzhuang", 3, "shape", 1, Right, 256, 6},
    {"ring base", openOn<JieZhiDiZuoView>, "ygt_csb/4_dizuo.csb", "jiezhi_dizuo", 7, "base", 1, Bottom, 128, 8},
    {"earrings mould", openOn<ErHuanMoJuView>, "ygt_csb/2_moju.csb", "erhuan_moju", 4, "mould", 4, Right, 256, 5},
    {"earrings first piece", openOn<ErHuanWuJianView>, "ygt_csb/2_wujian.csb", "erhuan_wujian", 10, "piece1", 1, Right, 256, 11},
    {"earrings second piece", openOn<ErHuanWuJianView>, "ygt_csb/2_wujian.csb", "erhuan_wujian", 11, "piece2", 1, Right, 256, 12},
    {"earrings chain", openOn<ErHuanLianTiaoView>, "ygt_csb/2_liantiao.csb", "erhuan_liantiao", 13, "chain", 1, Bottom, 128, 14},
    {"bracelet mould", openOn<ShouZhuoMoJuView>, "ygt_csb/3_moju.csb", "shouzhuo_moju", 13, "mould", 1, Right, 256, 14},
    {"brooch base", openOn<XiongZhenDiZuoView>, "ygt_csb/5_dizuo.csb", "xiongzhen_dizuo", 1, "base", 1, Right, 128, 2},
    {"brooch colour", openOn<XiongZhenYanSeView>, "ygt_csb/5_yanse.csb", "xiongzhen_yanse", 3, "colour", 1, Bottom, 128, 4},
};
// clang-format on

}  // namespace

class PickerTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Comes after the base SetUp, which prepares the resource root. The layouts are written
        // once per test, so they have to outlast the restarts in the table test.
        for (const TapCase& c : kTapCases) writeTapLayout(c.scene, c.key);
    }

    // The option key comes from the picker's own row, so this works for any tap picker. A missing
    // option is reported and gives null.
    static Node* optionTagged(PickerView* picker, int tag) {
        for (const auto& child : picker->getGroup()->getChildren())
            if (child->getName() == picker->getRow().optionKey && child->getTag() == tag) return child.get();
        ADD_FAILURE() << "no option " << tag;
        return nullptr;
    }
    // A tick hangs under its option, hence the search two levels down. Returning all of them lets
    // a test prove that there is exactly one.
    static std::vector<Node*> ticks(PickerView* picker) {
        std::vector<Node*> found;
        for (const auto& child : picker->getGroup()->getChildren())
            for (const auto& grandchild : child->getChildren())
                if (grandchild->getName() == "duigou") found.push_back(grandchild.get());
        return found;
    }
    // Touches are ignored during the slide-in, so the half second has to pass before the first
    // tap.
    PickerView* openReady(PickerTestWorkshop* workshop, PickerView* (*open)(PickerTestWorkshop*)) {
        PickerView* picker = open(workshop);
        wait(0.5);
        return picker;
    }
};

TEST_F(PickerTest, EveryTapPickerWritesItsFieldAndGoesToItsNextStep) {
    for (const TapCase& c : kTapCases) {
        SCOPED_TRACE(c.name);
        // Choices, steps and panels of the previous row must not leak into this one.
        restartPanels();
        // Set after the restart and before the picker opens, because the expected left edges hold
        // for this window size only.
        Director::getInstance()->setWinSize(Size(1280, 680));
        PickerTestWorkshop* workshop = addWorkshop();
        workshop->step = c.openedAtStep;

        PickerView* picker = c.open(workshop);
        WeakRef<Node> alive(picker);
        EXPECT_EQ(picker->getPosition(), c.side == Right ? Vec2(500, 0) : Vec2(0, -400));
        wait(0.5);
        ASSERT_TRUE(picker->getGroup()) << "layout not loaded";
        EXPECT_EQ(picker->getPosition(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(picker->getUINode()->getWorldBoundingBox().origin.x, c.layoutLeft);

        Node* option = optionTagged(picker, 2);
        tapCentre(option);
        // Comparing the whole map also proves that no other field was written, and that the choice
        // counts before confirm is tapped.
        EXPECT_EQ(workshop->choices, (std::map<std::string, int>{{c.field, 2}}));
        // Gives the tick time to reach its full scale.
        wait(0.3);
        ASSERT_EQ(ticks(picker).size(), 1u);
        EXPECT_FLOAT_EQ(ticks(picker)[0]->getScaleX(), c.tick);
        EXPECT_EQ(ticks(picker)[0]->getParent(), option);

        tapCentre(picker->getConfirm());
        // The slide-out takes about half a second: at 0.4 the panel is still on its way, and 0.1
        // later it has gone and the step has been sent.
        wait(0.4);
        if (c.side == Right)
            EXPECT_GT(picker->getPositionX(), 0);
        else
            EXPECT_LT(picker->getPositionY(), 0);
        EXPECT_TRUE(workshop->steps.empty()) << "the workshop waits for the slide-out";
        wait(0.1);
        EXPECT_EQ(workshop->steps, std::vector<int>{c.next});
        EXPECT_FALSE(alive.get()) << "the panel removes itself";
    }
}

TEST_F(PickerTest, ConfirmWaitsHiddenUntilTheFirstChoice) {
    PickerTestWorkshop* workshop = addWorkshop();
    workshop->step = 7;
    PickerView* picker = openReady(workshop, openOn<XiangLianLianTiaoView>);
    Node* confirm = picker->getConfirm();
    ASSERT_TRUE(confirm);
    EXPECT_FALSE(confirm->isVisible());
    // A hidden button must not react. The wait of one second is longer than a slide-out, so a
    // wrongly accepted tap would have sent a step by then.
    tapCentre(confirm);
    wait(1);
    EXPECT_TRUE(workshop->steps.empty());
    EXPECT_EQ(picker->getParent(), workshop);

    tapCentre(optionTagged(picker, 1));
    EXPECT_TRUE(confirm->isVisible());
    // The button is already showing, so a second choice must not play its sound again.
    tapCentre(optionTagged(picker, 2));
    EXPECT_EQ(effectsPlayed("chuxian.mp3"), 1) << "the confirm button appears once";
}

TEST_F(PickerTest, OnlyTheLastChoiceCountsAndCarriesTheOneTick) {
    PickerTestWorkshop* workshop = addWorkshop();
    PickerView* picker = openReady(workshop, openOn<XiangLianLianTiaoView>);
    Node* third = optionTagged(picker, 3);
    tapCentre(optionTagged(picker, 1));
    tapCentre(third);
    // Tapping the chosen option again must neither add a second tick nor take the first away.
    tapCentre(third);
    EXPECT_EQ(workshop->getChoice("chain"), 3);
    ASSERT_EQ(ticks(picker).size(), 1u);
    EXPECT_EQ(ticks(picker)[0]->getParent(), third);
    std::vector<int> shown;
    // The preview shows one chain at a time, the one whose tag equals the chosen option's.
    for (const auto& chain : workshop->getPickerNode("xianglian/xianglian")->getChildren())
        if (chain->isVisible()) shown.push_back(chain->getTag());
    EXPECT_EQ(shown, std::vector<int>{3});
}

TEST_F(PickerTest, ALockedOptionIsNeverTickedAndOffersItsUnlock) {
    PickerTestWorkshop* workshop = addWorkshop();
    PickerView* picker = openReady(workshop, openOn<XiangLianLianTiaoView>);
    // Locked after the panel has opened, so the picker has to ask at the tap and not only when it
    // loads.
    RewardVideoManager::getInstance()->setTestNodeLock("xianglian_liantiao", 2, true);
    Node* locked = optionTagged(picker, 2);
    tapCentre(locked);
    EXPECT_TRUE(ticks(picker).empty());
    EXPECT_TRUE(workshop->choices.empty());
    EXPECT_FALSE(picker->getConfirm()->isVisible());
    EXPECT_EQ(RewardVideoManager::getInstance()->getOpenLock(), locked);
}

TEST_F(PickerTest, TheEarringsChainShowsOnBothEarrings) {
    PickerTestWorkshop* workshop = addWorkshop();
    PickerView* picker = openReady(workshop, openOn<ErHuanLianTiaoView>);
    tapCentre(optionTagged(picker, 2));
    // Goes through both earrings, since a preview that stopped at the first would look right on
    // one side. The option's tag picks the picture: 2 gives ygt_lian2.png.
    for (const auto& earring : workshop->getPickerNode("erhuan")->getChildren()) {
        auto* chain = dynamic_cast<Sprite*>(earring->getChildByName("liantiao"));
        ASSERT_TRUE(chain);
        EXPECT_EQ(chain->getOpacity(), 255);
        EXPECT_EQ(chain->getFile(), "ygt_2/zhuangshi/ygt_lian2.png");
    }
}

TEST_F(PickerTest, TheBroochColourLeavesFinishedAreasAlone) {
    PickerTestWorkshop* workshop = addWorkshop();
    PickerView* picker = openReady(workshop, openOn<XiongZhenYanSeView>);
    tapCentre(optionTagged(picker, 3));
    // Base 1 is the one on show and base 2 is hidden. On the shown base, area 1 is already
    // finished at opacity 255, while areas 2 and 3 are still open.
    Node* visibleBase = workshop->getPickerNode("dizuo")->getChildByTag(1);
    Node* hiddenBase = workshop->getPickerNode("dizuo")->getChildByTag(2);
    Node* finished = visibleBase->getChildByName("yanse")->getChildByTag(1);
    Node* open2 = visibleBase->getChildByName("yanse")->getChildByTag(2);
    Node* open3 = visibleBase->getChildByName("yanse")->getChildByTag(3);
    Node* elsewhere = hiddenBase->getChildByName("yanse")->getChildByTag(1);

    EXPECT_EQ(workshop->getChoice("colour"), 3);
    // Only the open areas of the shown base are tinted, in tag order, each with colour 3.
    EXPECT_EQ(workshop->tinted, (std::vector<std::pair<Node*, int>>{{open2, 3}, {open3, 3}}));
    EXPECT_EQ(finished->getOpacity(), 255);
    EXPECT_EQ(finished->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(elsewhere->getOpacity(), 0) << "bases not shown are not previewed";
    // The blink runs between 254 and 100, half a second each way, so a blinking area never has the
    // 255 of a finished one. It stands at 254 at 0 and 1 second, and at 100 at 0.5 and 1.5.
    EXPECT_EQ(open2->getOpacity(), 254);
    wait(0.5);
    EXPECT_EQ(open2->getOpacity(), 100);
    wait(0.5);
    EXPECT_EQ(open2->getOpacity(), 254);
    wait(0.5);
    EXPECT_EQ(open3->getOpacity(), 100) << "the blink goes on";

    // A second colour restarts the blink rather than stacking another one.
    tapCentre(optionTagged(picker, 1));
    // The areas were at 100 just before this tap, so 254 shows that the blink began afresh, and
    // the count of one shows that the old action was stopped.
    EXPECT_EQ(open2->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(open2->getOpacity(), 254);
}

TEST_F(PickerTest, OutsideAWorkshopTheChoiceGoesNowhereButThePanelStillCloses) {
    RefPtr<Node> plain = Node::create();
    MainLayer::getInstance()->addChild(plain.get());
    // The reference held here keeps the picker alive after it has removed itself, so its missing
    // parent can be checked at the end.
    RefPtr<XiangLianLianTiaoView> picker = BaseView::createView<XiangLianLianTiaoView>();
    // The parent is a plain node, so the picker finds no workshop to write its choice to.
    plain->addChild(picker.get());
    wait(0.5);
    tapCentre(optionTagged(picker.get(), 1));
    EXPECT_TRUE(logged("outside a workshop"));
    EXPECT_EQ(ticks(picker.get()).size(), 1u);
    tapCentre(picker->getConfirm());
    wait(0.5);
    EXPECT_FALSE(picker->getParent());
}
