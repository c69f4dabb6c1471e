// The bracelet workshop's layouts in the built resources hold what the code
// relies on: the named parts and their shadows, moulds tagged like the mould
// picker's options that all stand where the guide points, water drops tagged
// 2 and up, a picture of the cast and of the bracelet for every mould, and
// pours that load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/ProgressBar.h"
#include "support/BuiltResourcesFixture.h"
#include "workshops/LayoutLookup.h"

using namespace eng;
using layout::child;
using layout::load;
using layout::optionTags;

namespace {

class ShouZhuoLayout : public BuiltResourcesTest {};

const std::vector<int> kOneToSix = {1, 2, 3, 4, 5, 6};

// The moulds of the tray: its children but the tray's shadow.
std::vector<Node*> moulds(Node* ui) {
    std::vector<Node*> out;
    if (Node* tray = child(ui, {"moju"}))
        for (const auto& m : tray->getChildren())
            if (m->getName() != "yingzi") out.push_back(m.get());
    return out;
}

}  // namespace

TEST_F(ShouZhuoLayout, TheWorkAreaHasEveryPartTheWorkshopUses) {
    RefPtr<Node> ui = load("ygt_csb/3.csb");
    ASSERT_TRUE(ui);
    for (const auto& path : std::vector<std::vector<const char*>>{
             {"tool", "shui"},        {"tool", "niezi"},       {"tool", "chuifengji"},     {"tool", "shazhi"},
             {"shitou"},              {"sui", "tou", "shitou"}, {"sui", "kai"},             {"sui", "guan"},
             {"panzi", "sha"},        {"shaoping", "sha"},     {"shaoping", "shaizi", "sha"}, {"shao", "pen", "ye"},
             {"shao", "pen", "sha"},  {"shao", "reqi"},        {"tai", "shouzhuo"},        {"tai", "shouzhuo_yingzi"},
             {"tai", "shui"},         {"tai", "hui"}})
        EXPECT_TRUE(child(ui.get(), path)) << path.front() << "/" << path.back();
    EXPECT_TRUE(dynamic_cast<ProgressBar*>(child(ui.get(), {"jindu", "bar"})));
    // The stand is what the gift box shows: it needs a size.
    Node* stand = child(ui.get(), {"tai"});
    ASSERT_TRUE(stand);
    EXPECT_GT(stand->getContentSize().width, 0);
    EXPECT_GT(stand->getContentSize().height, 0);
}

TEST_F(ShouZhuoLayout, StonesPlateAndFlaskHaveTheirShadows) {
    RefPtr<Node> ui = load("ygt_csb/3.csb");
    ASSERT_TRUE(ui);
    for (const char* name : {"shitou", "panzi", "shaoping"}) {
        Node* thing = child(ui.get(), {name});
        ASSERT_TRUE(thing) << name;
        int shadows = 0;
        for (const auto& sibling : ui->getChildren())
            shadows += sibling->getName() == "yingzi" && sibling->getTag() == thing->getTag();
        EXPECT_EQ(shadows, 1) << name;
    }
}

// Only the chosen mould shows, and the guide always points at the one named "1".
TEST_F(ShouZhuoLayout, MouldsMatchThePickerAndStandWhereTheGuidePoints) {
    RefPtr<Node> ui = load("ygt_csb/3.csb");
    RefPtr<Node> picker = load("ygt_csb/3_moju.csb");
    ASSERT_TRUE(ui && picker);
    std::vector<int> tags;
    int namedOne = 0;
    Node* guided = child(ui.get(), {"moju", "1", "ye"});
    ASSERT_TRUE(guided);
    for (Node* m : moulds(ui.get())) {
        tags.push_back(m->getTag());
        namedOne += m->getName() == "1";
        Node* cast = child(m, {"ye"});
        ASSERT_TRUE(cast) << "mould " << m->getTag();
        EXPECT_EQ(cast->getWorldBoundingBox().center(), guided->getWorldBoundingBox().center()) << m->getTag();
    }
    EXPECT_EQ(namedOne, 1);
    EXPECT_EQ(tags, kOneToSix);
    EXPECT_EQ(optionTags(picker.get(), "shouzhuo_moju"), tags);
}

TEST_F(ShouZhuoLayout, EveryMouldHasItsCastAndBraceletPictures) {
    for (int n : kOneToSix)
        for (const std::string prefix : {"ygt_3/moju/ygt_mo", "ygt_3/tai/ygt_shouzhuo", "ygt_3/tai/ygt_shouzhuoyz"})
            EXPECT_TRUE(exists(prefix + std::to_string(n) + ".png")) << prefix << n;
}

TEST_F(ShouZhuoLayout, WaterDropsAreStillOnTheBracelet) {
    RefPtr<Node> ui = load("ygt_csb/3.csb");
    ASSERT_TRUE(ui);
    Node* drops = child(ui.get(), {"tai", "shui"});
    Node* bracelet = child(ui.get(), {"tai", "shouzhuo"});
    ASSERT_TRUE(drops && bracelet);
    ASSERT_FALSE(drops->getChildren().empty());
    for (const auto& drop : drops->getChildren()) {
        EXPECT_GE(drop->getTag(), 2);
        EXPECT_TRUE(bracelet->getWorldBoundingBox().containsPoint(drop->getWorldBoundingBox().center()))
            << "drop " << drop->getTag();
    }
}

TEST_F(ShouZhuoLayout, TheSandFromTheChuteFallsOnThePlate) {
    RefPtr<Node> ui = load("ygt_csb/3.csb");
    ASSERT_TRUE(ui);
    Node* plate = child(ui.get(), {"panzi"});
    ASSERT_TRUE(plate);
    // The sand spray plays at (506, 169) of the work area.
    Rect box = plate->getWorldBoundingBox();
    EXPECT_LT(box.minX(), 506);
    EXPECT_GT(box.maxX(), 506);
    EXPECT_LT(box.maxY(), 169);
    EXPECT_GT(box.maxY(), 169 - 60);
}

TEST_F(ShouZhuoLayout, ThePoursLoad) {
    for (const char* file : {"ygt_csb/3_daosha_animate.csb", "ygt_csb/3_daoxisha_animate.csb",
                             "ygt_csb/3_daomoju_animate.csb", "ygt_csb/3_daoshui_animate.csb"}) {
        RefPtr<Node> pour = load(file);
        ASSERT_TRUE(pour) << file;
        EXPECT_FALSE(pour->getChildren().empty()) << file;
    }
}
