// The packaging and delivery layouts of the built resources hold what the code
// relies on: the named parts, tagged options with a picture for every choice
// they imply, and a box group that stops right under each machine's press.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/studio/SceneReader.h"
#include "story/GiftPictures.h"
#include "story/LayoutChild.h"
#include "support/BuiltResourcesFixture.h"

using namespace eng;

namespace {

class PackagingLayout : public BuiltResourcesTest {
protected:
};

// Matched by index with kStops: the box group stands at x = 300 for "jiqi1", 625 for "jiqi2" and
// 940 for "jiqi3".
const char* const kMachines[] = {"jiqi1", "jiqi2", "jiqi3"};
const float kStops[] = {300, 625, 940};
// How far a press travels down from its resting place, in layout units.
constexpr float kPressDepth = 80;

}  // namespace

TEST_F(PackagingLayout, TheBoxGroupHasEveryPartAndAPlaceForEachKind) {
    RefPtr<Node> ui = SceneReader::loadNode("ygt_csb/dabao.csb");
    ASSERT_TRUE(ui);
    for (const char* part : {"wupin", "yingzi", "hezi", "huawen", "gaizi", "hudiejie"})
        EXPECT_TRUE(layoutChild(ui.get(), "he", part)) << part;
    for (const char* kind : {"xianglian", "erhuan", "shouzhuo", "jiezhi", "xiongzhen"}) {
        // The place must have a size as well as a name: an empty node would pass the lookup but
        // give the piece no area.
        Node* place = layoutChild(ui.get(), "he", "wupin", kind);
        ASSERT_TRUE(place) << kind;
        EXPECT_GT(place->getContentSize().width, 0) << kind;
        EXPECT_GT(place->getContentSize().height, 0) << kind;
    }
    EXPECT_TRUE(layoutChild(ui.get(), "lvdai"));
}

TEST_F(PackagingLayout, EveryOptionHasATagAndItsPicturesExist) {
    RefPtr<Node> ui = SceneReader::loadNode("ygt_csb/dabao.csb");
    ASSERT_TRUE(ui);
    // Collects the tags of one machine's options. A missing machine or tool gives an empty list,
    // which then fails the check for at least two options, so no separate assertion is needed
    // here.
    auto tags = [&](const char* machine) {
        std::vector<int> out;
        Node* tool = layoutChild(ui.get(), machine, "tool");
        if (tool)
            for (const auto& option : tool->getChildren()) out.push_back(option->getTag());
        return out;
    };
    std::vector<int> boxes = tags("jiqi1"), patterns = tags("jiqi2"), bows = tags("jiqi3");
    for (const auto* list : {&boxes, &patterns, &bows}) {
        EXPECT_GE(list->size(), 2u) << "a choice needs at least two options";
        for (int tag : *list) EXPECT_GE(tag, 1);
    }
    // Box, lid and shadow depend on the box alone, but a pattern has its own picture for each box.
    // With 2 boxes and 3 patterns that makes 6 pattern pictures, so a new option in either machine
    // needs a whole row of files. Bows depend on neither.
    for (int box : boxes) {
        for (const std::string& picture : {giftBoxPicture(box), giftLidPicture(box), giftShadowPicture(box)})
            EXPECT_TRUE(exists(picture)) << picture;
        for (int pattern : patterns) EXPECT_TRUE(exists(giftPatternPicture(box, pattern))) << box << "," << pattern;
    }
    for (int bow : bows) EXPECT_TRUE(exists(giftBowPicture(bow))) << bow;
}

