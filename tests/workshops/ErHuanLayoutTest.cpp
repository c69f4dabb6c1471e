// The earrings workshop's layouts in the built resources hold what the code
// relies on: the named parts of the station, the moulds and the pair, a flame
// that burns on the wick, earrings that lie inside the piece the gift box
// shows, pickers whose options have a picture for every choice they imply,
// and a pour whose thread of amber lands in the mould.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/studio/SceneReader.h"
#include "support/BuiltResourcesFixture.h"
#include "workshops/LayoutLookup.h"

using namespace eng;
using layout::child;
using layout::load;
using layout::optionTags;

namespace {

class ErHuanLayout : public BuiltResourcesTest {};

std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n) + ".png"; }

using Path = std::vector<const char*>;

}  // namespace

TEST_F(ErHuanLayout, TheWorkAreaHasEveryPartTheWorkshopUses) {
    RefPtr<Node> ui = load("ygt_csb/2.csb");
    ASSERT_TRUE(ui);
    for (const Path& path : {Path{"tool", "hupo", "hupo"}, Path{"tool", "huochai"}, Path{"tool", "chuifengji"},
                             Path{"tool", "baoshi", "baoshi", "hua"}, Path{"shao", "he", "hupo"},
                             Path{"shao", "he", "hupo_ye"}, Path{"shao", "he", "he"}, Path{"shao", "jiujing", "huo"},
                             Path{"shao", "jiujingxin"}, Path{"shao", "reqi"}})
        EXPECT_TRUE(child(ui.get(), path)) << path.front() << "/.../" << path.back();
    for (const char* mould : {"moju1", "moju2"})
        for (const char* part : {"moju", "hupo_ye", "hupo_gan", "hua", "reqi"})
            EXPECT_TRUE(child(ui.get(), {mould, part})) << mould << "/" << part;
    Node* pair = child(ui.get(), {"erhuan"});
    ASSERT_TRUE(pair);
    ASSERT_EQ(pair->getChildren().size(), 2u) << "a pair";
    for (const auto& earring : pair->getChildren())
        for (const char* part : {"liantiao", "hupo", "hua", "zhuangshi"})
            EXPECT_TRUE(dynamic_cast<Sprite*>(earring->getChildByName(part))) << earring->getName() << "/" << part;
}

// The lamp is lit by the match at the wick: the flame must stand on it.
TEST_F(ErHuanLayout, TheFlameBurnsOnTheWick) {
    RefPtr<Node> ui = load("ygt_csb/2.csb");
    ASSERT_TRUE(ui);
    Node* flame = child(ui.get(), {"shao", "jiujing", "huo"});
    Node* wick = child(ui.get(), {"shao", "jiujingxin"});
    ASSERT_TRUE(flame && wick);
    Rect fire = flame->getWorldBoundingBox(), cotton = wick->getWorldBoundingBox();
    EXPECT_NEAR(fire.midX(), cotton.midX(), 2);
    EXPECT_GT(fire.minY(), cotton.midY());
    EXPECT_LT(fire.minY(), cotton.maxY());
}

// The save draws "erhuan" as large as its own box; whatever hangs outside it is cut off in the gift box.
TEST_F(ErHuanLayout, TheEarringsLieInsideThePiece) {
    RefPtr<Node> ui = load("ygt_csb/2.csb");
    ASSERT_TRUE(ui);
    Node* pair = child(ui.get(), {"erhuan"});
    ASSERT_TRUE(pair);
    Rect piece = pair->getWorldBoundingBox();
    for (const auto& earring : pair->getChildren())
        for (const auto& part : earring->getChildren()) {
            Rect box = part->getWorldBoundingBox();
            EXPECT_TRUE(piece.containsPoint({box.minX(), box.minY()}) && piece.containsPoint({box.maxX(), box.maxY()}))
                << earring->getName() << "/" << part->getName();
        }
    // The two stones hang apart: a stone dropped on one earring is never also over the other.
    Node* left = child(pair, {"zuo", "hupo"});
    Node* right = child(pair, {"you", "hupo"});
    ASSERT_TRUE(left && right);
    EXPECT_FALSE(left->getWorldBoundingBox().intersectsRect(right->getWorldBoundingBox()));
}

TEST_F(ErHuanLayout, EveryChoiceHasItsPictures) {
    RefPtr<Node> moulds = load("ygt_csb/2_moju.csb");
    RefPtr<Node> pieces = load("ygt_csb/2_wujian.csb");
    RefPtr<Node> chains = load("ygt_csb/2_liantiao.csb");
    ASSERT_TRUE(moulds && pieces && chains);
    std::vector<int> mouldTags = optionTags(moulds.get(), "erhuan_moju");
    std::vector<int> pieceTags = optionTags(pieces.get(), "erhuan_wujian");
    std::vector<int> chainTags = optionTags(chains.get(), "erhuan_liantiao");
    EXPECT_GE(mouldTags.size(), 4u);
    EXPECT_GE(pieceTags.size(), 5u);
    EXPECT_GE(chainTags.size(), 5u);
    for (int m : mouldTags)
        for (const char* prefix : {"ygt_2/songxiang/ygt_moju", "ygt_2/songxiang/ygt_song", "ygt_2/songxiang/ygt_songgan",
                                   "ygt_2/da/ygt_shi", "ygt_2/zhuangshi/ygt_shi"})
            EXPECT_TRUE(exists(numbered(prefix, m))) << numbered(prefix, m);
    for (int p : pieceTags)
        for (const char* prefix : {"ygt_2/songxiang/ygt_hua", "ygt_2/zhuangshi/ygt_hua"})
            EXPECT_TRUE(exists(numbered(prefix, p))) << numbered(prefix, p);
    for (int c : chainTags) EXPECT_TRUE(exists(numbered("ygt_2/zhuangshi/ygt_lian", c))) << c;
}

// The workshop slides the pour's "moju" exactly like the mould it pours into, so the thread of amber must land in
// the mould's cavity as the layouts stand.
TEST_F(ErHuanLayout, ThePourLandsInTheMould) {
    RefPtr<Node> pour = load("ygt_csb/2_dao_animate.csb");
    RefPtr<Node> ui = load("ygt_csb/2.csb");
    ASSERT_TRUE(pour && ui);
    Node* thread = child(pour.get(), {"moju", "liu"});
    Node* liquid = child(ui.get(), {"moju1", "hupo_ye"});
    ASSERT_TRUE(thread && liquid);
    thread->setScale(1);
    Rect run = thread->getWorldBoundingBox();
    Rect cavity = liquid->getWorldBoundingBox();
    EXPECT_TRUE(cavity.containsPoint({run.midX(), run.minY()})) << run.midX() << ", " << run.minY();
    EXPECT_TRUE(SceneReader::loadTimeline("ygt_csb/2_dao_animate.csb", false)) << "the pour is a timeline";
}
