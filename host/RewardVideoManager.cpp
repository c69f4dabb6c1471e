/*
 * Keeps the table of locks and takes an item from click to unlock. A click stores the item as
 * pending and asks SDKManager for the advertisement its lock wants; a close reported as watched
 * then opens it after a short delay. Locks are matched by name and number, not by node, so an
 * unlock also holds for a rebuilt icon. One flag decides whether badges show, and unless forced
 * the lock checks follow it too.
 */
#include "host/RewardVideoManager.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/RewardVideoLockView.h"
#include "host/SDKManager.h"
#include "state/DataManager.h"

using namespace eng;

namespace {

// A run of locked numbers in one group; `rewardVideo` is the one a reward
// video opens (0: all of them want an interstitial).
struct LockGroup {
    const char* name;
    // Both ends are included: 3, 5 locks the numbers 3, 4 and 5, and numbers outside the run are
    // free.
    int first, last;
    int rewardVideo;
};
// clang-format off
constexpr LockGroup kLockGroups[] = {
    {"icon_zhuangban_xianglian_bieke",   3, 5, 5},
    {"icon_zhuangban_xianglian_zhenzhu", 3, 5, 5},
    {"icon_zhuangban_xianglian_zhubao",  3, 5, 5},
    {"icon_zhuangban_erhuan_zhuangshi",  3, 5, 5},
    {"icon_zhuangban_jiezhi_bieke",      3, 5, 5},
    {"icon_zhuangban_jiezhi_zhenzhu",    3, 5, 5},
    {"icon_zhuangban_jiezhi_zhubao",     3, 5, 5},
    {"yuanshi",                          4, 6, 6},
    {"xianglian_xingzhuang",             4, 6, 6},
    {"xianglian_liantiao",               3, 5, 5},
    {"erhuan_moju",                      3, 4, 4},
    {"erhuan_wujian",                    4, 5, 0},
    {"erhuan_liantiao",                  3, 5, 5},
    {"shouzhuo_moju",                    4, 6, 6},
    {"jiezhi_xingzhuang",                5, 8, 8},
    {"xiongzhen_dizuo",                  3, 4, 4},
    {"xiongzhen_yanse",                  3, 5, 5},
};
// clang-format on

constexpr double kUnlockDelay = 0.2;
// Where a list icon's badge sits, as fractions of the icon's size.
constexpr float kIconBadgeX = 0.5f, kIconBadgeY = 0.4f;

RewardStage g_stage;

// A decoration icon by icon name and number; anything else by name and tag.
std::pair<std::string, int> lockKey(const Node* item) {
    // The interface is tried first, so an icon's node name and tag play no part in its lock.
    if (const auto* icon = dynamic_cast<const RewardLocked*>(item)) return {icon->getIconName(), icon->getIconNum()};
    return {item->getName(), item->getTag()};
}

bool inRunningScene(const Node* node) {
    const Node* scene = Director::getInstance()->getRunningScene();
    while (node && node != scene) node = node->getParent();
    // With no running scene the walk ends at null; testing `node` first keeps null == null from
    // counting as a match.
    return node && node == scene;
}

}  // namespace

void setRewardStage(RewardStage stage) { g_stage = stage; }

RewardVideoManager* RewardVideoManager::getInstance() {
    static RewardVideoManager* instance = new RewardVideoManager();
    return instance;
}

RewardVideoManager::RewardVideoManager() { initLock(); }

void RewardVideoManager::initLock() {
    // Clearing first makes this a full reset: unlocks are forgotten and locks added by
    // setTestNodeLock disappear. "yuanshi" 4, 6, 6 becomes three closed locks, of which only
    // number 6 wants a reward video; "erhuan_wujian" with 0 gets none of that kind.
    table_.clear();
    for (const LockGroup& group : kLockGroups)
        for (int n = group.first; n <= group.last; ++n) table_.push_back({group.name, n, false, n == group.rewardVideo});
}

Node* RewardVideoManager::getOpenLock() const {
    // A weak reference: gone with its node, and let go once the node is off the
    // scene graph (a scene change, a rebuilt list), so a late advertisement opens nothing.
    Node* node = OpenLock.get();
    if (node && !inRunningScene(node)) {
        OpenLock.reset();
        node = nullptr;
    }
    return node;
}

void RewardVideoManager::setOpenLock(Node* node) { OpenLock = node; }

const REWARDVIDEO_TYPE* RewardVideoManager::findLock(const Node* item) const {
    if (!item) return nullptr;
    auto [name, index] = lockKey(item);
    for (const REWARDVIDEO_TYPE& lock : table_)
        if (lock.name == name && lock.index == index) return &lock;
    return nullptr;
}

bool RewardVideoManager::isLocked(const Node* item, bool force) const {
    // Hidden badges mean free use: a closed lock does not block its item until the badges show.
    // `force` asks for the lock itself, whatever the badges do.
    if (!force && !badgesVisible_) return false;
    const REWARDVIDEO_TYPE* lock = findLock(item);
    return lock && !lock->open;
}

bool RewardVideoManager::getIconIsLock(Node* icon, bool force) const { return isLocked(icon, force); }
bool RewardVideoManager::getNodeIsLock(Node* node, bool force) const { return isLocked(node, force); }