TEST_F(PackagingLayout, AtEachStopThePressComesDownOnTheBox) {
    RefPtr<Node> ui = SceneReader::loadNode("ygt_csb/dabao.csb");
    ASSERT_TRUE(ui);
    // Put into the scene before measuring, since the checks below compare boxes in world
    // coordinates.
    scene()->addChild(ui.get());
    Node* he = layoutChild(ui.get(), "he");
    ASSERT_TRUE(he);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kMachines[i]);
        // Only x differs between the stops. The group is moved by hand, so the test needs no
        // running animation and checks each stop separately.
        he->setPosition(kStops[i], 0);
        Node* press = layoutChild(ui.get(), kMachines[i], "jiqi");
        ASSERT_TRUE(press);
        // The gift's pictures share one canvas: its box is where the box, lid and bow are drawn.
        Rect gift = layoutChild(he, "hezi")->getWorldBoundingBox();
        Rect machine = press->getWorldBoundingBox();
        EXPECT_NEAR(gift.midX(), machine.midX(), 2) << "the box stops under the press";
        // A 4:3 screen shows the design width and no more.
        EXPECT_LE(gift.maxX(), 1024) << "the box stays on a 4:3 screen";
        EXPECT_LE(machine.maxX(), 1024) << "the machine stays on a 4:3 screen";
        float headBottom = machine.minY();
        EXPECT_GE(headBottom, gift.maxY()) << "at rest the press is clear of the box and its bow";
        // The pressed head must reach into the top quarter of the gift. For a gift from y = 200 to
        // 300 the limit is 275: a head resting at 310 is clear of it, and 80 lower, at 230, it is
        // well below the limit.
        EXPECT_LT(headBottom - kPressDepth, gift.maxY() - gift.size.height / 4) << "pressed, it comes down on the lid";
        // Measured by the option's centre, so a picture may stick out a little over the machine's
        // edge.
        for (const auto& option : layoutChild(ui.get(), kMachines[i], "tool")->getChildren())
            EXPECT_TRUE(machine.containsPoint(option->getWorldBoundingBox().center())) << "on its own machine";
    }
}

TEST_F(PackagingLayout, TheDeliveryLayoutHasTheGiftTheBubbleAndTheOwner) {
    RefPtr<Node> ui = SceneReader::loadNode("ygt_csb/jiaohuo.csb");
    ASSERT_TRUE(ui);
    for (const char* part : {"huawen", "gaizi", "hudiejie"}) EXPECT_TRUE(layoutChild(ui.get(), "liwu", part)) << part;
    Node* bubble = layoutChild(ui.get(), "duihua");
    ASSERT_TRUE(bubble);
    ASSERT_GT(bubble->getChildrenCount(), 0u);
    // Compared by type and position, not by name, so putting a picture before the text in the
    // layout breaks this even though both parts are there.
    EXPECT_STREQ(bubble->getChildren().front()->typeName(), "Label") << "the text is the bubble's first child";
    EXPECT_TRUE(layoutChild(ui.get(), "nv", "yanpi"));
}

// Delivery happens at the hall's counter: what the two layouts share stands alike.
TEST_F(PackagingLayout, TheDeliveryCounterIsTheHallsCounter) {
    RefPtr<Node> hall = SceneReader::loadNode("ygt_csb/dianmian.csb");
    RefPtr<Node> delivery = SceneReader::loadNode("ygt_csb/jiaohuo.csb");
    ASSERT_TRUE(hall);
    ASSERT_TRUE(delivery);
    int shared = 0;
    for (const auto& part : hall->getChildren()) {
        const std::string& name = part->getName();
        // Skips what the two scenes need not share: parts without a name, which cannot be looked
        // up, those whose name begins with "duihua", and "shan". The rfind with position 0 is a
        // prefix test.
        if (name.empty() || name.rfind("duihua", 0) == 0 || name == "shan") continue;
        Node* twin = delivery->getChildByName(name);
        // Has to stop the test, because the lines below use twin.
        ASSERT_TRUE(twin) << name << " is in the hall but not at delivery";
        ++shared;
        EXPECT_EQ(twin->getPosition(), part->getPosition()) << name;
        EXPECT_EQ(twin->getScaleX(), part->getScaleX()) << name;
        auto* a = dynamic_cast<Sprite*>(part.get());
        auto* b = dynamic_cast<Sprite*>(twin);
        // Pictures are compared when both parts are sprites; for other nodes position and scale
        // are enough.
        if (a && b) {
            EXPECT_EQ(a->getFile(), b->getFile()) << name;
        }
    }
    // Keeps the loop from passing without having compared anything, for instance if the parts lost
    // their names.
    EXPECT_GE(shared, 3) << "the owner, her counter and her hands at least";
}
