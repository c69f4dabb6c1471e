// The necklace workshop's layouts in the built resources hold what the code
// relies on: the named parts, jaws that close on the stone, chains tagged like
// the chain picker's options with one pendant slot and decoration slots that a
// single drop cannot fill two at a time, and pickers whose options have a
// picture for every choice they imply.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/studio/SceneReader.h"
#include "engine/widgets/ProgressBar.h"
#include "support/BuiltResourcesFixture.h"
#include "workshops/LayoutLookup.h"

using namespace eng;
using layout::child;
using layout::load;
using layout::optionTags;
using layout::pictureOf;

namespace {

class XiangLianLayout : public BuiltResourcesTest {};

// The stone comes first and the cut second: gemPicture(2, 3) gives "ygt_1/sy/ygt_baoshi2_3.png".
std::string gemPicture(int stone, int shape) {
    return "ygt_1/sy/ygt_baoshi" + std::to_string(stone) + "_" + std::to_string(shape) + ".png";
}

// The expected tags are whole lists, so a missing, repeated or extra tag fails the comparison.
const std::vector<int> kOneToSix = {1, 2, 3, 4, 5, 6};
const std::vector<int> kOneToFive = {1, 2, 3, 4, 5};

}  // namespace

// Each path is a walk down by child names from the layout's root. Presence is checked with EXPECT,
// so one run reports each missing part rather than stopping at the first.
TEST_F(XiangLianLayout, TheWorkAreaHasEveryPartTheWorkshopUses) {
    RefPtr<Node> ui = load("ygt_csb/1.csb");
    ASSERT_TRUE(ui);
    for (const auto& path : std::vector<std::vector<const char*>>{{"tool", "chuizi"},
                                                                  {"tool", "qiegeqi"},
                                                                  {"tool", "baoshi", "baoshi"},
                                                                  {"yuanshi", "yuanshi_yingzi"},
                                                                  {"yuanshi", "xingzhuang"},
                                                                  {"xianglian", "xianglian"}})
        EXPECT_TRUE(child(ui.get(), path)) << path.front() << "/" << path.back();
    EXPECT_TRUE(dynamic_cast<Sprite*>(child(ui.get(), {"yuanshi", "zhou"}))) << "the spindle plays frames: a sprite";
    EXPECT_TRUE(dynamic_cast<ProgressBar*>(child(ui.get(), {"jindu", "bar"})));
    // The hammer hides the stone's first child (its crust); the jaws' first children tuck behind them.
    for (const char* part : {"yuanshi", "jia_zuo", "jia_you"}) {
        Node* node = child(ui.get(), {"yuanshi", part});
        // A missing part must stop the test here, because the next line reads its children.
        ASSERT_TRUE(node) << part;
        EXPECT_FALSE(node->getChildren().empty()) << part << " has no first child";
    }
}

// Measures the jaws twice against the same stone: first where the layout puts them, then moved to
// their closed places.
TEST_F(XiangLianLayout, TheJawsCloseOnTheStoneAtTheirClosedPlaces) {
    RefPtr<Node> ui = load("ygt_csb/1.csb");
    ASSERT_TRUE(ui);
    Node* stone = child(ui.get(), {"yuanshi", "yuanshi"});
    Node* left = child(ui.get(), {"yuanshi", "jia_zuo"});
    Node* right = child(ui.get(), {"yuanshi", "jia_you"});
    ASSERT_TRUE(stone && left && right);
    // Taken once for both halves of the test, since the stone stays put and just the jaws are
    // moved.
    Rect rock = stone->getWorldBoundingBox();
    // Open, the stone drops in between without touching the jaws.
    auto reach = [](Node* jaw) {
        Rect box = jaw->getWorldBoundingBox();
        // A jaw's own box does not cover children that stick out of it, so the boxes of its direct
        // children are joined in to get its true edge.
        for (const auto& part : jaw->getChildren()) box = box.unionWith(part->getWorldBoundingBox());
        return box;
    };
    EXPECT_LT(reach(left).maxX(), rock.minX());
    EXPECT_GT(reach(right).minX(), rock.maxX());
    // The layout holds the jaws open, so the closed x positions are set by hand. The calls to
    // reach below measure anew and see the moved jaws.
    left->setPositionX(351);
    right->setPositionX(676);
    // Closed, each jaw's face presses a little into the stone, nowhere near its middle.
    float quarter = rock.size.width / 4;
    // For a stone from x = 400 to 580 the quarter is 45: the left jaw must end between 400 and
    // 445, and the right jaw must begin between 535 and 580.
    EXPECT_GT(reach(left).maxX(), rock.minX());
    EXPECT_LT(reach(left).maxX(), rock.minX() + quarter);
    EXPECT_LT(reach(right).minX(), rock.maxX());
    EXPECT_GT(reach(right).minX(), rock.maxX() - quarter);
}

