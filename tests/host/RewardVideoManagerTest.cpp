/*
 * Checks how RewardVideoManager locks decoration items and opens them for a watched advertisement.
 * Tests put items on a small screen, register them with addIconLock or addNodeLock, and play the
 * host by calling the native entry points, each followed by a frame. Icons are opened by a reward
 * video, other nodes by an interstitial. A click makes the item pending, the completed close opens
 * it after a short delay, and a lock holds the player back only while the badges are visible.
 */
#include "host/RewardVideoManager.h"

#include "host/NativeCallbacks.h"
#include "host/RewardVideoLockView.h"
#include "host/SDKManager.h"
#include "state/DataManager.h"
#include "tests/host/HostFixture.h"

using eng::Node;
using eng::RefPtr;

namespace {

// A decoration icon as the locks see one: a node known by icon name and number.
class Icon : public Node, public RewardLocked {
public:
    Icon(std::string name, int num) : name_(std::move(name)), num_(num) { setContentSize(eng::Size(80, 80)); }
    const std::string& getIconName() const override { return name_; }
    int getIconNum() const override { return num_; }

private:
    std::string name_;
    int num_;
};

// A list keeps icons that need not be its children at the moment.
class List : public Node, public RewardLockedList {
public:
    // The pointers are borrowed: the RefPtrs in icons keep them alive, whether or not an icon has
    // a parent.
    std::vector<Node*> getLockedItems() const override {
        std::vector<Node*> items;
        for (const auto& icon : icons) items.push_back(icon.get());
        return items;
    }
    std::vector<RefPtr<Node>> icons;
};

RewardVideoManager* locks() { return RewardVideoManager::getInstance(); }

}  // namespace

class RewardLocks : public HostTest {
protected:
    // An item of the current screen, as a panel would add it.
    template <typename T>
    T* add(RefPtr<T> item, Node* parent = nullptr) {
        (parent ? parent : screen())->addChild(item.get());
        // The RefPtr parameter ends with this call, so the pointer stays good only while the
        // parent, or another reference, holds the item.
        return item.get();
    }
    Node* screen() {
        if (!screen_) {
            screen_ = Node::create();
            MainLayer::getInstance()->addChild(screen_.get());
        }
        return screen_.get();
    }
    Icon* icon(const char* name, int num) {
        Icon* icon = add(eng::makeRef<Icon>(name, num));
        locks()->addIconLock(icon);
        return icon;
    }
    Node* option(const char* name, int tag) {
        RefPtr<Node> node = Node::create();
        node->setName(name);
        node->setTag(tag);
        node->setContentSize(eng::Size(100, 120));
        Node* added = add(node);
        // The name and tag together pick the row of the lock table, so both are set before the
        // node is registered.
        locks()->addNodeLock(added, 0.2f);
        return added;
    }
    void rewardVideoLoaded() { callback(Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoSuccess); }
    void interstitialLoaded() { callback(Java_com_trinketta_game_ADInterstialManager_onInterstitialSuccess); }
    // Runs the entry point on the test's own thread; the frame is needed because the work is
    // posted, not done at once.
    void callback(void (*entry)(HostEnv*, HostClass*)) {
        entry(nullptr, nullptr);
        frames(1);
    }
    // Both loaded, in the order that shows the badges.
    void badgesShown() {
        rewardVideoLoaded();
        interstitialLoaded();
        // A failed ASSERT_TRUE returns only from this helper; the test that called it goes on.
        ASSERT_TRUE(locks()->getRewardIconVisible());
    }
    static Node* badge(Node* item) { return item->getChildByName(RewardVideoLockView::kName); }

    RefPtr<Node> screen_;
};

