/*
 * Plays timelines on live trees and checks node properties after an exact number of engine frames.
 * The play helper builds the tree and its timeline from the same JSON, puts the tree on the stage
 * and starts the action; the tests then step time with frames() and read the nodes back. Expected
 * values assume that one step equals one timeline frame, also where a scene gives no fps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/ActionManager.h"
#include "engine/scene/Sprite.h"
#include "engine/studio/TimelineAction.h"
#include "tests/engine/studio/StudioFixture.h"

using namespace eng;

namespace {

// play returns a value, so it cannot use ASSERT; it records the failure and returns null, and its
// callers assert on the result before using it.
class StudioTimeline : public StudioTest {
protected:
    // Loads the file's tree onto the stage and starts its timeline on it.
    RefPtr<Node> play(const std::string& json, bool loop) {
        RefPtr<Node> root = SceneReader::loadNodeFromString(json, "anim.csb");
        RefPtr<Action> timeline = SceneReader::loadTimelineFromString(json, "anim.csb", loop);
        EXPECT_TRUE(root && timeline);
        if (!root || !timeline) return nullptr;
        scene()->addChild(root);
        root->runAction(timeline);
        return root;
    }
    // Counts actions across the whole Director, not just those on one node.
    static size_t running() { return Director::getInstance()->getActionManager()->getNumberOfRunningActions(); }
};

// A root whose x goes 0 → 60 over a 60-frame timeline: x reads the frame.
const std::string kSlide =
    sceneJson(R"({"type": "node", "frames": {"position": [{"f": 0, "v": [0, 5]}, {"f": 60, "v": [60, 5]}]}})",
              R"({"length": 60, "fps": 60})");

}  // namespace

TEST_F(StudioTimeline, PlayedOnceItEndsOnTheLastFrameAfterExactlyItsLength) {
    RefPtr<Node> root = play(kSlide, false);
    ASSERT_TRUE(root);
    // Frame 0 is applied when the action starts, before any frame passes (the file says [0, 0]).
    EXPECT_EQ(root->getPosition(), Vec2(0, 5));

    frames(30);
    EXPECT_FLOAT_EQ(root->getPositionX(), 30);
    frames(29);
    EXPECT_FLOAT_EQ(root->getPositionX(), 59);
    // One frame before the end the action still counts as running; the next step both reaches x 60
    // and removes it.
    EXPECT_EQ(running(), 1u);
    frames(1);
    EXPECT_FLOAT_EQ(root->getPositionX(), 60);
    EXPECT_EQ(running(), 0u);
    frames(30);
    EXPECT_FLOAT_EQ(root->getPositionX(), 60);
}

TEST_F(StudioTimeline, LoopingJumpsBackToFrameZeroAndKeepsItsPeriod) {
    RefPtr<Node> root = play(kSlide, true);
    ASSERT_TRUE(root);
    // Frame 60 already shows frame 0, so x 60 never appears in a loop. 6015 is 100 periods of 60
    // plus 15: any time lost or gained at a wrap would add up and show there.
    const std::pair<unsigned, float> expected[] = {{59, 59}, {60, 0}, {61, 1}, {90, 30}, {600, 0}, {6015, 15}};
    unsigned now = 0;
    for (auto [frame, x] : expected) {
        frames(frame - now);
        now = frame;
        EXPECT_NEAR(root->getPositionX(), x, 1e-3) << "frame " << frame;
    }
    EXPECT_EQ(running(), 1u);
}

TEST_F(StudioTimeline, VisibilityAndPictureSwitchExactlyAtTheirFrames) {
    addPicture("a.png", 4, 4);
    addPicture("b.png", 8, 2);
    RefPtr<Node> root = play(sceneJson(R"({"type": "node", "children": [{"type": "sprite", "name": "eye",
        "picture": "a.png", "frames": {
          "visible": [{"f": 0, "v": true}, {"f": 40, "v": false}, {"f": 45, "v": true}],
          "picture": [{"f": 0, "v": "a.png"}, {"f": 50, "v": "b.png"}]}}]})",
                                       R"({"length": 60})"),
                             false);
    ASSERT_TRUE(root);
    auto* eye = dynamic_cast<Sprite*>(root->getChildByName("eye"));
    ASSERT_TRUE(eye);
    // Steps one frame at a time to catch a switch that comes early or late: the eye is hidden from
    // 40 to 44 and has the new picture from 50 on.
    for (unsigned f = 1; f <= 60; ++f) {
        frames(1);
        EXPECT_EQ(eye->isVisible(), f < 40 || f >= 45) << "frame " << f;
        EXPECT_EQ(eye->getFile(), f < 50 ? "a.png" : "b.png") << "frame " << f;
    }
    EXPECT_EQ(eye->getContentSize(), Size(8, 2));
}

// The ease named on a keyframe shapes the way to the next one. At frame 10 of 40 the share is
// 0.25, so quadIn gives 0.25 squared, or 6.25 of 100, and quadOut gives 1 - 0.75 squared, or
// 43.75. The back easings overshoot the range, and step holds 0 until frame 40.
TEST_F(StudioTimeline, EasingsBendTheWayToTheNextKeyframe) {
    struct Case {
        const char* ease;
        unsigned frame;
        float value;
    };
    // 0 → 100 between frames 0 and 40.
    // clang-format off
    const Case cases[] = {
        {"linear", 10, 25},   {"quadIn", 10, 6.25f},   {"quadOut", 10, 43.75f}, {"quadInOut", 30, 87.5f},
        {"sineInOut", 20, 50}, {"sineIn", 40, 100},     {"step", 39, 0},         {"step", 40, 100},
        {"backIn", 10, -6.41f}, {"backOut", 30, 106.41f},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ease) + " at frame " + std::to_string(c.frame));
        std::string track = std::string(R"({"type": "node", "frames": {"rotation": [{"f": 0, "v": 0, "ease": ")") +
                            c.ease + R"("}, {"f": 40, "v": 100}]}})";
        RefPtr<Node> root = play(sceneJson(track, R"({"length": 40})"), false);
        ASSERT_TRUE(root);
        frames(c.frame);
        EXPECT_NEAR(root->getRotation(), c.value, 0.01f);
        root->removeFromParent();
    }
}

// The track beats the node's own opacity of 255 from the start. Frame 15 is halfway from 0 to 200,
// so 100; frame 25 lies past the last keyframe and holds 200.
TEST_F(StudioTimeline, BeforeItsFirstKeyframeATrackHoldsTheFirstValue) {
    RefPtr<Node> root = play(sceneJson(R"({"type": "node", "opacity": 255,
        "frames": {"opacity": [{"f": 10, "v": 0}, {"f": 20, "v": 200}]}})",
                                       R"({"length": 30})"),
                             true);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getOpacity(), 0);
    frames(15);
    EXPECT_EQ(root->getOpacity(), 100);
    frames(10);
    EXPECT_EQ(root->getOpacity(), 200);
    frames(5);  // wrapped to frame 0
    EXPECT_EQ(root->getOpacity(), 0);
}

// Tracks are tied to places in the file's tree, before sorting by z. The first dup listed has z 3
// and ends up last, yet keeps its 30; the middle one has no track and stays at 0.
TEST_F(StudioTimeline, TracksFollowTreePositionsSoDuplicateNamesAndZOrderAreFine) {
    RefPtr<Node> root = play(sceneJson(R"({"type": "node", "children": [
        {"type": "node", "name": "dup", "z": 3, "frames": {"rotation": [{"f": 0, "v": 30}]}},
        {"type": "node", "name": "dup", "z": -1, "frames": {"rotation": [{"f": 0, "v": 10}]}},
        {"type": "node", "name": "dup", "children": [
            {"type": "node", "name": "dup", "frames": {"rotation": [{"f": 0, "v": 20}]}}]}]})",
                                       R"({"length": 10})"),
                             false);
    ASSERT_TRUE(root);
    const auto& kids = root->getChildren();  // z order: -1, 0, 3
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0]->getRotation(), 10);
    EXPECT_EQ(kids[1]->getRotation(), 0);
    EXPECT_EQ(kids[1]->getChildren()[0]->getRotation(), 20);
    EXPECT_EQ(kids[2]->getRotation(), 30);
}

TEST_F(StudioTimeline, AClonePlaysOnAnotherCopyOfTheTree) {
    RefPtr<Node> first = play(kSlide, false);
    ASSERT_TRUE(first);
    frames(20);
    RefPtr<Node> second = SceneReader::loadNodeFromString(kSlide, "anim.csb");
    scene()->addChild(second);
    // The original is never run itself; only its clone plays, with its own clock. After ten more
    // frames the first tree is at 30 and the second at 10.
    RefPtr<Action> original = SceneReader::loadTimelineFromString(kSlide, "anim.csb", true);
    second->runAction(original->clone());
    frames(10);
    EXPECT_FLOAT_EQ(first->getPositionX(), 30);
    EXPECT_FLOAT_EQ(second->getPositionX(), 10);
}

TEST_F(StudioTimeline, ATreeOfAnotherShapeIsLoggedAndLeftAlone) {
    std::string json = sceneJson(R"({"type": "node", "children": [{"type": "node", "name": "arm",
        "frames": {"rotation": [{"f": 0, "v": 0}, {"f": 10, "v": 90}]}}]})",
                                 R"({"length": 10})");
    auto other = Node::create();
    auto stranger = Node::create();
    stranger->setName("leg");
    // The stranger sits where the file has arm, but its name differs, so the place alone is not
    // enough for a match. The unnamed root appears in the log as #0.
    other->addChild(stranger);
    scene()->addChild(other);
    other->runAction(SceneReader::loadTimelineFromString(json, "arm.csb", true));
    frames(25);
    EXPECT_EQ(stranger->getRotation(), 0);
    ASSERT_EQ(logLines_.size(), 1u);  // once, not once per loop
    EXPECT_EQ(logLines_[0], "timeline arm.csb: no node #0/arm under the animated root; its tracks are skipped");
}
