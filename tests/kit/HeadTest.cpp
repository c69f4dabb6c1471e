/*
 * Checks the tapping hands, gliding hands and rings that HeadManager puts on the effect layer,
 * finding them by the names click_head, move_head and tishiquan_head. The nodes they point at sit
 * in a group shifted from the origin, so a position left in local coordinates would fail. Time
 * advances by frames, 60 to the second, which lets the tests check the very frame on which a
 * picture or position changes.
 */
#include <gtest/gtest.h>

#include "app/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/EffectStage.h"
#include "kit/HeadManager.h"

using namespace eng;

namespace {

class Head : public EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        group = Node::create();
        // The shift adds (10, 20) to whatever addNode is given: a node at (100, 100) is expected
        // at (110, 120) in the world.
        group->setPosition(10, 20);
        MainLayer::getInstance()->addChild(group.get());
    }
    // The group holds a reference too, so a node stays alive when the caller drops the returned
    // pointer at once. The tag matters for rings, which are removed by it.
    RefPtr<Node> addNode(Vec2 at, int tag) {
        auto n = Node::create();
        n->setPosition(at);
        n->setTag(tag);
        group->addChild(n.get());
        return n;
    }
    HeadManager* heads() { return HeadManager::getInstance(); }
    RefPtr<Node> group;
};

TEST_F(Head, TheTappingHandGoesToTheAskedPointOfTheNodesBox) {
    auto node = addNode({200, 100}, 1);
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScale(2.0f, 1.0f);
    // Scaling makes the box 200 × 50 around (210, 120): it runs from x 110 to 310 and its bottom
    // is at y 95.
    struct Case {
        int position;
        Vec2 world;
    } cases[] = {
        {HEAD_CENTER, {210, 120}},
        {HEAD_BOTTOM_LEFT, {110, 95}},
        {HEAD_RIGHT_CENTER, {310, 120}},
        {1, {210, 120}},  // the node's own position
    };
    // Nothing is removed between passes, so a count of one shows that adding a hand replaces the
    // one before.
    for (const Case& c : cases) {
        heads()->addClickHead(node.get(), c.position);
        auto hands = onEffectLayer("click_head");
        ASSERT_EQ(hands.size(), 1u) << "one tapping hand at a time";
        EXPECT_EQ(hands[0]->getPosition(), c.world) << "position " << c.position;
        EXPECT_EQ(hands[0]->getLocalZOrder(), 101);
        EXPECT_EQ(hands[0]->getAnchorPoint(), Vec2(0.25f, 105.0f / 137.0f));
    }
    // With a centred anchor, position 1 and HEAD_CENTER coincide. Moving the anchor to the corner
    // parts them: the box centre becomes (310, 145), while the node's own position stays (210,
    // 120).
    node->setAnchorPoint({0, 0});
    heads()->addClickHead(node.get(), 1);
    EXPECT_EQ(onEffectLayer("click_head")[0]->getPosition(), Vec2(210, 120));
}

TEST_F(Head, TheTappingHandTapsEveryThreeTenthsOfASecond) {
    heads()->addClickHead(addNode({100, 100}, 1).get(), HEAD_CENTER);
    auto* hand = dynamic_cast<Sprite*>(onEffectLayer("click_head")[0]);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->getFile(), "head_click1.png");
    // At 60 frames a second 0.3 s is 18 frames, so the first picture must last through frame 17
    // and change on the next. The same sprite swaps its file, which keeps the pointer good.
    frames(17);
    EXPECT_EQ(hand->getFile(), "head_click1.png");
    frames(1);
    EXPECT_EQ(hand->getFile(), "head_click2.png");
    frames(18);
    EXPECT_EQ(hand->getFile(), "head_click1.png");
}

TEST_F(Head, AddingATappingHandClearsEveryGlidingHandAndRing) {
    auto a = addNode({100, 100}, 1), b = addNode({300, 100}, 2);
    heads()->addMoveHead(a.get(), b.get());
    // The hand's ends may be two nodes or two plain points; both kinds must go.
    heads()->addMoveHead(Vec2(0, 0), Vec2(50, 50));
    heads()->addParticleGuideHead(a.get(), 1);
    heads()->addParticleGuideHead(b.get(), 0.5f);
    heads()->addClickHead(a.get(), HEAD_CENTER);
    EXPECT_TRUE(onEffectLayer("move_head").empty());
    EXPECT_TRUE(onEffectLayer("tishiquan_head").empty());
    EXPECT_EQ(onEffectLayer("click_head").size(), 1u);
    heads()->removeClickHead();
    EXPECT_TRUE(onEffectLayer("click_head").empty());
}

