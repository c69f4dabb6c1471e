/*
 * Drives the recommended-apps panel from opening to closing, reading its state from node paths
 * under cai_view. Most tests set the list or failure state first, open the panel through open(),
 * let time pass with wait(), then check slots, spinner or message line. holdIcons_ and failAll_
 * have to be set before the requests they are meant to affect, and the waits are chosen to land on
 * either side of a timed change, so altering one can move a check past the moment it looks at.
 */
#include <set>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "kit/HeadManager.h"
#include "promotion/AppView.h"
#include "promotion/CaiNiXiHuanView.h"
#include "promotion/PromotionPanelFixture.h"
#include "story/RecommendedApps.h"

using namespace eng;

namespace {

class CaiNiXiHuanTest : public PromotionPanelTest {
protected:
    // As delivery opens it: through its hook, into UiLayer.
    Node* open() {
        // The local reference ends with this method, so the returned raw pointer stays good only
        // while the panel is a child of UiLayer.
        RefPtr<Node> panel = makeRecommendedAppsPanel();
        EXPECT_TRUE(dynamic_cast<CaiNiXiHuanView*>(panel.get()));
        UiLayer::getInstance()->addChild(panel.get());
        return panel.get();
    }
    // Reads the children afresh on each call and keeps their order, which is what lets tests speak
    // of slot 0 and slot 1. The pointers are borrowed from the scene and must not be used once the
    // panel has closed.
    std::vector<Node*> slots() {
        std::vector<Node*> out;
        for (const auto& slot : find("cai_view/kuang_root")->getChildren()) out.push_back(slot.get());
        return out;
    }
    // An icon is recognised by being a Sprite at z-order -1, the order addIconSprite gives it.
    // Sprites at other orders, such as decoration, do not count.
    static bool hasIcon(const Node* slot) {
        for (const auto& child : slot->getChildren())
            if (child->getLocalZOrder() == -1 && dynamic_cast<const Sprite*>(child.get())) return true;
        return false;
    }
};

TEST_F(CaiNiXiHuanTest, EverySlotShowsADifferentHotAppAndOpensIt) {
    loadLists(0, 9);
    open();
    wait(1);
    std::set<std::string> names;
    for (Node* slot : slots()) {
        EXPECT_TRUE(slot->isVisible());
        EXPECT_TRUE(hasIcon(slot)) << slot->getName();
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test.
        EXPECT_EQ(slot->getName().rfind("Hot", 0), 0u) << slot->getName();
        names.insert(slot->getName());
    }
    // The set drops repeats, so equal sizes mean that no app was offered twice.
    EXPECT_EQ(names.size(), slots().size());
    EXPECT_FALSE(find("cai_view/app_loading")->isVisible());
    Node* second = slots()[1];
    tapNode(second);
    // The slot's node name is also the app name, and the store id is expected to end in it.
    EXPECT_EQ(hostCallCount("onApp store?id=" + second->getName()), 1u);
}

TEST_F(CaiNiXiHuanTest, ASlotWaitsForItsIconUnderTheSpinnerAndTheNextWaitsForIt) {
    holdIcons_ = true;
    loadLists(0, 9);
    open();
    wait(1);
    std::vector<Node*> board = slots();
    EXPECT_TRUE(board[0]->isVisible()) << "shown with its name before its icon";
    EXPECT_FALSE(board[1]->isVisible());
    Node* spinner = find("cai_view/app_loading");
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_LT(spinner->getWorldBoundingBox().center().distance(board[0]->getWorldBoundingBox().center()), 1);
    // Released before the answer below: only the first icon is delivered by hand, and the
    // remaining slots need theirs to arrive unaided within the next second.
    holdIcons_ = false;
    apps()->onResponseCallbackApp(ok("huobao_" + board[0]->getName(), tinyPng()));
    wait(1);
    for (Node* slot : slots()) EXPECT_TRUE(hasIcon(slot)) << slot->getName();
}

TEST_F(CaiNiXiHuanTest, TheGuideHandAndTheBannerWaitWhileItIsOpen) {
    // The hand must exist before the panel opens, so that the test can see it hidden and later
    // shown again.
    HeadManager::getInstance()->addMoveHead(Vec2(100, 100), Vec2(300, 300));
    Node* hand = EffectLayer::getInstance()->getChildByName("move_head");
    ASSERT_TRUE(hand);
    loadLists(0, 9);
    open();
    wait(1);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_FALSE(SDKManager::getInstance()->getBannerVisible());
    // Counted while the panel is open, so the difference at the end covers only what closing it
    // causes.
    size_t banners = hostCallCount("showBanner");
    tapNode(find("cai_view/btn_close"));
    // The two waits add up to 0.6 s: after 0.45 s the panel must still exist, with its left edge
    // beyond x = 512, and by 0.6 s it must be gone.
    wait(0.45);
    EXPECT_GT(find("cai_view/bg")->getWorldBoundingBox().origin.x, 512) << "on its way out to the right";
    wait(0.15);
    EXPECT_FALSE(exists("cai_view"));
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hostCallCount("showBanner") - banners, 1u);
}

