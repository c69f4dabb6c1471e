/*
 * Checks SDKManager's side of the host calls: the banner, advertisements, language and policy
 * window. The banner tests change scenes and fire host callbacks, then read what a banner touches
 * as one BannerState: two SDKManager flags, the backdrop, the position of the layers and the
 * closed flag. The other tests set answers on the scripted host or replace the policy window's
 * factory, and look at the recorded calls and the state that follows.
 */
#include <climits>
#include <functional>

#include "app/ScreenManager.h"
#include "engine/audio/AudioEngine.h"
#include "host/NativeCallbacks.h"
#include "host/SDKManager.h"
#include "state/DataManager.h"
#include "state/LanguageManager.h"
#include "tests/host/HostFixture.h"

namespace {

struct BannerState {
    bool wanted, loaded, backdrop;
    // Vertical offset of both layers: 0 without a banner, else the host's height plus 15, so an
    // answer of 50 gives 65.
    float layersY;
    bool closed;
};

bool operator==(const BannerState& a, const BannerState& b) {
    return a.wanted == b.wanted && a.loaded == b.loaded && a.backdrop == b.backdrop && a.layersY == b.layersY &&
           a.closed == b.closed;
}

// Google Test prints a mismatch through this operator and finds it because it shares BannerState's
// namespace.
std::ostream& operator<<(std::ostream& out, const BannerState& s) {
    return out << "{wanted " << s.wanted << ", loaded " << s.loaded << ", backdrop " << s.backdrop << ", y "
               << s.layersY << ", closed " << s.closed << "}";
}

void enter(CURRENTSCENE scene) { ScreenManager::getInstance()->changeScene(scene, false); }

}  // namespace

class SDKManagerBanner : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        DataManager::getInstance()->setFirstHome(true);  // the title's one-time policy request is not ours
        host_->setAnswer("getBannerHeight", "50");
    }
    BannerState state() const {
        SDKManager* sdk = SDKManager::getInstance();
        float y = MainLayer::getInstance()->getPositionY();
        // A mismatch is reported but does not stop the read, so a test that takes a state gets
        // this check along with it.
        EXPECT_EQ(UiLayer::getInstance()->getPositionY(), y) << "both layers move together";
        return {sdk->getBannerVisible(), sdk->getBannerSuccess(), backdrop_->isVisible(), y,
                DataManager::getInstance()->getBannerClose()};
    }
    void bannerLoaded() {
        Java_com_trinketta_game_ADBannerManager_onBannerSuccess(nullptr, nullptr);
        frames(1);
    }
    void bannerClosed() {
        Java_com_trinketta_game_ADBannerManager_onBannerClose(nullptr, nullptr);
        frames(1);
    }
};

TEST_F(SDKManagerBanner, StatesThroughARun) {
    const BannerState none{false, false, false, 0, false};
    const BannerState loadedOnly{false, true, false, 0, false};
    const BannerState shown{true, true, true, 65, false};
    // Closing clears the loaded flag as well, so this is not just loadedOnly with closed set.
    const BannerState closed{false, false, false, 0, true};
    // The steps share one run: each starts from the state its predecessor left, so they cannot be
    // reordered or dropped on their own.
    struct Step {
        const char* what;
        std::function<void()> act;
        BannerState expected;
    } steps[] = {
        {"the title wants no banner",
         [] {
             enter(SCENE_HOME);
             SDKManager::getInstance()->showBanner();
         },
         none},
        {"a banner loading on the title only marks success", [&] { bannerLoaded(); }, loadedOnly},
        {"the shop hall shows it, layers up by height + 15", [] { enter(SCENE_DATING); }, shown},
        {"a second success changes nothing", [&] { bannerLoaded(); }, shown},
        {"back to the title hides it and keeps success", [] { enter(SCENE_HOME); }, loadedOnly},
        {"the next scene shows it again", [] { enter(SCENE_XIANGLIAN); }, shown},
        {"the player closes it", [&] { bannerClosed(); }, closed},
        {"no later scene wants one", [] { enter(SCENE_DATING); }, closed},
        {"even once a new banner loads", [&] { bannerLoaded(); }, {false, true, false, 0, true}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(state(), step.expected) << step.what;
    }
    // The shop hall and SCENE_XIANGLIAN each ask once; neither the request on the title nor the
    // second success reaches the host.
    EXPECT_EQ(host_->countCalls("showBanner"), 2) << "no banner is asked for after the close";
}

TEST_F(SDKManagerBanner, WantedBeforeLoadedShowsWhenTheBannerArrives) {
    // The wish is kept while nothing is loaded, and the later success callback acts on it without
    // another scene change.
    enter(SCENE_JIAOHUO);
    EXPECT_EQ(state(), (BannerState{true, false, false, 0, false}));
    EXPECT_EQ(host_->countCalls("getBannerHeight"), 0) << "no height is needed before a banner is shown";
    bannerLoaded();
    EXPECT_EQ(state(), (BannerState{true, true, true, 65, false}));
}

TEST_F(SDKManagerBanner, AMissingHostMethodIsSkippedButOurStateStillChanges) {
    host_->setMissing("showBanner", true);
    host_->setMissing("getBannerHeight", true);
    bannerLoaded();
    enter(SCENE_DABAO);
    // The missing height counts as 0, so the offset is 0 + 15 = 15; the flags and the backdrop
    // change without an answer from the host.
    EXPECT_EQ(state(), (BannerState{true, true, true, 15, false})) << "a host without a height gives 15";
    EXPECT_EQ(host_->countCalls("showBanner"), 0);
    EXPECT_EQ(host_->countCalls("showInterstitial"), 1) << "the next call goes on as usual";
}

TEST_F(SDKManagerBanner, NoHostAtAllStillRuns) {
    HostBridge::install(nullptr);
    EXPECT_EQ(SDKManager::getInstance()->getBannerHeight(), 15);
    SDKManager::getInstance()->onApp("https://example.org");
    SDKManager::getInstance()->getLanguage();
    EXPECT_FALSE(SDKManager::getInstance()->getSDPictures().has_value()) << "the screenshot knows the host cannot say";
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_YINGYU);
}