TEST_F(Head, TheGlidingHandSnapsBackAfterEachThreeSecondGlide) {
    auto a = addNode({100, 100}, 1), b = addNode({400, 300}, 2);
    heads()->addMoveHead(a.get(), b.get());
    Node* hand = onEffectLayer("move_head").at(0);
    EXPECT_EQ(hand->getPosition(), Vec2(110, 120));
    EXPECT_EQ(hand->getAnchorPoint(), Vec2(0, 1));
    // After 90 of 180 frames, x above 380 means more than 270 of the 300 units from 110 to 410 are
    // covered.
    wait(1.5);
    EXPECT_GT(hand->getPositionX(), 380) << "eases out: most of the way in the first half";
    // Frame 179, the last before the end, must be within half a unit of the target; frame 180 is
    // already back at the start.
    frames(89);
    EXPECT_NEAR(hand->getPositionX(), 410, 0.5f);
    frames(1);
    EXPECT_NEAR(hand->getPositionX(), 110, 1.0f) << "back at the start with no pause";
}

TEST_F(Head, GlidingHandsHideAndShowWithoutGoing) {
    heads()->addMoveHead(Vec2(0, 0), Vec2(50, 50));
    heads()->addMoveHead(Vec2(10, 0), Vec2(60, 50));
    heads()->setMoveHeadVisible(false);
    auto hands = onEffectLayer("move_head");
    ASSERT_EQ(hands.size(), 2u);
    for (Node* h : hands) EXPECT_FALSE(h->isVisible());
    heads()->setMoveHeadVisible(true);
    // These are the pointers collected before hiding, so the same hands reappear rather than new
    // ones.
    for (Node* h : hands) EXPECT_TRUE(h->isVisible());
    heads()->removeMoveHead();
    EXPECT_TRUE(onEffectLayer("move_head").empty());
}

TEST_F(Head, ARingSitsOverItsNodeAndCarriesItsTag) {
    // Twice the stage's 1024 × 680 window, so the asked scale of 0.5 comes out as 1.0. The size
    // must be set before the ring is added.
    Director::getInstance()->setWinSize(Size(2048, 1360));
    auto slot = addNode({100, 200}, 7);
    heads()->addParticleGuideHead(slot.get(), 0.5f);
    auto rings = onEffectLayer("tishiquan_head");
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_TRUE(dynamic_cast<ParticleSystem*>(rings[0]));
    EXPECT_EQ(rings[0]->getTag(), 7);
    EXPECT_EQ(rings[0]->getPosition(), Vec2(110, 220));
    EXPECT_FLOAT_EQ(rings[0]->getScale(), 1.0f);
    EXPECT_EQ(rings[0]->getLocalZOrder(), 101);
    // The node is now at (510, 520) in the world, far enough for a following ring to show.
    slot->setPosition(500, 500);
    frames(10);
    EXPECT_EQ(rings[0]->getPosition(), Vec2(110, 220)) << "rings do not follow their node";
}

TEST_F(Head, RemovingTheRingOfANodeTakesTheFirstWithItsTagOnly) {
    // The twin shares tag 1 with the first node, which makes their rings indistinguishable by tag.
    auto a = addNode({100, 100}, 1), b = addNode({200, 100}, 2), twin = addNode({300, 100}, 1);
    heads()->addParticleGuideHead(a.get(), 1);
    heads()->addParticleGuideHead(b.get(), 1);
    heads()->addParticleGuideHead(twin.get(), 1);
    auto stranger = addNode({0, 0}, 9);
    heads()->removeGuideHead(stranger.get());
    EXPECT_EQ(onEffectLayer("tishiquan_head").size(), 3u) << "a node without a ring removes nothing";

    // Asking for the twin's ring removes the one over the first node, added earlier; the twin's
    // own at (310, 120) remains.
    heads()->removeGuideHead(twin.get());
    auto rings = onEffectLayer("tishiquan_head");
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0]->getTag(), 2);
    EXPECT_EQ(rings[1]->getPosition(), Vec2(310, 120)) << "same tag: the first ring goes, whoever it marks";

    // Without a node, the call clears the rings whatever their tags.
    heads()->removeGuideHead();
    EXPECT_TRUE(onEffectLayer("tishiquan_head").empty());
}

}  // namespace