TEST_F(RewardLocks, TheTableLocksOnlyItsNumbersAndOnlyWhileBadgesShow) {
    // A lock needs the exact name, case included, and a listed number: jiezhi_xingzhuang 8 is
    // locked but Jiezhi_xingzhuang 8 is not, and icon_zhuangban_jiezhi_zhubao is locked at 3 but
    // not at 2 or 6.
    struct Case {
        const char* name;
        int number;
        bool locked;
    } cases[] = {
        {"icon_zhuangban_xianglian_bieke", 5, true},  {"icon_zhuangban_xianglian_bieke", 2, false},
        {"icon_zhuangban_jiezhi_zhubao", 2, false},    {"icon_zhuangban_jiezhi_zhubao", 6, false},
        {"icon_zhuangban_jiezhi_zhubao", 3, true},     {"erhuan_wujian", 4, true},
        {"erhuan_wujian", 6, false},                   {"jiezhi_xingzhuang", 8, true},
        {"Jiezhi_xingzhuang", 8, false},               {"xiongzhen_dizuo", 4, true},
        {"xiongzhen_dizuo", 5, false},                 {"nothing", 3, false},
    };
    for (const Case& c : cases) {
        Node* item = option(c.name, c.number);
        // Passing true asks about the table alone; passing false also needs the badges to be
        // visible.
        EXPECT_EQ(locks()->getNodeIsLock(item, true), c.locked) << c.name << " " << c.number;
        EXPECT_FALSE(locks()->getNodeIsLock(item, false)) << "badges hidden: " << c.name << " is usable";
        EXPECT_EQ(badge(item) != nullptr, c.locked) << c.name << " " << c.number;
    }
    badgesShown();
    for (const Case& c : cases) {
        // option() added one child per row in the same order, so the row's index finds its node:
        // erhuan_wujian 4 is index 5. An extra child on the screen would shift this.
        Node* item = screen()->getChildren()[static_cast<size_t>(&c - cases)].get();
        EXPECT_EQ(locks()->getNodeIsLock(item, false), c.locked) << "badges shown: " << c.name << " " << c.number;
    }
}

TEST_F(RewardLocks, AReadyRewardVideoAloneShowsNoBadges) {
    Icon* shell = icon("icon_zhuangban_xianglian_bieke", 5);
    interstitialLoaded();
    // The video comes last here, the reverse of badgesShown(), and the badge stays hidden until
    // the next interstitial arrives.
    rewardVideoLoaded();
    EXPECT_FALSE(locks()->getRewardIconVisible()) << "only an interstitial loading while a video is ready shows them";
    EXPECT_FALSE(badge(shell)->isVisible());
    interstitialLoaded();
    EXPECT_TRUE(badge(shell)->isVisible());
}

TEST_F(RewardLocks, ARewardVideoClosedEarlyKeepsTheLockAndACompletedOneOpensIt) {
    Icon* shell = icon("icon_zhuangban_xianglian_bieke", 5);
    badgesShown();
    locks()->onClickIconLock(shell);
    EXPECT_EQ(host_->countCalls("showRewardVideo"), 1);
    EXPECT_EQ(host_->countCalls("showInterstitial"), 0);
    callback(Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoClose);
    wait(0.5);
    EXPECT_NE(badge(shell), nullptr) << "closed early: no reward";
    EXPECT_TRUE(locks()->getIconIsLock(shell, false));
    EXPECT_EQ(locks()->getOpenLock(), shell) << "still pending";

    // Showing the first video used it up, so another has to load before the second click can play
    // one.
    rewardVideoLoaded();
    locks()->onClickIconLock(shell);
    EXPECT_EQ(host_->countCalls("showRewardVideo"), 2);
    callback(Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoCloseComplete);
    // The two waits lie on either side of the delay: 0.1 s is too soon, 0.25 s in total is past
    // it.
    wait(0.1);
    EXPECT_NE(badge(shell), nullptr) << "the badge goes 0.2 s after the close";
    wait(0.15);
    EXPECT_EQ(badge(shell), nullptr);
    EXPECT_FALSE(locks()->getIconIsLock(shell, true)) << "open for the rest of the run";
    EXPECT_EQ(locks()->getOpenLock(), nullptr);
}

TEST_F(RewardLocks, NoAdvertisementReadyShowsNothingAndLeavesTheItemPending) {
    Icon* shell = icon("icon_zhuangban_xianglian_bieke", 5);
    Node* piece = option("erhuan_wujian", 4);
    badgesShown();
    // A close with nothing pending must pass without effect; the piece is still found locked at
    // the end.
    callback(Java_com_trinketta_game_ADInterstialManager_onInterstitialCloseComplete);  // nothing pending yet
    SDKManager::getInstance()->showRewardVideo();                                     // uses the video up
    host_->clearCalls();
    locks()->onClickIconLock(shell);
    EXPECT_EQ(host_->countCalls("showRewardVideo"), 0);
    EXPECT_EQ(locks()->getOpenLock(), shell);
    // Icons ask for a reward video and plain nodes for an interstitial, so the second click needs
    // its own flag cleared.
    DataManager::getInstance()->setInterstitialSuccess(false);
    locks()->onClickNodeLock(piece);
    EXPECT_EQ(host_->countCalls("showInterstitial"), 0);
    EXPECT_TRUE(locks()->getNodeIsLock(piece, false));
}

