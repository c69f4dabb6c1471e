/*
 * Checks the touch and slide rules that tool panels share, using a panel that only records which
 * hooks were called. A press picks the topmost node that may be touched; an unlocked one is
 * offered to the drop hook, whose answer decides between a drag and a possible tap. Touches count
 * only once the slide-in has ended and stop with the slide-out. Most tests therefore wait half a
 * second after opening the panel.
 */
#include <gtest/gtest.h>

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "engine/driver/NodePath.h"
#include "host/RewardVideoManager.h"
#include "kit/ToolView.h"
#include "kit/pickers/PanelFixture.h"

using namespace eng;

namespace {

// A panel that writes down what its hooks hear.
class RecordingToolView : public ToolView {
public:
    void onRun() override {
        RefPtr<Node> ui =
            ReaderManager::getInstance()->getNodeFromStudio("tools.csb", {ALIGN_RIGHT_CENTER, SCALE_FIT});
        setUINode(ui.get());
        addChild(ui.get());
        addComeAction(COME_FROM_RIGHT, true);
    }
    // Records the node before answering, so refused drags are listed too. True sends the rest of
    // the touch to the drop hooks, false leaves it to become a tap.
    bool onToolDropBegan(Touch*) override {
        dropsBegun.push_back(getClickNode()->getName());
        return acceptDrags;
    }
    void onToolDropMoved(Touch*) override { ++dropMoves; }
    void onToolDropEnded(Touch*) override { ++dropEnds; }
    void onToolClick(Touch*) override { clicks.push_back(getClickNode()->getName()); }

    bool acceptDrags = false;
    std::vector<std::string> dropsBegun, clicks;
    int dropMoves = 0, dropEnds = 0;
};

}  // namespace

class ToolViewTest : public PanelTest {
protected:
    RecordingToolView* openPanel() {
        // The main layer keeps the panel alive once this local reference ends, so the returned
        // pointer holds as long as the panel stays there.
        RefPtr<RecordingToolView> panel = BaseView::createView<RecordingToolView>();
        MainLayer::getInstance()->addChild(panel.get());
        return panel.get();
    }
    // Paths start at the main layer, as in driver scripts. A path that leads nowhere fails the
    // test with the resolver's own message and gives null.
    Node* option(const std::string& path) {
        std::string error;
        Node* n = resolveNodePath(MainLayer::getInstance(), path, error);
        if (!n) ADD_FAILURE() << error;
        return n;
    }
};

TEST_F(ToolViewTest, TouchesWaitForTheEndOfTheSlideIn) {
    RecordingToolView* panel = openPanel();
    EXPECT_FLOAT_EQ(panel->getPositionX(), 400);
    // The press lands on the option's position in mid-slide, so only the running slide can keep
    // the click away.
    tapCentre(option("tool1/over"));
    EXPECT_TRUE(panel->clicks.empty()) << "still sliding in";
    wait(0.5);
    EXPECT_EQ(panel->getPosition(), Vec2(0, 0));
    tapCentre(option("tool1/over"));
    EXPECT_EQ(panel->clicks, std::vector<std::string>{"over"});
}

TEST_F(ToolViewTest, SlidesAreMeasuredInWindowUnits) {
    Director::getInstance()->setWinSize(Size(2048, 1360));
    RecordingToolView* panel = openPanel();
    // The same slide starts at 400 in the window the fixture sets up.
    EXPECT_FLOAT_EQ(panel->getPositionX(), 800);
    // Starts while the slide from the right is still under way; both axes must be back at zero in
    // the end.
    panel->addComeAction(COME_FROM_BOTTOM, true);
    EXPECT_FLOAT_EQ(panel->getPositionY(), -800);
    wait(0.5);
    EXPECT_EQ(panel->getPosition(), Vec2(0, 0));

    panel->addExitAction(EXIT_TO_BOTTOM, true);
    wait(0.5);
    EXPECT_EQ(panel->getPosition(), Vec2(0, -800));
    EXPECT_FALSE(panel->isVisible());
    // The slide-out has hidden and moved the panel. Putting it back by hand leaves the
    // switched-off touches as the only reason for a tap to fail.
    panel->setVisible(true);
    panel->setPosition(0, 0);
    tapCentre(option("tool1/over"));
    EXPECT_TRUE(panel->clicks.empty()) << "touches stay off after the slide-out";
}

TEST_F(ToolViewTest, ATapMayWanderFiftyPointsOnEachAxis) {
    RecordingToolView* panel = openPanel();
    wait(0.5);
    const Vec2 start = centre(option("tool1/over"));
    struct Case {
        Vec2 offset;
        bool counts;
    } cases[] = {
        {{50, 0}, true},  {{0, -50}, true}, {{-50, 50}, true},   {{50.9f, 0}, true},
        {{51, 0}, false}, {{0, 51}, false}, {{-51, -10}, false},
    };
    for (const Case& c : cases) {
        panel->clicks.clear();
        press(start);
        move(start + c.offset);
        release(start + c.offset);
        EXPECT_EQ(panel->clicks.size(), c.counts ? 1u : 0u) << "offset " << c.offset.x << ", " << c.offset.y;
    }
    // One sound for each of the four offsets that count, none for the others.
    EXPECT_EQ(effectsPlayed("click_btn.mp3"), 4);
}