// No server answers: every list request fails. The panels wait with their
// spinners, their buttons still work, and the service does not hammer the server.
TEST_F(CaiNiXiHuanTest, OfflineThePanelsSaySoTheirButtonsWorkAndNothingFloods) {
    const std::string line = "No internet connection right now. Please try again later.";
    failAll_ = true;
    apps()->resetRun();
    apps()->addXinAppHttp();
    apps()->addHuoBaoAppHttp();
    apps()->addTuiChuAppHttp();
    // Drops what was recorded up to here, so the bounds further down count only requests made from
    // the opening on.
    sent_.clear();
    open();
    wait(1);
    EXPECT_TRUE(find("cai_view/app_loading")->isVisible()) << "the first failures are waited out";
    EXPECT_FALSE(exists("cai_view/no_connection"));
    for (Node* slot : slots()) EXPECT_FALSE(slot->isVisible());
    wait(5);
    EXPECT_FALSE(find("cai_view/app_loading")->isVisible()) << "after a few tries the spinner gives way";
    auto* said = dynamic_cast<Label*>(find("cai_view/no_connection"));
    ASSERT_TRUE(said);
    EXPECT_EQ(said->getString(), line);
    EXPECT_TRUE(said->isVisible());

    tapNode(find("cai_view/btn_more"));
    auto* more = dynamic_cast<AppView*>(runningScene()->getChildByName("app_view"));
    ASSERT_TRUE(more);
    Node* spinner = find("app_view/app_loading");
    wait(0.4);
    EXPECT_FALSE(spinner->isVisible()) << "the run's first opening waits half a second";
    wait(60);
    EXPECT_FALSE(spinner->isVisible());
    auto* saidToo = dynamic_cast<Label*>(find("app_view/no_connection"));
    ASSERT_TRUE(saidToo);
    EXPECT_EQ(saidToo->getString(), line);
    // Fewer than 30 requests for three lists is under ten a list on average, while more than 3
    // shows that retries go on after the message appears.
    EXPECT_LT(sent_.size(), 30u) << "a minute of requests for three lists";
    EXPECT_GT(sent_.size(), 3u) << "still asking";

    tapNode(more->getChildByName("close_bar")->getChildByName("close"));
    wait(1);
    EXPECT_FALSE(runningScene()->getChildByName("app_view"));
    tapNode(find("cai_view/btn_close"));
    wait(0.6);
    EXPECT_FALSE(exists("cai_view"));
}

TEST_F(CaiNiXiHuanTest, AListThatComesAfterAllTakesTheLinesPlace) {
    failAll_ = true;
    apps()->resetRun();
    apps()->addHuoBaoAppHttp();
    open();
    wait(6);
    ASSERT_TRUE(exists("cai_view/no_connection"));
    // failAll_ is still set, so this answer passed in by hand is the only list that arrives.
    // Visibility alone is checked afterwards, because a slot shows its name before its icon.
    answerList("http_huobao_app", list("Hot", 5));
    wait(0.5);
    EXPECT_FALSE(exists("cai_view/no_connection"));
    EXPECT_TRUE(slots()[0]->isVisible()) << "the first slot fills";
}

}  // namespace
