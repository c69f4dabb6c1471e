/*
 * Opens the promotion panel in a running scene and checks its layout, badges, touch handling and
 * what closing it does to the banner. Tests that look at slots load the lists first, open the
 * panel and wait for it to fill, then reach the slots by walking the node tree. Opened apps and
 * shown banners are read from counts of host calls, which grow through the whole test and are
 * therefore compared before and after a step.
 */
#include <algorithm>
#include <cmath>

#include "engine/events/EventDispatcher.h"
#include "promotion/AppView.h"
#include "promotion/PromotionPanelFixture.h"

using namespace eng;

namespace {

class AppViewTest : public PromotionPanelTest {
protected:
    AppView* open() {
        RefPtr<AppView> view = AppView::create();
        runningScene()->addChild(view.get());
        // The local reference ends here, so the pointer is good only as long as the scene keeps
        // the panel.
        return view.get();
    }
    // Null when no child has this name, and also when the child found is a plain node standing in
    // for a panel.
    AppView* panel() { return dynamic_cast<AppView*>(runningScene()->getChildByName("app_view")); }
    Node* section(const char* name) { return panel()->getUINode()->getChildByName("gundong")->getChildByName(name); }
    // The index is not checked, so it must be below the number of slots built.
    Node* newSlot(int i) { return section("xin")->getChildren()[static_cast<size_t>(i)].get(); }
    Node* gridSlot(int row, int i) {
        // Rows are found by their number as tag, and each holds its slots in an inner node that
        // has the same name as the whole section. A row that does not exist gives null.
        Node* layout = section("gengduo")->getChildByTag(row);
        return layout ? layout->getChildByName("gengduo")->getChildren()[static_cast<size_t>(i)].get() : nullptr;
    }
    Vec2 centre(Node* n) { return n->getWorldBoundingBox().center(); }
    size_t opened(const std::string& link) { return hostCallCount("onApp " + link); }
    Node* closeButton(AppView* view) { return view->getChildByName("close_bar")->getChildByName("close"); }
};

TEST_F(AppViewTest, NineHotAppsMakeThreeRowsTheLastWithOneAppAndThreeHiddenSlots) {
    loadLists(13, 9);
    AppView* view = open();
    wait(4);
    // Four apps fit in a row, so nine split into 4, 4 and 1. Counting from 0, the last row starts
    // with Hot8.
    ASSERT_EQ(view->getRows(), 3);
    EXPECT_EQ(section("gengduo")->getChildrenCount(), 3u);
    Node* last = gridSlot(2, 0)->getParent();
    ASSERT_EQ(last->getChildrenCount(), 4u);
    EXPECT_EQ(last->getChildren()[0]->getName(), "Hot8");
    EXPECT_TRUE(last->getChildren()[0]->isVisible());
    // The places without an app are still built, but hidden.
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(last->getChildren()[static_cast<size_t>(i)]->isVisible());
    EXPECT_FALSE(find("app_view/app_loading")->isVisible());

    // The panel opens at the top; scrolled to its far end, the end marker is 20 points above the bottom.
    ASSERT_TRUE(view->isTallerThanScreen());
    EXPECT_GT(centre(newSlot(0)).y, 400);
    view->getScrollView()->setContentOffset(view->getScrollView()->maxContainerOffset());
    EXPECT_NEAR(find("app_view/end")->convertToWorldSpace(Vec2()).y, 20, 0.5);
    // ... and the last row's app sits just above it, its name between the two.
    Rect lastApp = gridSlot(2, 0)->getWorldBoundingBox();
    EXPECT_GT(lastApp.origin.y, 20 + 30);
    EXPECT_LT(lastApp.origin.y, 20 + 90);
}

TEST_F(AppViewTest, TheCloseButtonKeepsClearOfTheNewSlotsOnEveryScreenShape) {
    struct Shape {
        Size win;
        float cutOut;
    };
    for (Shape shape : {Shape{{2048, 1536}, 0}, Shape{{1024, 768}, 0}, Shape{{2400, 1080}, 80}}) {
        SCOPED_TRACE(std::to_string(int(shape.win.width)) + "x" + std::to_string(int(shape.win.height)));
        Director::getInstance()->setWinSize(shape.win);
        Director::getInstance()->setSafeAreaInsets(shape.cutOut, 0, 0, 0);
        loadLists(13, 4);
        AppView* view = open();
        wait(4);
        Rect close = closeButton(view)->getWorldBoundingBox();
        // The button must begin to the right of the cut-out, which is 80 points wide on the third
        // screen.
        EXPECT_GE(close.minX(), shape.cutOut);
        // A few pixels of air around the button, not just no shared pixel.
        Rect around(close.origin - Vec2(4, 4), Size(close.size.width + 8, close.size.height + 8));
        for (int i = 0; i < 13; ++i)
            EXPECT_FALSE(around.intersectsRect(newSlot(i)->getWorldBoundingBox())) << "new slot " << i;
        // Removed before the next shape, so that only one panel is open at a time.
        view->removeFromParent();
    }
}

TEST_F(AppViewTest, RandomPickThreeBadgesNewSlotsOneThreeFiveAndTenAndTheHotIndicesTheirs) {
    loadLists(13, 9);
    apps()->setRandomPick(3);
    // Set after the lists are loaded, because loading the hot list chooses positions of its own,
    // and before the panel opens and draws the badges.
    apps()->setHotBadgeIndices({1, 6, 10, 20, 30, 40});
    open();
    wait(4);
    for (int i = 0; i < 13; ++i) {
        bool badged = i == 1 || i == 3 || i == 5 || i == 10;
        EXPECT_EQ(badges(newSlot(i)), badged ? 1 : 0) << "new slot " << i;
    }
    // The nine hot apps have the indices 0 to 8, so only 1 and 6 of the six positions fall on a
    // slot. Index 6 is row 1, slot 2.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(badges(gridSlot(i / 4, i % 4)), i == 1 || i == 6 ? 1 : 0) << "hot " << i;
}

TEST_F(AppViewTest, ATapOpensTheAppAndADragOfMoreThanTwentyPointsScrollsAndOpensNothing) {
    loadLists(8, 17);
    AppView* view = open();
    wait(4);
    // The move of 12 and -15 is about 19 points long, just under the limit. The one of 30 points
    // sideways shows that horizontal movement cancels a tap too.
    struct Case {
        Vec2 move;
        bool opens;
    } cases[] = {{{0, 0}, true}, {{12, -15}, true}, {{0, 30}, false}, {{30, 0}, false}, {{0, 200}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.move.x << "," << c.move.y);
        // An earlier drag may have moved the content, so each case starts again from the top.
        view->getScrollView()->setContentOffset(view->getScrollView()->minContainerOffset());
        Node* slot = gridSlot(0, 2);
        Vec2 start = centre(slot);
        size_t before = opened("store?id=Hot2");
        drag(start, start + c.move);
        EXPECT_EQ(opened("store?id=Hot2") - before, c.opens ? 1u : 0u);
        // Only a vertical drag can move the content; the sideways one just has to open nothing.
        if (c.move.y > 20) {
            EXPECT_GT(centre(slot).y, start.y + 20) << "the content follows the finger";
        }
        wait(2);
    }
}

// The exit dialog and the recommendation panel are stood in for by nodes of their names.
Node* addStandIn(const char* name) {
    RefPtr<Node> node = Node::create();
    node->setName(name);
    Node* parent = std::string(name) == "cai_view" ? static_cast<Node*>(UiLayer::getInstance())
                                                   : Director::getInstance()->getRunningScene();
    parent->addChild(node.get());
    return node.get();
}

TEST_F(AppViewTest, ClosingBringsTheBannerBackOnlyWhenNoOtherPromotionIsOpen) {
    struct Case {
        // Null means that nothing else is open, the one case in which closing shows the banner
        // again. Another node named app_view holds it back as well.
        const char* under;
        bool banner;
    } cases[] = {{nullptr, true}, {"tuichu_view", false}, {"cai_view", false}, {"app_view", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.under ? c.under : "nothing");
        Node* standIn = c.under ? addStandIn(c.under) : nullptr;
        AppView* view = open();
        wait(1);
        EXPECT_FALSE(SDKManager::getInstance()->getBannerVisible());
        // Taken while the panel is open, so that only a banner shown by the closing is counted.
        size_t banners = hostCallCount("showBanner");
        tapNode(closeButton(view));
        wait(1);
        EXPECT_FALSE(exists("removed_app_view")) << "slid out and gone";
        EXPECT_EQ(hostCallCount("showBanner") - banners, c.banner ? 1u : 0u);
        EXPECT_FALSE(apps()->getisFirst());
        if (standIn) standIn->removeFromParent();
    }
}

TEST_F(AppViewTest, OverTheExitDialogThePanelSeesTouchesBeforeItsNeighbours) {
    // A popup between the two priorities: the panel is served before it only over the exit dialog.
    auto probe = EventListenerTouchOneByOne::create();
    probe->setSwallowTouches(true);
    // Claims every touch offered to it and, since it swallows them, keeps them from listeners
    // served later. The close button works only if the panel is served first.
    probe->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(probe.get(), -10);
    for (bool overExit : {false, true}) {
        SCOPED_TRACE(overExit ? "over the exit dialog" : "alone");
        Node* standIn = overExit ? addStandIn("tuichu_view") : nullptr;
        AppView* view = open();
        wait(1);
        tapNode(closeButton(view));
        wait(1);
        // Over the exit dialog the tap closes the panel; alone, the probe takes the tap and the
        // panel stays.
        EXPECT_EQ(panel() == nullptr, overExit);
        // The panel that stayed open has to be removed by hand, or the next round would find it
        // still in the scene.
        if (!overExit) view->removeFromParent();
        if (standIn) standIn->removeFromParent();
    }
}

}  // namespace