TEST_F(HostTest, SDKManagerBannerHeightReadsALeadingInteger) {
    const struct {
        // Leading spaces and a sign are accepted and reading stops at the first other character: "
        // 7px" gives 7 + 15 = 22 and "-5" gives 10. Text without a number counts as 0. The
        // oversized number ends at INT_MAX, so adding 15 must not wrap round.
        const char* answer;
        int height;
    } cases[] = {
        {"50", 65}, {"  7px", 22}, {"abc", 15}, {"-5", 10}, {"", 15}, {"+3", 18}, {"99999999999", INT_MAX},
    };
    for (const auto& c : cases) {
        host_->setAnswer("getBannerHeight", c.answer);
        EXPECT_EQ(SDKManager::getInstance()->getBannerHeight(), c.height) << "'" << c.answer << "'";
    }
}

TEST_F(HostTest, SDKManagerAdvertisingHandOffs) {
    SDKManager* sdk = SDKManager::getInstance();
    DataManager::getInstance()->setInterstitialSuccess(true);
    sdk->showInterstial();
    EXPECT_FALSE(DataManager::getInstance()->getInterstitialSuccess()) << "the loaded interstitial is used up";

    RewardVideoManager::getInstance()->setRewardVideoSuccess(true);
    EXPECT_TRUE(sdk->isRewardVideoLoader());
    sdk->showRewardVideo();
    EXPECT_FALSE(sdk->isRewardVideoLoader());
    EXPECT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f) << "the video mutes the music";

    sdk->onApp("https://example.org/app");
    std::vector<std::string> calls;
    for (const HostCall& c : host_->getCalls()) calls.push_back(c.describe());
    // Comparing whole vectors checks the order, and also that isRewardVideoLoader made no host
    // call of its own.
    EXPECT_EQ(calls, (std::vector<std::string>{"host showInterstitial", "host showRewardVideo",
                                               "host onApp https://example.org/app"}));
}

TEST_F(HostTest, SDKManagerLanguageComesFromTheHostOnce) {
    host_->setAnswer("getLanguage", "9");
    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_DEVICE);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_FAYU);

    host_->clearCalls();
    host_->setAnswer("getLanguage", "none");
    // Choosing LANGUAGE_DEVICE makes the manager ask the host; "none" reads as 0, and the language
    // found earlier stays in place.
    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_DEVICE);
    EXPECT_EQ(host_->countCalls("getLanguage"), 1) << "an answer that reads as 0 is not asked again";
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_FAYU);
}

TEST_F(HostTest, SDKManagerPolicyWindowOpensAboveEverything) {
    setPolicyWindowFactory(nullptr);
    SDKManager::getInstance()->onYinSiZhengCe();
    EXPECT_TRUE(logged("no policy window")) << "until the window exists the link only says so";

    setPolicyWindowFactory([] {
        auto window = eng::Node::create();
        window->setName("policy");
        return window;
    });
    SDKManager::getInstance()->onYinSiZhengCe();
    // The factory outlives this test, so it is cleared before a failing check below can leave it
    // behind for others.
    setPolicyWindowFactory(nullptr);
    ASSERT_FALSE(root_->getChildren().empty());
    // Last among the root's children means it comes after the layers and the backdrop that the
    // fixture added.
    EXPECT_EQ(root_->getChildren().back()->getName(), "policy");
}