TEST_F(RewardLocks, AnInterstitialOpensItsItemAndHidesEveryOtherBadge) {
    Node* first = option("erhuan_wujian", 4);
    Node* second = option("erhuan_wujian", 5);
    List* list = add(eng::makeRef<List>());
    RefPtr<Icon> offStage = eng::makeRef<Icon>("icon_zhuangban_erhuan_zhuangshi", 3);
    locks()->addIconLock(offStage.get());
    list->icons.push_back(offStage);  // scrolled out of its list: not in the scene graph
    badgesShown();
    EXPECT_TRUE(badge(offStage.get())->isVisible()) << "made while shown";

    locks()->onClickNodeLock(first);
    EXPECT_EQ(host_->countCalls("showInterstitial"), 1);
    EXPECT_FALSE(locks()->getRewardIconVisible());
    EXPECT_FALSE(badge(second)->isVisible());
    EXPECT_FALSE(badge(offStage.get())->isVisible()) << "a list's icons follow, shown or not";
    EXPECT_FALSE(locks()->getNodeIsLock(second, false)) << "badges hidden: usable";

    callback(Java_com_trinketta_game_ADInterstialManager_onInterstitialCloseComplete);
    wait(0.1);
    EXPECT_NE(badge(first), nullptr);
    wait(0.15);
    EXPECT_EQ(badge(first), nullptr);
    EXPECT_FALSE(locks()->getNodeIsLock(first, true));
    // The second piece was usable while the badges were hidden, yet its row stayed closed: one
    // advertisement opens one item.
    EXPECT_TRUE(locks()->getNodeIsLock(second, true));
}

TEST_F(RewardLocks, APendingItemThatLeftTheSceneOpensNothing) {
    struct Case {
        const char* what;
        bool keepAlive;
    } cases[] = {{"removed, still alive", true}, {"removed and gone", false}};
    for (const Case& c : cases) {
        // Starts each row from a cleared manager, so the first row's pending item or badges cannot
        // decide the second.
        locks()->reset();
        Node* piece = option("erhuan_wujian", 5);
        badgesShown();
        locks()->onClickNodeLock(piece);
        // Taken before the removal: in the first row it keeps the piece alive, in the second it is
        // null and the removal frees the item, so the pending entry must not be followed
        // afterwards.
        RefPtr<Node> kept(c.keepAlive ? piece : nullptr);
        piece->removeFromParentAndCleanup(true);
        callback(Java_com_trinketta_game_ADInterstialManager_onInterstitialCloseComplete);
        wait(0.3);
        EXPECT_EQ(locks()->getOpenLock(), nullptr) << c.what;
        for (const REWARDVIDEO_TYPE& lock : locks()->getLockTable())
            EXPECT_FALSE(lock.open) << c.what << ": " << lock.name << " " << lock.index;
        if (kept) {
            EXPECT_NE(badge(kept.get()), nullptr) << c.what;
        }
    }
}

TEST_F(RewardLocks, UnlocksAreNotKeptAcrossARestart) {
    Node* piece = option("erhuan_wujian", 4);
    badgesShown();
    locks()->onClickNodeLock(piece);
    callback(Java_com_trinketta_game_ADInterstialManager_onInterstitialCloseComplete);
    wait(0.3);
    ASSERT_FALSE(locks()->getNodeIsLock(piece, true));
    // This reference would otherwise keep the old screen and its items alive across the restart.
    screen_.reset();
    restartProcess();
    for (const REWARDVIDEO_TYPE& lock : locks()->getLockTable()) EXPECT_FALSE(lock.open) << lock.name << " " << lock.index;
    EXPECT_FALSE(locks()->getRewardIconVisible());
}
