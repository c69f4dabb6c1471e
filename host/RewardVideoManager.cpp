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

void RewardVideoManager::reset() { RewardVideoSuccess = false; }
