/*
 * Checks how calls from the host cross over to the engine's thread. One test fires the entries of
 * nativeCallbacks() from a separate thread, joins it, and looks at the game state before and after
 * one frame: the effect must be absent first and present afterwards. The other calls the app-list
 * entry point with awkward texts and compares the list that DataManager holds once a frame has
 * run.
 */
#include <functional>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "host/NativeCallbacks.h"
#include "host/SDKManager.h"
#include "state/DataManager.h"
#include "tests/host/HostFixture.h"

namespace {

float musicVolume() { return eng::AudioEngine::getInstance()->getBackgroundMusicVolume(); }

using Logged = std::function<bool(const char* part)>;

}  // namespace

// Every callback, fired from a host thread, does its work only on the next frame of the engine's thread.
TEST_F(HostTest, HostCallbacksRunOnTheNextFrameOnTheEngineThread) {
    // A row with a null argument names an entry that takes no text. done is asked twice per row,
    // so it must read false from a fresh start and true after the frame.
    const struct {
        const char* callback;
        const char* argument;
        std::function<bool(const Logged& logged)> done;
    } cases[] = {
        {"ADRewardVideoManager.onRewardVideoSuccess", nullptr,
         [](const Logged&) { return RewardVideoManager::getInstance()->getRewardVideoSuccess(); }},
        {"ADRewardVideoManager.onRewardVideoClose", nullptr,
         [](const Logged&) { return musicVolume() == 1.0f; }},
        {"ADRewardVideoManager.onRewardVideoCloseComplete", nullptr,
         [](const Logged&) { return musicVolume() == 1.0f; }},
        {"ADInterstialManager.onInterstitialSuccess", nullptr,
         [](const Logged&) { return DataManager::getInstance()->getInterstitialSuccess(); }},
        {"ADInterstialManager.onInterstitialCloseComplete", nullptr,
         [](const Logged&) { return musicVolume() == 1.0f; }},
        {"ADBannerManager.onBannerSuccess", nullptr,
         [](const Logged&) { return SDKManager::getInstance()->getBannerSuccess(); }},
        {"ADBannerManager.onBannerClose", nullptr,
         [](const Logged&) { return DataManager::getInstance()->getBannerClose(); }},
        {"APPListManager.setAppList", "com.a,com.b",
         [](const Logged&) {
             return DataManager::getInstance()->getAppList() == std::vector<std::string>{"com.a", "com.b"};
         }},
    };
    const Logged seen = [this](const char* part) { return logged(part); };
    // Comparing counts makes a newly added entry point fail here until it gets a row.
    ASSERT_EQ(std::size(cases), nativeCallbacks().size()) << "every entry point is covered";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.callback);
        restartProcess();
        RewardVideoManager::getInstance()->reset();
        logLines_.clear();
        // With the volume at 0, the rows that wait for 1.0f cannot pass before their callback has
        // run.
        eng::AudioEngine::getInstance()->setBackgroundMusicVolume(0.0f);  // as a full-screen advertisement leaves it
        const NativeCallback* entry = findNativeCallback(c.callback);
        ASSERT_TRUE(entry);

        std::string argument = c.argument ? c.argument : "";
        std::thread hostThread([&] {
            if (entry->withText)
                entry->withText(nullptr, nullptr, argument.c_str());
            else
                entry->plain(nullptr, nullptr);
        });
        // After the join the entry point has returned, so the checks below do not race with it.
        hostThread.join();
        argument = "overwritten after the call";  // the entry point must have copied its text
        EXPECT_FALSE(c.done(seen)) << "nothing happens on the host's thread";
        frames(1);
        EXPECT_TRUE(c.done(seen)) << "the work ran in the next frame";
    }
}

TEST_F(HostTest, HostCallbackSetAppListSplitsAtEveryComma) {
    const struct {
        // Empty pieces count at the start and in the middle but not after a final comma: "a,b,"
        // gives two items, while ",a" gives an empty one and then a. Empty and null text both give
        // an empty list.
        const char* text;
        std::vector<std::string> list;
    } cases[] = {
        {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"a,b,", {"a", "b"}}, {"", {}}, {nullptr, {}},
    };
    for (const auto& c : cases) {
        // The old entry shows that empty or null text replaces the list rather than leaving it
        // alone.
        DataManager::getInstance()->setAppList({"stale"});
        Trinketta_APPListManager_setAppListText(nullptr, nullptr, c.text);
        frames(1);
        EXPECT_EQ(DataManager::getInstance()->getAppList(), c.list) << (c.text ? c.text : "(null)");
    }
}
