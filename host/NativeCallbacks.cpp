/*
 * Turns the host's events into work on the engine's thread. Each entry point wraps its work in a
 * closure and returns at once, so the host sees no result and the effect comes later. The closures
 * pass the news on to RewardVideoManager, SDKManager or DataManager, which hold the state. The
 * table near the end lists the same functions by class and method name, so a host that fires
 * events by name takes the same path.
 */
#include "host/NativeCallbacks.h"

#include <functional>
#include <string>

#include "engine/scene/Director.h"
#include "host/RewardVideoManager.h"
#include "host/SDKManager.h"
#include "state/DataManager.h"
#include "state/SoundManager.h"

namespace {

// The callbacks change the scene graph and flags the frame loop reads, so none
// of their work may run on the host's thread.
void post(std::function<void()> work) { eng::Director::getInstance()->runOnMainThread(std::move(work)); }

// A full-screen advertisement muted the music; it comes back whatever happened.
void advertisementClosed(bool watched) {
    SoundManager::getInstance()->playBgSoundAD();
    RewardVideoManager::getInstance()->onRewardVideoClose(watched);
}

}  // namespace

extern "C" {

// Only the flag changes here. Badges are not shown by this event; that is tried when an
// interstitial reports success.
void Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoSuccess(HostEnv*, HostClass*) {
    post([] { RewardVideoManager::getInstance()->setRewardVideoSuccess(true); });
}

// Closed early: the music returns, but the manager stops at the false flag, so the item stays
// locked and pending.
void Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoClose(HostEnv*, HostClass*) {
    post([] { advertisementClosed(false); });
}

void Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoCloseComplete(HostEnv*, HostClass*) {
    post([] { advertisementClosed(true); });
}

void Java_com_trinketta_game_ADInterstialManager_onInterstitialSuccess(HostEnv*, HostClass*) {
    post([] {
        // The flag must be set first, because setRewardIconVisible(true) reads it and refuses to
        // show the badges while it is false. It also needs a reward video ready at this moment.
        DataManager::getInstance()->setInterstitialSuccess(true);
        RewardVideoManager::getInstance()->setRewardIconVisible(true);
    });
}

// An interstitial watched for a lock unlocks it like a completed reward video.
void Java_com_trinketta_game_ADInterstialManager_onInterstitialCloseComplete(HostEnv*, HostClass*) {
    post([] { advertisementClosed(true); });
}

void Java_com_trinketta_game_ADBannerManager_onBannerSuccess(HostEnv*, HostClass*) {
    post([] { SDKManager::getInstance()->onBannerSuccess(); });
}

void Java_com_trinketta_game_ADBannerManager_onBannerClose(HostEnv*, HostClass*) {
    post([] { SDKManager::getInstance()->onBannerClose(); });
}

void Trinketta_APPListManager_setAppListText(HostEnv*, HostClass*, const char* list) {
    // The host's string dies when we return: copy it before posting.
    post([text = std::string(list ? list : "")] {
        // Splitting the text is left to the posted work, so the host's thread pays only for the
        // copy.
        DataManager::getInstance()->setAppList(DataManager::getStringVector(text, ","));
    });
}

}  // extern "C"

#if defined(__ANDROID__)
#include "host/PlatformString.h"

// Goes through the text form so that both platforms share one path. The local string outlives the
// call, and the callee takes its own copy before posting, so nothing refers to it afterwards.
void Java_com_trinketta_game_APPListManager_setAppList(JNIEnv* env, jclass, jstring list) {
    std::string text = copyPlatformString(env, list);
    Trinketta_APPListManager_setAppListText(nullptr, nullptr, text.c_str());
}
#endif

namespace {

// clang-format off
constexpr NativeCallback kCallbacks[] = {
    {"ADRewardVideoManager", "onRewardVideoSuccess",
     Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoSuccess, nullptr},
    {"ADRewardVideoManager", "onRewardVideoClose", Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoClose,
     nullptr},
    {"ADRewardVideoManager", "onRewardVideoCloseComplete",
     Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoCloseComplete, nullptr},
    {"ADInterstialManager", "onInterstitialSuccess",
     Java_com_trinketta_game_ADInterstialManager_onInterstitialSuccess, nullptr},
    {"ADInterstialManager", "onInterstitialCloseComplete",
     Java_com_trinketta_game_ADInterstialManager_onInterstitialCloseComplete, nullptr},
    {"ADBannerManager", "onBannerSuccess", Java_com_trinketta_game_ADBannerManager_onBannerSuccess, nullptr},
    {"ADBannerManager", "onBannerClose", Java_com_trinketta_game_ADBannerManager_onBannerClose, nullptr},
    {"APPListManager", "setAppList", nullptr, Trinketta_APPListManager_setAppListText},
};
// clang-format on

}  // namespace

std::span<const NativeCallback> nativeCallbacks() { return kCallbacks; }

// Exact, case-sensitive match: "ADBannerManager.onBannerClose" finds the seventh row. The pointer
// leads into a constant table and stays valid for the whole run. Check which of `plain` and
// `withText` is set before calling, since each row fills just one.
const NativeCallback* findNativeCallback(std::string_view classDotMethod) {
    for (const NativeCallback& c : kCallbacks)
        if (classDotMethod == std::string(c.hostClass) + "." + c.method) return &c;
    return nullptr;
}
