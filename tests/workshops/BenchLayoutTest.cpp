// The layouts of the workshops at the cutting bench (necklace, ring) in the
// built resources hold what the code relies on: the named parts, jaws that
// close on the stone, pieces tagged like their picker's options with one gem
// setting and decoration slots that a single drop cannot fill two at a time,
// a picture for every choice the pickers imply, and the hammer's chips flying
// from the stone.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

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

std::vector<int> oneTo(int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) out.push_back(i);
    return out;
}

struct Options {
    const char* file = nullptr;
    const char* key = nullptr;  // the options' name
};

struct Bench {
    const char* name;
    const char* workArea;
    std::vector<std::vector<const char*>> parts;
    const char* piece;                 // the finished piece, whose child of the same name holds the variants
    const char* body;                  // a variant's own picture: this child, or the variant itself ("")
    Options variants;                  // the picker choosing the variant
    int variantCount;
    int mostSlots;                     // some variant takes this many decorations
};

const Bench kBenches[] = {
    {"necklace",
     "ygt_csb/1.csb",
     {{"tool", "chuizi"},
      {"tool", "qiegeqi"},
      {"tool", "baoshi", "baoshi"},
      {"yuanshi", "yuanshi_yingzi"},
      {"yuanshi", "xingzhuang"},
      {"xianglian", "xianglian"}},
     "xianglian",
     "",
     {"ygt_csb/1_liantiao.csb", "xianglian_liantiao"},
     5,
     5},
    {"ring",
     "ygt_csb/4.csb",
     {{"tool", "yuanshi", "yuanshi"},
      {"tool", "chuizi"},
      {"tool", "qiegeqi"},
      {"tool", "baoshi", "baoshi"},
      {"yuanshi", "yuanshi_yingzi"},
      {"yuanshi", "xingzhuang"},
      {"jiezhi", "jiezhi"}},
     "jiezhi",
     "jiezhi",
     {"ygt_csb/4_dizuo.csb", "jiezhi_dizuo"},
     4,
     5},
};

void PrintTo(const Bench& bench, std::ostream* out) { *out << bench.name; }

class BenchLayout : public BuiltResourcesTest, public ::testing::WithParamInterface<Bench> {};

}  // namespace

TEST_P(BenchLayout, TheWorkAreaHasEveryPartTheWorkshopUses) {
    RefPtr<Node> ui = load(GetParam().workArea);
    ASSERT_TRUE(ui);
    for (const auto& path : GetParam().parts)
        EXPECT_TRUE(child(ui.get(), path)) << path.front() << "/" << path.back();
    EXPECT_TRUE(dynamic_cast<Sprite*>(child(ui.get(), {"yuanshi", "zhou"}))) << "the spindle plays frames: a sprite";
    EXPECT_TRUE(dynamic_cast<ProgressBar*>(child(ui.get(), {"jindu", "bar"})));
    // The hammer hides the stone's first child (its crust); the jaws' first children tuck behind them.
    for (const char* part : {"yuanshi", "jia_zuo", "jia_you"}) {
        Node* node = child(ui.get(), {"yuanshi", part});
        ASSERT_TRUE(node) << part;
        EXPECT_FALSE(node->getChildren().empty()) << part << " has no first child";
    }
}

TEST_P(BenchLayout, TheJawsCloseOnTheStoneAtTheirClosedPlaces) {
    RefPtr<Node> ui = load(GetParam().workArea);
    ASSERT_TRUE(ui);
    Node* stone = child(ui.get(), {"yuanshi", "yuanshi"});
    Node* left = child(ui.get(), {"yuanshi", "jia_zuo"});
    Node* right = child(ui.get(), {"yuanshi", "jia_you"});
    ASSERT_TRUE(stone && left && right);
    Rect rock = stone->getWorldBoundingBox();
    // Open, the stone drops in between without touching the jaws.
    auto reach = [](Node* jaw) {
        Rect box = jaw->getWorldBoundingBox();
        for (const auto& part : jaw->getChildren()) box = box.unionWith(part->getWorldBoundingBox());
        return box;
    };
    EXPECT_LT(reach(left).maxX(), rock.minX());
    EXPECT_GT(reach(right).minX(), rock.maxX());
    left->setPositionX(351);
    right->setPositionX(676);
    // Closed, each jaw's face presses a little into the stone, nowhere near its middle.
    float quarter = rock.size.width / 4;
    EXPECT_GT(reach(left).maxX(), rock.minX());
    EXPECT_LT(reach(left).maxX(), rock.minX() + quarter);
    EXPECT_LT(reach(right).minX(), rock.maxX());
    EXPECT_GT(reach(right).minX(), rock.maxX() - quarter);
}