void RewardVideoManager::addBadge(Node* item, Vec2 at, float scale) {
    if (item->getChildByName(RewardVideoLockView::kName)) return;  // one badge, however often it is asked
    // Created with the current flag, so a badge added late agrees with those already on screen.
    RefPtr<RewardVideoLockView> badge = RewardVideoLockView::create(badgesVisible_);
    badge->setPosition(at);
    badge->setScale(scale);
    item->addChild(badge.get());
}

void RewardVideoManager::addIconLock(Node* icon) {
    // Forced, because the badge has to be attached even while badges hide;
    // setAllChildRewardVisible can only switch badges that already exist.
    if (!getIconIsLock(icon, true)) return;
    const Size& size = icon->getContentSize();
    // An icon of 100 by 100 gets its badge at (50, 40).
    addBadge(icon, Vec2(size.width * kIconBadgeX, size.height * kIconBadgeY), 1);
}

void RewardVideoManager::addNodeLock(Node* node, float heightFactor) {
    if (!getNodeIsLock(node, true)) return;
    const Size& size = node->getContentSize();
    // The badge keeps its size on a scaled option.
    float scale = node->getScaleX() != 0 ? 1 / node->getScaleX() : 1;
    // A node at scale 0.5 gives the badge scale 2, which cancels out to 1. Only the X scale is
    // read, and a scale of 0 falls back to 1 to avoid dividing by zero.
    addBadge(node, Vec2(size.width * 0.5f, size.height * heightFactor), scale);
}

void RewardVideoManager::onClickIconLock(Node* icon) {
    // The pending item has to be stored first: onRewardVideoOpen takes no argument and reads it
    // back through getOpenLock.
    setOpenLock(icon);
    onRewardVideoOpen();
}

void RewardVideoManager::onClickNodeLock(Node* node) {
    setOpenLock(node);
    onRewardVideoOpen();
}

void RewardVideoManager::onRewardVideoOpen() {
    const REWARDVIDEO_TYPE* lock = findLock(getOpenLock());
    SDKManager* sdk = SDKManager::getInstance();
    // The item stays pending either way: nothing ready now may still be watched later.
    if (lock && lock->rewardVideo) {
        // When no video is ready nothing is shown and no error is raised; the player has to click
        // again.
        if (sdk->isRewardVideoLoader()) sdk->showRewardVideo();
    } else if (DataManager::getInstance()->getInterstitialSuccess()) {
        sdk->showInterstial();
    }
}

void RewardVideoManager::onRewardVideoClose(bool watched) {
    Node* item = getOpenLock();
    // An unwatched close keeps the item pending, while an item that has left the scene has already
    // been let go by getOpenLock.
    if (!item || !watched) return;
    item->runAction(Sequence::create(DelayTime::create(kUnlockDelay), CallFunc::create([this, item] { unlock(item); })));
}

void RewardVideoManager::unlock(Node* item) {
    item->removeChildByName(RewardVideoLockView::kName, true);
    auto key = lockKey(item);
    for (REWARDVIDEO_TYPE& lock : table_)
        if (lock.name == key.first && lock.index == key.second) lock.open = true;
    if (g_stage.unlocked) g_stage.unlocked(item);
    // Another item may have been clicked during the delay; comparing first keeps that newer one
    // pending.
    if (OpenLock.get() == item) OpenLock.reset();
}

void RewardVideoManager::setRewardIconVisible(bool visible) {
    if (visible == badgesVisible_) return;
    // Only showing has conditions. Hiding must get through even when nothing is ready, as
    // showInterstial clears the interstitial flag just before it hides the badges.
    if (visible && (!DataManager::getInstance()->getInterstitialSuccess() || !SDKManager::getInstance()->isRewardVideoLoader()))
        return;
    badgesVisible_ = visible;
    Node* screens = g_stage.screens ? g_stage.screens() : nullptr;
    // Badges already on screen are switched here; those created later read the flag themselves in
    // addBadge.
    if (screens && screens->getChildrenCount() > 0) setAllChildRewardVisible(screens);
}

void RewardVideoManager::setAllChildRewardVisible(Node* root) {
    if (!root) return;
    for (const auto& child : root->getChildren()) {
        if (auto* list = dynamic_cast<RewardLockedList*>(child.get())) {
            for (Node* item : list->getLockedItems())
                if (Node* badge = item->getChildByName(RewardVideoLockView::kName)) badge->setVisible(badgesVisible_);
            // The list has named its items, including those whose cells are not showing, so its
            // children are not walked as well.
            continue;
        }
        if (child->getName() == RewardVideoLockView::kName) child->setVisible(badgesVisible_);
        setAllChildRewardVisible(child.get());
    }
}

void RewardVideoManager::reset() {
    badgesVisible_ = false;
    RewardVideoSuccess = false;
    OpenLock.reset();
    initLock();
}

// Changes the first matching lock in place, or adds a new one when a lock is wanted and none
// matches; opening an unknown item does nothing. The badge flag is set directly, past the
// readiness checks, and badges already on screen are not refreshed.
void RewardVideoManager::setTestNodeLock(const std::string& name, int tag, bool locked) {
    badgesVisible_ = true;
    for (REWARDVIDEO_TYPE& lock : table_)
        if (lock.name == name && lock.index == tag) {
            lock.open = !locked;
            return;
        }
    if (locked) table_.push_back({name, tag, false, false});
}
