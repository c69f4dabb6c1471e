#include "host/RewardVideoManager.h"

#include "engine/base/Log.h"

RewardVideoManager* RewardVideoManager::getInstance() {
    static RewardVideoManager* instance = new RewardVideoManager();
    return instance;
}

void RewardVideoManager::setRewardIconVisible(bool visible) {
    eng::logDebug("reward video: badges %s (no locks yet)", visible ? "wanted" : "hidden");
}

void RewardVideoManager::onRewardVideoClose(bool watched) {
    eng::logDebug("reward video: closed %s (no locks yet)", watched ? "after the reward" : "early");
}

bool RewardVideoManager::getNodeIsLock(eng::Node* node, bool) const {
    return node && testLocks_.count({node->getName(), node->getTag()});
}

void RewardVideoManager::addNodeLock(eng::Node*, float) {}

void RewardVideoManager::onClickNodeLock(eng::Node* node, bool) { setOpenLock(node); }

bool RewardVideoManager::getIconIsLock(const RewardLocked* icon, bool) const {
    return icon && testLocks_.count({icon->getIconName(), icon->getIconNum()});
}

void RewardVideoManager::addIconLock(const RewardLocked*) {}

void RewardVideoManager::onClickIconLock(eng::Node* icon) { setOpenLock(icon); }

void RewardVideoManager::setTestNodeLock(const std::string& name, int tag, bool locked) {
    if (locked)
        testLocks_.insert({name, tag});
    else
        testLocks_.erase({name, tag});
}

void RewardVideoManager::reset() {
    RewardVideoSuccess = false;
    OpenLock.reset();
    testLocks_.clear();
}