TEST_F(ToolViewTest, TheTopmostOptionTakesTheTouchAndTheBackgroundIsNoTap) {
    RecordingToolView* panel = openPanel();
    wait(0.5);
    Node* under = option("tool1/under");
    Node* over = option("tool1/over");
    Vec2 both = (centre(under) + centre(over)) * 0.5f;
    // Makes sure the point really lies on both options; otherwise the order would not be tested.
    ASSERT_TRUE(under->getWorldBoundingBox().containsPoint(both) && over->getWorldBoundingBox().containsPoint(both));
    tap(both);
    tapCentre(option("tool1/bg"));
    EXPECT_EQ(panel->clicks, std::vector<std::string>{"over"});
    EXPECT_EQ(effectsPlayed("click_btn.mp3"), 1);
}

TEST_F(ToolViewTest, HiddenClearShadowAndNoClickNodesAreNeverTouched) {
    RecordingToolView* panel = openPanel();
    wait(0.5);
    for (const char* path : {"tool1/hidden", "tool1/clear", "tool1/noclick", "tool1/yingzi", "tool2/inner"}) {
        press(centre(option(path)));
        // Asked while the finger is still down, to see whether the press took a node at all.
        EXPECT_FALSE(panel->getClickNode()) << path;
        release(centre(option(path)));
    }
    EXPECT_TRUE(panel->clicks.empty());
    EXPECT_TRUE(panel->dropsBegun.empty());
}

TEST_F(ToolViewTest, AnAcceptedDragGoesToTheDropHooksAndIsNoTap) {
    RecordingToolView* panel = openPanel();
    wait(0.5);
    panel->acceptDrags = true;
    Vec2 p = centre(option("tool1/over"));
    press(p);
    move(p + Vec2(-5, 0));
    // Nine points is well inside the tap limit, so only the accepted drag can prevent a click
    // here.
    move(p + Vec2(-9, 0));
    release(p + Vec2(-9, 0));
    EXPECT_EQ(panel->dropsBegun, std::vector<std::string>{"over"});
    EXPECT_EQ(panel->dropMoves, 2);
    EXPECT_EQ(panel->dropEnds, 1);
    EXPECT_TRUE(panel->clicks.empty()) << "a drag is no tap even when it ends near its start";
    EXPECT_EQ(effectsPlayed("click_btn.mp3"), 0);
}

TEST_F(ToolViewTest, ALockedOptionNeverStartsADragAndOffersItsUnlock) {
    RecordingToolView* panel = openPanel();
    wait(0.5);
    panel->acceptDrags = true;
    RewardVideoManager::getInstance()->setTestNodeLock("over", 2, true);
    Node* over = option("tool1/over");
    press(centre(over));
    // Small enough to remain a tap, so the release plays the click and offers the unlock, yet the
    // panel's own click hook stays silent.
    move(centre(over) + Vec2(10, 10));
    release(centre(over) + Vec2(10, 10));
    EXPECT_TRUE(panel->dropsBegun.empty());
    EXPECT_EQ(panel->dropMoves, 0);
    EXPECT_TRUE(panel->clicks.empty());
    EXPECT_EQ(effectsPlayed("click_btn.mp3"), 1);
    EXPECT_EQ(RewardVideoManager::getInstance()->getOpenLock(), over);

    // Locks go by name and tag: "under" carries tag 1.
    RewardVideoManager::getInstance()->setTestNodeLock("under", 5, true);
    // The two options overlap, so the tap goes 30 points left of the centre, where "over" does not
    // cover "under". Tag 5 is locked, not tag 1, and the drag begins.
    tap(centre(option("tool1/under")) - Vec2(30, 0));
    EXPECT_EQ(panel->dropsBegun, std::vector<std::string>{"under"});
}

TEST_F(ToolViewTest, AnUnknownDirectionOnlyShowsOrStopsThePanel) {
    RecordingToolView* panel = openPanel();
    wait(0.5);
    // Hidden first, so that the call can be seen to show the panel even though it starts no slide.
    panel->setVisible(false);
    panel->addComeAction(EXIT_TO_RIGHT, true);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
    // A slide-in direction means nothing to the slide-out: the panel stays where it is and keeps
    // taking touches.
    panel->addExitAction(COME_FROM_BOTTOM, true);
    EXPECT_EQ(panel->getPosition(), Vec2(0, 0));
    tapCentre(option("tool1/over"));
    EXPECT_EQ(panel->clicks.size(), 1u) << "touches were left alone";
}