TEST_P(BenchLayout, VariantsMatchThePickerAndTheirSlotsStandApart) {
    const Bench& bench = GetParam();
    RefPtr<Node> ui = load(bench.workArea);
    RefPtr<Node> picker = load(bench.variants.file);
    ASSERT_TRUE(ui && picker);
    Node* piece = child(ui.get(), {bench.piece});
    Node* variants = child(ui.get(), {bench.piece, bench.piece});
    ASSERT_TRUE(piece && variants);
    std::vector<int> tags;
    bool mostSlots = false;
    for (const auto& variant : variants->getChildren()) {
        int tag = variant->getTag();
        tags.push_back(tag);
        int settings = 0, bodies = 0;
        std::set<int> slotTags;
        std::vector<Rect> slots;
        for (const auto& slot : variant->getChildren()) {
            EXPECT_TRUE(dynamic_cast<Sprite*>(slot.get())) << bench.name << " " << tag << ": slots are sprites";
            // Everything of the variant lies inside the piece, which is what the gift box shows.
            EXPECT_TRUE(piece->getWorldBoundingBox().containsPoint(slot->getWorldBoundingBox().center()));
            if (slot->getName() == "zhushi") {
                ++settings;
                continue;
            }
            if (slot->getName() == bench.body) {
                ++bodies;
                EXPECT_EQ(slot->getOpacity(), 255) << bench.name << " " << tag << ": the body shows";
                continue;
            }
            slotTags.insert(slot->getTag());
            slots.push_back(slot->getWorldBoundingBox());
        }
        EXPECT_EQ(settings, 1) << bench.name << " " << tag;
        EXPECT_EQ(bodies, *bench.body ? 1 : 0) << bench.name << " " << tag;
        EXPECT_EQ(slotTags.size(), slots.size()) << bench.name << " " << tag << ": slot tags repeat";
        EXPECT_FALSE(slots.empty()) << bench.name << " " << tag;
        mostSlots = mostSlots || static_cast<int>(slots.size()) == bench.mostSlots;
        for (size_t i = 0; i < slots.size(); ++i)
            for (size_t j = i + 1; j < slots.size(); ++j)
                EXPECT_FALSE(slots[i].intersectsRect(slots[j]))
                    << bench.name << " " << tag << ": slots " << i + 1 << " and " << j + 1 << " overlap";
        Node* body = *bench.body ? variant->getChildByName(bench.body) : variant.get();
        EXPECT_TRUE(exists(pictureOf(body))) << bench.name << " " << tag;
    }
    EXPECT_EQ(tags, oneTo(bench.variantCount));
    EXPECT_EQ(optionTags(picker.get(), bench.variants.key), tags);
    EXPECT_TRUE(mostSlots) << "some variant takes " << bench.mostSlots << " decorations";
}

// The ring shares the necklace's hammer, so its stone must sit where the necklace's does.
TEST_P(BenchLayout, TheChipsFlyFromTheStone) {
    RefPtr<Node> blows = load("ygt_csb/1_chuizi_animate.csb");
    RefPtr<Node> ui = load(GetParam().workArea);
    ASSERT_TRUE(blows && ui);
    Node* chips = child(blows.get(), {"Node_2", "yuanshipi_0"});
    Node* stone = child(ui.get(), {"yuanshi", "yuanshi"});
    ASSERT_TRUE(chips && stone);
    Vec2 at = chips->getParent()->convertToWorldSpace(chips->getPosition());
    Rect crust = stone->getChildren().front()->getWorldBoundingBox();
    EXPECT_TRUE(crust.containsPoint(at)) << at.x << ", " << at.y;
}

INSTANTIATE_TEST_SUITE_P(Workshops, BenchLayout, ::testing::ValuesIn(kBenches),
                         [](const ::testing::TestParamInfo<Bench>& info) { return std::string(info.param.name); });

