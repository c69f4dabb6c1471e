/*
 * Checks the scene tree: geometry and coordinate conversion, child order and lookup, opacity and
 * colour passed down from parents, and how nodes enter, leave and die. Bounding boxes are checked
 * from a table with one named test per row; the other tests build a small tree by hand. Nodes join
 * the running scene only where the check needs it, for running actions, stage state or drawing.
 * Weak references show whether a removed node is really gone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "engine/actions/Interval.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Compares the lower-left corner and the size with a small tolerance, because rotation leaves
// rounding errors in the floats.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.minX(), x, 0.01f);
    EXPECT_NEAR(r.minY(), y, 0.01f);
    EXPECT_NEAR(r.size.width, w, 0.01f);
    EXPECT_NEAR(r.size.height, h, 0.01f);
}

// One row of the table: the node's settings and the box they should give in the parent's
// coordinates.
struct BoxCase {
    const char* what;
    Vec2 position, anchor;
    Size size;
    float sx, sy, rotation;
    Rect expected;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// BoxCase. Without it a failing row is shown as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }

// GoogleTest allows no spaces in a test name, so only letters and digits are kept: "corner anchor"
// becomes "corneranchor". The names must still differ after that.
std::string caseName(const ::testing::TestParamInfo<BoxCase>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

}  // namespace

// The parameter interface is mixed in separately because EngineTest already supplies the test base
// class.
class NodeGeometry : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(NodeGeometry, BoundingBoxInParentSpace) {
    const BoxCase& c = GetParam();
    auto n = Node::create();
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScale(c.sx, c.sy);
    n->setRotation(c.rotation);
    expectRect(n->getBoundingBox(), c.expected.minX(), c.expected.minY(), c.expected.size.width,
               c.expected.size.height);
}

// The anchor is the point that stays at the position. Centred, a 100 x 50 box at (100, 100) starts
// at 100 - 50 = 50 and 100 - 25 = 75. Scaled by 2 and 3 it is 200 x 150 and starts at (0, 25).
// Mirrored, it runs from x = 100 back to 0, and the box still reports a positive width.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeGeometry,
    ::testing::Values(BoxCase{"corner anchor", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {10, 20, 100, 50}},
                      BoxCase{"centre anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {50, 75, 100, 50}},
                      BoxCase{
                          "scaled about the anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 3, 0, {0, 25, 200, 150}},
                      BoxCase{"mirrored", {100, 100}, {0, 0}, {100, 50}, -1, 1, 0, {0, 100, 100, 50}},
                      // Clockwise 90°: the wide box stands up, the anchor corner stays put.
                      BoxCase{"rotated clockwise", {0, 0}, {0, 0}, {100, 50}, 1, 1, 90, {0, -100, 50, 100}}),
    caseName);

TEST_F(EngineTest, WorldConversionsRoundTripThroughNestedTransforms) {
    auto outer = Node::create();
    outer->setPosition(200, 100);
    // A scaled and rotated parent over an unevenly scaled child: transforms combined in the wrong
    // order would not give matching points below.
    outer->setScale(2);
    outer->setRotation(30);
    auto inner = Node::create();
    inner->setPosition(15, -5);
    inner->setScale(0.5f, 1.5f);
    inner->setContentSize({40, 40});
    inner->setAnchorPoint({0.5f, 0.5f});
    outer->addChild(inner.get());
    scene()->addChild(outer.get());

    // The round trip alone would also pass if both directions were wrong in the same way, so the
    // anchor check below compares with a second route through the parent.
    Vec2 world = inner->convertToWorldSpace({7, 9});
    Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 7, 1e-3);
    EXPECT_NEAR(back.y, 9, 1e-3);
    // The anchor point of a child sits at its position in the parent.
    Vec2 anchorWorld = inner->convertToWorldSpaceAR({0, 0});
    Vec2 viaParent = outer->convertToWorldSpace({15, -5});
    EXPECT_NEAR(anchorWorld.x, viaParent.x, 1e-3);
    EXPECT_NEAR(anchorWorld.y, viaParent.y, 1e-3);
}

TEST_F(EngineTest, ChildrenOrderByZThenArrivalAndLookups) {
    auto parent = Node::create();
    const char* names[] = {"a", "b", "c", "d"};
    // By z the order is b (-1), c (0), then a and d, which share 1 and keep the order in which
    // they were added: "bcad".
    int zs[] = {1, -1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        auto c = Node::create();
        c->setTag(i);
        parent->addChild(c.get(), zs[i], names[i]);
    }
    std::string order;
    for (const auto& c : parent->getChildren()) order += c->getName();
    EXPECT_EQ(order, "bcad");
    // Changing z on a child already in place must sort the list again: b moves behind a and d,
    // giving "cadb".
    parent->getChildByName("b")->setLocalZOrder(5);
    order.clear();
    for (const auto& c : parent->getChildren()) order += c->getName();
    EXPECT_EQ(order, "cadb");
    EXPECT_EQ(parent->getChildByTag(3)->getName(), "d");
    EXPECT_EQ(parent->getChildByName("zz"), nullptr);
}

TEST_F(EngineTest, ChildByPathFollowsOneLevelPerName) {
    auto root = Node::create();
    auto station = Node::create();
    auto jaw = Node::create();
    station->addChild(jaw.get(), 0, "jia_zuo");
    root->addChild(station.get(), 0, "yuanshi");
    // A path starts at the root's own children and does not search deeper, so `jia_zuo` alone
    // finds nothing although the node exists one level down. An empty path or an empty last name
    // finds nothing either.
    struct Case {
        const char* path;
        Node* found;
    } cases[] = {
        {"yuanshi", station.get()}, {"yuanshi/jia_zuo", jaw.get()}, {"jia_zuo", nullptr},
        {"yuanshi/nowhere", nullptr}, {"nowhere/jia_zuo", nullptr}, {"yuanshi/", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(root->getChildByPath(c.path), c.found) << c.path;
}

TEST_F(EngineTest, AStarInAChildPathIsTheFirstVisibleChild) {
    auto root = Node::create();
    auto tray = Node::create();
    auto hidden = Node::create();
    auto shown = Node::create();
    auto film = Node::create();
    // The hidden child comes first in the tray, so a star that simply took the first child would
    // return the wrong one.
    hidden->setVisible(false);
    shown->addChild(film.get(), 0, "hui");
    tray->addChild(hidden.get(), 0, "1");
    tray->addChild(shown.get(), 0, "2");
    root->addChild(tray.get(), 0, "dizuo");
    EXPECT_EQ(root->getChildByPath("dizuo/*"), shown.get());
    // The star can stand in the middle of a path, and the names after it are looked up inside the
    // child it picked.
    EXPECT_EQ(root->getChildByPath("dizuo/*/hui"), film.get());
    shown->setVisible(false);
    EXPECT_EQ(root->getChildByPath("dizuo/*"), nullptr) << "no base shown";
}

