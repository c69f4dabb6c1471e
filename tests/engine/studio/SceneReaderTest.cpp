/*
 * Loads scenes through SceneReader and checks the node trees, timelines and log lines that come
 * out. Scenes come either from complete.csb, found through the search path, or from JSON strings
 * built here and passed with a file name that turns up in the log. SetUp puts pictures of known
 * sizes into the texture cache first, so sprites can be measured without image files on disk.
 * Broken input is driven by a table: one loop loads each row and compares the single line it
 * leaves in logLines_.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/engine/studio/StudioFixture.h"

using namespace eng;

namespace {

// The base SetUp has to come first: it prepares the engine and empties the scene cache, and the
// pictures then join the texture cache under the relative paths the scenes use.
class StudioReader : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        addPicture("ygt_dianmian/bg.png", 64, 40);
        addPicture("nv/body.png", 30, 80);
        addPicture("nv/yanpi.png", 12, 6);
        addPicture("common/paopao.png", 320, 180);
        addPicture("common/start.png", 90, 50);
        addPicture("common/bar.png", 200, 16);
    }
};

// Reports a missing child without ending the test, because gtest's ASSERT macros need a void
// function. A null parent counts as a missing child, so calls can be nested: without duihua,
// child(child(root, "duihua"), "text") records two failures and returns null.
Node* child(Node* parent, const char* name) {
    Node* n = parent ? parent->getChildByName(name) : nullptr;
    EXPECT_NE(n, nullptr) << "no child " << name;
    return n;
}

}  // namespace

// The expected numbers mirror complete.csb, so a change to that file needs one here too.
// dynamic_cast gives null both for a missing child and for one of the wrong class, and the
// ASSERT_TRUE after it catches either.
TEST_F(StudioReader, CompleteExampleBuildsItsTree) {
    RefPtr<Node> root = SceneReader::loadNode("complete.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(1024, 680));
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    ASSERT_EQ(root->getChildrenCount(), 6u);

    auto* bg = dynamic_cast<Sprite*>(child(root, "bg"));
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->getFile(), "ygt_dianmian/bg.png");
    EXPECT_EQ(bg->getContentSize(), Size(64, 40));
    EXPECT_EQ(bg->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(bg->getPosition(), Vec2(512, 340));

    Node* nv = child(root, "nv");
    ASSERT_TRUE(nv);
    // The type name must match exactly, since a cast to Node would also accept a sprite or another
    // subclass.
    EXPECT_STREQ(nv->typeName(), "Node");
    EXPECT_EQ(nv->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(child(nv, "body")->getAnchorPoint(), Vec2(0.5f, 0));
    Node* yanpi = child(nv, "yanpi");
    EXPECT_FALSE(yanpi->isVisible());
    EXPECT_EQ(yanpi->getPosition(), Vec2(0, 310));

    Node* start = root->getChildByTag(1);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->getName(), "start");

    auto* text = dynamic_cast<Label*>(child(child(root, "duihua"), "text"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getString(), "Welcome!");
    EXPECT_EQ(text->getFontSize(), 30);
    EXPECT_EQ(text->getTextColor(), Color4B(90, 60, 80, 255));
    // A height of 0 bounds the text area in width only: lines wrap at 300 and the height follows
    // the text.
    EXPECT_EQ(text->getDimensions(), Size(300, 0));
    EXPECT_EQ(text->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_STREQ(child(root, "sparkle")->typeName(), "ParticleSystem");

    auto* bar = dynamic_cast<ProgressBar*>(child(root, "jindu"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getPercentage(), 30);
    EXPECT_EQ(bar->getContentSize(), Size(200, 16));
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0.5f, 0.5f));

    RefPtr<Action> timeline = SceneReader::loadTimeline("complete.csb", false);
    ASSERT_TRUE(timeline);
    EXPECT_DOUBLE_EQ(timeline->getDuration(), 3.0);
}

// What is cached is the parsed file, not the nodes. The fixture purges the cache beforehand, so
// two tree loads and one timeline load of the same name must leave a count of 1, not 3.
TEST_F(StudioReader, AFileIsParsedOnceAndEveryLoadIsAFreshTree) {
    RefPtr<Node> a = SceneReader::loadNode("complete.csb");
    RefPtr<Node> b = SceneReader::loadNode("complete.csb");
    RefPtr<Action> t = SceneReader::loadTimeline("complete.csb", true);
    ASSERT_TRUE(a && b && t);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(SceneReader::cachedFileCount(), 1u);
    // Moving bg in one tree must not move it in the other, nor in the cached data behind both.
    a->getChildByName("bg")->setPosition(0, 0);
    EXPECT_EQ(b->getChildByName("bg")->getPosition(), Vec2(512, 340));
}

TEST_F(StudioReader, CommonAndTypeKeysReachTheNode) {
    // The picture is 10 by 8 but the sprite's size key says 20 by 16, so the size check below
    // shows that the key wins over the picture.
    addPicture("p.png", 10, 8);
    RefPtr<Node> root = SceneReader::loadNodeFromString(sceneJson(R"({"type": "node", "children": [
        {"type": "sprite", "name": "s", "picture": "p.png", "tag": 7, "position": [3, 4], "anchor": [0, 1],
         "size": [20, 16], "scale": 2, "rotation": 45, "opacity": 128, "color": [10, 20, 30], "z": 5,
         "flip": [true, false], "blend": "additive"},
        {"type": "node", "name": "n", "scale": [0.5, 3], "z": -2, "visible": false},
        {"type": "progress", "name": "p", "picture": "p.png", "percent": 55.5, "direction": "top_to_bottom"},
        {"type": "label", "name": "l", "z": 9, "text": "Hi", "align": "right", "valign": "top"}]})"),
                                                        "keys.csb");
    ASSERT_TRUE(root);
    // Drawing order: z -2, then 0, then 5, then 9.
    const auto& kids = root->getChildren();
    // The file lists s, n, p, l with z 5, -2, none and 9. The children must already be sorted when
    // they are read, with p counting as 0, and the indices used below rely on that order.
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(kids[0]->getName(), "n");
    EXPECT_EQ(kids[1]->getName(), "p");
    EXPECT_EQ(kids[2]->getName(), "s");

    auto* s = dynamic_cast<Sprite*>(kids[2].get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getTag(), 7);
    EXPECT_EQ(s->getPosition(), Vec2(3, 4));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(s->getContentSize(), Size(20, 16));
    // A single number scales both axes, so 2 becomes (2, 2); node n lists two numbers and gets 0.5
    // and 3.
    EXPECT_EQ(s->getScaleX(), 2);
    EXPECT_EQ(s->getScaleY(), 2);
    EXPECT_EQ(s->getRotation(), 45);
    EXPECT_EQ(s->getOpacity(), 128);
    EXPECT_EQ(s->getColor(), (Color3B{10, 20, 30}));
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_FALSE(s->isFlippedY());
    EXPECT_EQ(s->getBlendMode(), BlendMode::Additive);

    EXPECT_EQ(kids[0]->getScaleX(), 0.5f);
    EXPECT_EQ(kids[0]->getScaleY(), 3);
    EXPECT_FALSE(kids[0]->isVisible());

    auto* p = dynamic_cast<ProgressBar*>(kids[1].get());
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->getPercentage(), 55.5f);
    EXPECT_EQ(p->getDirection(), ProgressDirection::TopToBottom);

    auto* l = dynamic_cast<Label*>(kids[3].get());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->getHorizontalAlignment(), TextHAlign::Right);
    EXPECT_EQ(l->getVerticalAlignment(), TextVAlign::Top);
    EXPECT_TRUE(logLines_.empty());
}

// A picture that cannot be found is a soft error: the node is still built, without a size, and one
// line is logged. A bad key, by contrast, costs the whole tree, as the table of broken files
// shows.
TEST_F(StudioReader, AMissingPictureGivesAnEmptySpriteNotABrokenFile) {
    RefPtr<Node> root =
        SceneReader::loadNodeFromString(sceneJson(R"({"type": "sprite", "picture": "nv/gone.png"})"), "pic.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getContentSize(), Size(0, 0));
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_EQ(logLines_[0], "missing picture: nv/gone.png");
}

// Both loaders give null for an unknown name. The first log line alone is compared, so the second
// call may log again or stay quiet.
TEST_F(StudioReader, AMissingFileIsLoggedAndGivesNothing) {
    EXPECT_FALSE(SceneReader::loadNode("ygt_csb/none.csb"));
    EXPECT_FALSE(SceneReader::loadTimeline("ygt_csb/none.csb", true));
    ASSERT_FALSE(logLines_.empty());
    EXPECT_EQ(logLines_[0], "scene ygt_csb/none.csb: file not found");
}

// --- broken files: each gives no node and one log line saying where and what ---

namespace {

// One faulty file and the line it must log. json is a std::string because many rows are put
// together by the helpers below. A null logLine means the exact wording is left open and just a
// phrase of it is looked for.
struct BrokenCase {
    const char* label;
    std::string json;
    const char* logLine;
};

// Wraps a root in the smallest file the reader accepts. The text is pasted in unchecked, so a
// faulty root reaches the reader as written.
std::string nodeFile(const std::string& root) { return R"({"format": "trinketta-scene/1", "root": )" + root + "}"; }

// Puts the given nodes two levels down, so that the messages prove the path as well as the fault.
// A bad node named a is reported as root/tool/a; one without a usable name is shown by its index
// from 0, so the third sibling becomes root/tool/#2.
std::string underTool(const std::string& children) {
    return nodeFile(R"({"type": "node", "name": "root", "children": [{"type": "node", "name": "tool", "children": [)" +
                    children + "]}]}");
}

// Nests the given number of nodes around one leaf: with 2, the text opens two children lists,
// holds the leaf and closes both, which makes three nodes in depth. At 100000 levels, a reader
// that recursed without a limit could run out of stack.
std::string deepNesting(int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += R"({"type": "node", "children": [)";
    s += R"({"type": "node"})";
    for (int i = 0; i < levels; ++i) s += "]}";
    return nodeFile(s);
}

// clang-format off
const BrokenCase kBroken[] = {
    {"not JSON", "{\"format\": ", "scene bad.csb: not JSON (Invalid value. at byte 11)"},
    {"top level not an object", "[1, 2]", "scene bad.csb: not a scene (the top level must be an object)"},
    {"wrong format tag", R"({"format": "other-scene/3", "root": {"type": "node"}})",
     "scene bad.csb: \"format\" must be \"trinketta-scene/1\""},
    {"no root", R"({"format": "trinketta-scene/1"})", "scene bad.csb: no \"root\" node"},
    {"design not positive", R"({"format": "trinketta-scene/1", "design": [0, 680], "root": {"type": "node"}})",
     "scene bad.csb: \"design\" must be positive"},
    {"timeline without length", R"({"format": "trinketta-scene/1", "root": {"type": "node"}, "timeline": {}})",
     "scene bad.csb: \"timeline\" has no \"length\""},
    {"timeline length zero",
     R"({"format": "trinketta-scene/1", "root": {"type": "node"}, "timeline": {"length": 0}})",
     "scene bad.csb: \"timeline\".\"length\" must be at least 1"},
    {"no type", nodeFile(R"({"name": "root"})"), "scene bad.csb: root: has no \"type\""},
    {"unknown type", underTool(R"({"type": "button", "name": "b"})"), "scene bad.csb: root/tool/b: unknown type \"button\""},
    {"unnamed node is shown by index", underTool(R"({"type": "node"}, {"type": "node"}, {"type": "node", "opacity": 300})"),
     "scene bad.csb: root/tool/#2: \"opacity\" must be 0..255"},
    {"opacity negative", underTool(R"({"type": "node", "name": "a", "opacity": -1})"),
     "scene bad.csb: root/tool/a: \"opacity\" must be 0..255"},
    {"position one number", underTool(R"({"type": "node", "name": "a", "position": [1]})"),
     "scene bad.csb: root/tool/a: \"position\" must be two numbers"},
    {"position of strings", underTool(R"({"type": "node", "name": "a", "position": ["1", "2"]})"),
     "scene bad.csb: root/tool/a: \"position\" must be two numbers"},
    {"scale of text", underTool(R"({"type": "node", "name": "a", "scale": "big"})"),
     "scene bad.csb: root/tool/a: \"scale\" must be a number or two numbers"},
    {"negative size", underTool(R"({"type": "node", "name": "a", "size": [-1, 2]})"),
     "scene bad.csb: root/tool/a: \"size\" must not be negative"},
    {"colour of two", underTool(R"({"type": "node", "name": "a", "color": [1, 2]})"),
     "scene bad.csb: root/tool/a: \"color\" must be three numbers 0..255"},
    {"tag not whole", underTool(R"({"type": "node", "name": "a", "tag": 1.5})"),
     "scene bad.csb: root/tool/a: \"tag\" must be an integer"},
    {"visible as number", underTool(R"({"type": "node", "name": "a", "visible": 1})"),
     "scene bad.csb: root/tool/a: \"visible\" must be true or false"},
    {"name not text", underTool(R"({"type": "node", "name": 5})"), "scene bad.csb: root/tool/#0: \"name\" must be a string"},
    {"unknown blend", underTool(R"({"type": "sprite", "name": "a", "blend": "multiply"})"),
     "scene bad.csb: root/tool/a: \"blend\" must be \"normal\" or \"additive\""},
    {"unknown align", underTool(R"({"type": "node", "name": "a", "align": "middle"})"),
     "scene bad.csb: root/tool/a: \"align\" must be \"left\", \"center\" or \"right\""},
    {"percent over 100", underTool(R"({"type": "progress", "name": "a", "percent": 120})"),
     "scene bad.csb: root/tool/a: \"percent\" must be 0..100"},
    {"unknown direction", underTool(R"({"type": "progress", "name": "a", "direction": "up"})"),
     "scene bad.csb: root/tool/a: \"direction\" must be \"left_to_right\", \"right_to_left\", \"bottom_to_top\" or "
     "\"top_to_bottom\""},
    {"children not an array", underTool(R"({"type": "node", "name": "a", "children": {}})"),
     "scene bad.csb: root/tool/a: \"children\" must be an array"},
    {"child not an object", underTool(R"(42)"), "scene bad.csb: root/tool/#0: must be an object"},
    {"frames not an object", underTool(R"({"type": "node", "name": "a", "frames": []})"),
     "scene bad.csb: root/tool/a: \"frames\" must be an object"},
    {"unknown track", underTool(R"({"type": "node", "name": "a", "frames": {"colour": [{"f": 0, "v": 1}]}})"),
     "scene bad.csb: root/tool/a: \"frames\": unknown track \"colour\""},
    {"empty track", underTool(R"({"type": "node", "name": "a", "frames": {"rotation": []}})"),
     "scene bad.csb: root/tool/a: \"frames\".\"rotation\" must be a non-empty list of keyframes"},
    {"keyframe without f", underTool(R"({"type": "node", "name": "a", "frames": {"rotation": [{"f": 0, "v": 1}, {"v": 2}]}})"),
     "scene bad.csb: root/tool/a: \"frames\".\"rotation\"[1] has no \"f\""},
    {"keyframe without v", underTool(R"({"type": "node", "name": "a", "frames": {"rotation": [{"f": 0}]}})"),
     "scene bad.csb: root/tool/a: \"frames\".\"rotation\"[0] has no \"v\""},
    {"negative frame", underTool(R"({"type": "node", "name": "a", "frames": {"rotation": [{"f": -3, "v": 0}]}})"),
     "scene bad.csb: root/tool/a: \"frames\".\"rotation\"[0].\"f\" must not be negative"},
    {"frames not sorted",
     underTool(R"({"type": "node", "name": "a", "frames": {"opacity": [{"f": 40, "v": 0}, {"f": 30, "v": 9}]}})"),
     "scene bad.csb: root/tool/a: \"frames\".\"opacity\": frames must increase (30 after 40)"},
    {"keyframe value out of range",
     underTool(R"({"type": "node", "name": "a", "frames": {"opacity": [{"f": 0, "v": 256}]}})"),
     "scene bad.csb: root/tool/a: \"frames\".\"opacity\"[0].\"v\" must be 0..255"},
    {"unknown easing",
     underTool(R"({"type": "node", "name": "a", "frames": {"rotation": [{"f": 0, "v": 0, "ease": "bounce"}]}})"),
     "scene bad.csb: root/tool/a: \"frames\".\"rotation\"[0]: unknown easing \"bounce\""},
    {"picture track on a plain node",
     underTool(R"({"type": "node", "name": "a", "frames": {"picture": [{"f": 0, "v": "x.png"}]}})"),
     "scene bad.csb: root/tool/a: \"frames\".\"picture\" needs a node of type \"sprite\""},
    {"nesting far too deep", deepNesting(100000), nullptr},
};
// clang-format on

}  // namespace

// Some rows pin rules that are easy to miss. A faulty timeline makes the node load fail too,
// although just the tree is asked for. A key is checked even on a type that has no use for it, as
// with align on a plain node. A bad keyframe is named by its index in the track, such as
// "rotation"[1].
TEST_F(StudioReader, BrokenFilesGiveNoNodeAndSayWhereAndWhat) {
    for (const auto& c : kBroken) {
        SCOPED_TRACE(c.label);
        // Lines pile up from load to load; without this the count would be 2 at the second row.
        logLines_.clear();
        EXPECT_FALSE(SceneReader::loadNodeFromString(c.json, "bad.csb"));
        // Ends the whole test on a wrong count, because the checks below read index 0.
        ASSERT_EQ(logLines_.size(), 1u);
        // Only the deep nesting row has no exact text. Its check leaves the depth limit out, so
        // that number can change without touching the test.
        if (c.logLine)
            EXPECT_EQ(logLines_[0], c.logLine);
        else
            EXPECT_NE(logLines_[0].find("nested deeper than"), std::string::npos) << logLines_[0];
    }
}

// Having no timeline is normal, unlike a timeline block without a length, which the table rejects.
// The node may keep its frames: the tree loads, the timeline is null and nothing is logged.
TEST_F(StudioReader, AFileWithoutTimelineHasNoAnimation) {
    std::string json = sceneJson(R"({"type": "node", "frames": {"rotation": [{"f": 0, "v": 0}, {"f": 9, "v": 90}]}})");
    EXPECT_TRUE(SceneReader::loadNodeFromString(json, "still.csb"));
    EXPECT_FALSE(SceneReader::loadTimelineFromString(json, "still.csb", false));
    EXPECT_TRUE(logLines_.empty());
}