namespace {

// Pictures named by a prefix and the tags of one or two pickers: prefix + a [+ "_" + b] + ".png".
struct ChoicePictures {
    const char* prefix;
    Options first;
    Options second;  // file null: one number only
};

// clang-format off
const ChoicePictures kChoicePictures[] = {
    {"ygt_1/sy/ygt_shi", {"ygt_csb/1_yuanshi.csb", "yuanshi"}, {}},
    {"ygt_1/sy/ygt_baoshi", {"ygt_csb/1_yuanshi.csb", "yuanshi"}, {"ygt_csb/1_xingzhuang.csb", "xianglian_xingzhuang"}},
    {"ygt_4/zuanshi/ygt_zuanshi", {"ygt_csb/4_xingzhuang.csb", "jiezhi_xingzhuang"}, {}},
    {"ygt_4/zuanshi/ygt_zuan", {"ygt_csb/4_dizuo.csb", "jiezhi_dizuo"}, {"ygt_csb/4_xingzhuang.csb", "jiezhi_xingzhuang"}},
};
// clang-format on

class BenchPictures : public BuiltResourcesTest {
protected:
    std::vector<int> tagsOf(const Options& p) {
        RefPtr<Node> ui = SceneReader::loadNode(p.file);
        EXPECT_TRUE(ui) << p.file;
        return ui ? optionTags(ui.get(), p.key) : std::vector<int>{};
    }
};

}  // namespace

TEST_F(BenchPictures, EveryChoiceHasItsPictures) {
    EXPECT_EQ(tagsOf({"ygt_csb/1_yuanshi.csb", "yuanshi"}), oneTo(6));
    EXPECT_EQ(tagsOf({"ygt_csb/1_xingzhuang.csb", "xianglian_xingzhuang"}), oneTo(6));
    EXPECT_EQ(tagsOf({"ygt_csb/4_xingzhuang.csb", "jiezhi_xingzhuang"}), oneTo(8)) << "cuts 5 to 8 can be locked";
    for (const ChoicePictures& pictures : kChoicePictures) {
        std::vector<int> firsts = tagsOf(pictures.first);
        ASSERT_FALSE(firsts.empty()) << pictures.prefix;
        std::vector<int> seconds = pictures.second.file ? tagsOf(pictures.second) : std::vector<int>{};
        for (int a : firsts) {
            std::string name = pictures.prefix + std::to_string(a);
            if (!pictures.second.file) {
                EXPECT_TRUE(exists(name + ".png")) << name << ".png";
            }
            for (int b : seconds) EXPECT_TRUE(exists(name + "_" + std::to_string(b) + ".png")) << name << "_" << b;
        }
    }
}

// The ring's raw stone is dragged from the tool place and keeps its looks between the jaws.
TEST_F(BenchPictures, TheRingsRawStoneLandsAsItLies) {
    RefPtr<Node> ui = SceneReader::loadNode("ygt_csb/4.csb");
    ASSERT_TRUE(ui);
    Node* shelf = child(ui.get(), {"tool", "yuanshi", "yuanshi"});
    Node* clamped = child(ui.get(), {"yuanshi", "yuanshi"});
    ASSERT_TRUE(shelf && clamped);
    EXPECT_EQ(pictureOf(shelf), pictureOf(clamped));
    ASSERT_FALSE(shelf->getChildren().empty()) << "it comes in its crust";
    EXPECT_EQ(pictureOf(shelf->getChildren().front().get()), pictureOf(clamped->getChildren().front().get()));
}

// Packaging scales the saved piece onto its placeholder in the gift box on each axis: the same shape, or it stretches.
TEST_P(BenchLayout, ThePieceHasTheShapeOfItsPlaceInTheGiftBox) {
    RefPtr<Node> ui = load(GetParam().workArea);
    RefPtr<Node> box = load("ygt_csb/dabao.csb");
    ASSERT_TRUE(ui && box);
    Node* piece = child(ui.get(), {GetParam().piece});
    Node* place = child(box.get(), {"he", "wupin", GetParam().piece});
    ASSERT_TRUE(piece && place);
    Size p = piece->getContentSize(), q = place->getContentSize();
    ASSERT_GT(p.height, 0);
    ASSERT_GT(q.height, 0);
    EXPECT_NEAR(p.width / p.height, q.width / q.height, 0.02 * q.width / q.height);
}