// Walks the chains once, gathering their tags in child order while checking the slots of each, and
// compares the tags with the picker's options after the loop.
TEST_F(XiangLianLayout, ChainsMatchThePickerAndTheirSlotsStandApart) {
    RefPtr<Node> ui = load("ygt_csb/1.csb");
    RefPtr<Node> picker = load("ygt_csb/1_liantiao.csb");
    ASSERT_TRUE(ui && picker);
    Node* piece = child(ui.get(), {"xianglian"});
    Node* chains = child(ui.get(), {"xianglian", "xianglian"});
    ASSERT_TRUE(piece && chains);
    std::vector<int> tags;
    bool fiveSlots = false;
    for (const auto& chain : chains->getChildren()) {
        tags.push_back(chain->getTag());
        int pendants = 0;
        std::set<int> slotTags;
        std::vector<Rect> slots;
        for (const auto& slot : chain->getChildren()) {
            EXPECT_TRUE(dynamic_cast<Sprite*>(slot.get())) << "chain " << chain->getTag() << ": slots are sprites";
            // Everything of the chain lies inside the piece, which is what the gift box shows.
            EXPECT_TRUE(piece->getWorldBoundingBox().containsPoint(slot->getWorldBoundingBox().center()));
            // The pendant slot is told from the decoration slots by its name. It is counted and
            // then skipped, so its tag and box take no part in the repeat and overlap checks
            // below.
            if (slot->getName() == "zhushi") {
                ++pendants;
                continue;
            }
            slotTags.insert(slot->getTag());
            slots.push_back(slot->getWorldBoundingBox());
        }
        EXPECT_EQ(pendants, 1) << "chain " << chain->getTag();
        // The set drops repeats while the vector keeps each slot: tags 1, 2, 2 would give 2
        // against 3.
        EXPECT_EQ(slotTags.size(), slots.size()) << "chain " << chain->getTag() << ": slot tags repeat";
        EXPECT_FALSE(slots.empty()) << "chain " << chain->getTag();
        // Stays true once a chain with exactly five decoration slots has been met, whatever the
        // later chains hold.
        fiveSlots = fiveSlots || slots.size() == 5;
        // Starting j after i compares each pair once and no slot with itself; five slots make ten
        // pairs. The numbers in the failure message are places in the child order counted from 1,
        // not tags.
        for (size_t i = 0; i < slots.size(); ++i)
            for (size_t j = i + 1; j < slots.size(); ++j)
                EXPECT_FALSE(slots[i].intersectsRect(slots[j]))
                    << "chain " << chain->getTag() << ": slots " << i + 1 << " and " << j + 1 << " overlap";
        EXPECT_TRUE(exists(pictureOf(chain.get()))) << "chain " << chain->getTag();
    }
    EXPECT_EQ(tags, kOneToFive);
    // Compared with the tags found in the work area rather than a fixed list, so the picker and
    // the chains must agree with each other.
    EXPECT_EQ(optionTags(picker.get(), "xianglian_liantiao"), tags);
    EXPECT_TRUE(fiveSlots) << "some chain takes five decorations";
}

TEST_F(XiangLianLayout, EveryStoneAndCutHasItsPictures) {
    RefPtr<Node> stones = load("ygt_csb/1_yuanshi.csb");
    RefPtr<Node> shapes = load("ygt_csb/1_xingzhuang.csb");
    ASSERT_TRUE(stones && shapes);
    std::vector<int> stoneTags = optionTags(stones.get(), "yuanshi");
    std::vector<int> shapeTags = optionTags(shapes.get(), "xianglian_xingzhuang");
    EXPECT_EQ(stoneTags, kOneToSix);
    EXPECT_EQ(shapeTags, kOneToSix);
    // Goes over the tags the pickers really hold. With six stones and six cuts that makes 6 uncut
    // pictures and 36 cut ones, and a failure names the stone or the picture concerned.
    for (int stone : stoneTags) {
        EXPECT_TRUE(exists("ygt_1/sy/ygt_shi" + std::to_string(stone) + ".png")) << stone;
        for (int shape : shapeTags) EXPECT_TRUE(exists(gemPicture(stone, shape))) << gemPicture(stone, shape);
    }
}

TEST_F(XiangLianLayout, TheChipsFlyFromTheStone) {
    RefPtr<Node> blows = load("ygt_csb/1_chuizi_animate.csb");
    RefPtr<Node> ui = load("ygt_csb/1.csb");
    ASSERT_TRUE(blows && ui);
    Node* chips = child(blows.get(), {"Node_2", "yuanshipi_0"});
    Node* stone = child(ui.get(), {"yuanshi", "yuanshi"});
    ASSERT_TRUE(chips && stone);
    // A position is given in the parent's space, so the parent has to convert it. The two layouts
    // are loaded separately, and world coordinates are what makes them comparable.
    Vec2 at = chips->getParent()->convertToWorldSpace(chips->getPosition());
    // The crust is the stone's first child, the same one the work area test asks for.
    Rect crust = stone->getChildren().front()->getWorldBoundingBox();
    EXPECT_TRUE(crust.containsPoint(at)) << at.x << ", " << at.y;
}