TEST_F(EngineTest, OpacityAndColourCascadeDownTheTree) {
    auto parent = Node::create();
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    auto child = Node::create();
    child->setOpacity(128);
    parent->addChild(child.get());
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    // With the cascade off the child shows its own 128 again, although the parent is still at 0.
    // The parent's value must not have been written into the child's own opacity.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(EngineTest, RemovingANodeEndsItsActionsAndLetsItGo) {
    auto parent = Node::create();
    scene()->addChild(parent.get());
    // The inner block drops the test's own reference, so the child then lives only through the
    // tree and whatever its running action holds.
    WeakRef<Node> watch;
    {
        auto child = Node::create();
        watch = child.get();
        parent->addChild(child.get());
        child->runAction(MoveBy::create(1, {100, 0}));
    }
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->getNumberOfRunningActions(), 1u);
    // Called through the weak reference, so the test itself does not keep the node alive during
    // the removal.
    watch->removeFromParent();
    EXPECT_FALSE(watch) << "a removed node with a running action must die with it";
}

TEST_F(EngineTest, EnterAndExitFollowTheStage) {
    auto group = Node::create();
    auto child = Node::create();
    // Added while the group is off the stage, so the child must not count as running until the
    // group enters.
    group->addChild(child.get());
    EXPECT_FALSE(child->isRunning());
    scene()->addChild(group.get());
    EXPECT_TRUE(child->isRunning());
    // Passing false skips the cleanup, but the whole group still has to leave the stage, children
    // included.
    group->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
}

TEST_F(EngineTest, MissingPictureGivesAnEmptySpriteAndOneLogLine) {
    // The same absent picture is asked for twice, so that a second log line would show up in the
    // count below.
    auto a = Sprite::create("no/such/picture.png");
    auto b = Sprite::create("no/such/picture.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getContentSize(), Size(0, 0));
    EXPECT_EQ(a->getTexture(), nullptr);
    int lines = 0;
    // Each comparison adds 1 or 0, so this counts the log lines that name the picture and ignores
    // the others.
    for (const auto& l : logLines_) lines += l.find("no/such/picture.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
    scene()->addChild(a.get());
    Director::getInstance()->captureScreen();  // drawing an empty sprite is harmless
}
