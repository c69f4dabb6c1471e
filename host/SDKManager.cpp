/*
 * Turns the game's requests into host calls and keeps the local state that goes with them. A
 * banner needs two things, which may come in either order: the game wanting it and the host having
 * loaded it. showBanner and onBannerSuccess each set one flag and then call changeBanner, which
 * acts only when both are set. Links take another path: each is wrapped in a function and given to
 * the link gate, which decides when or whether it runs.
 */
#include "host/SDKManager.h"

#include <cctype>
#include <climits>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/HostBridge.h"
#include "host/RewardVideoManager.h"
#include "state/DataManager.h"
#include "state/LanguageManager.h"
#include "state/SoundManager.h"

namespace {

// The C library's atoi rule without its overflow trouble: blanks, a sign, digits
// up to the first other character; no digits gives 0; out of range saturates.
int leadingInt(const std::string& text) {
    // For example, " 42px" gives 42, "-7" gives -7 and "px" gives 0.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // The limit is one past INT_MAX so that "-2147483648" still comes out exactly as INT_MIN.
        // Stopping here also keeps value far from overflowing, however many digits follow.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

constexpr int kBannerMargin = 15;

eng::Scene* runningScene() { return eng::Director::getInstance()->getRunningScene(); }

PolicyWindowFactory g_policyWindowFactory = nullptr;
BannerStage g_bannerStage;

std::vector<eng::Node*> bannerLayers() {
    return g_bannerStage.layers ? g_bannerStage.layers() : std::vector<eng::Node*>{};
}

}  // namespace

void setPolicyWindowFactory(PolicyWindowFactory factory) { g_policyWindowFactory = factory; }

void setBannerStage(BannerStage stage) { g_bannerStage = stage; }

SDKManager* SDKManager::getInstance() {
    // Created on first use and never deleted, so the pointer stays valid until the process ends.
    static SDKManager* instance = new SDKManager();
    return instance;
}

// The backdrop is found by name on the running scene; without a scene or such a child nothing
// happens.
void SDKManager::setBackdropVisible(bool visible) {
    eng::Scene* scene = runningScene();
    if (!scene) return;
    if (eng::Node* backdrop = scene->getChildByName("banner_bg")) backdrop->setVisible(visible);
}

void SDKManager::placeLayers(float y) {
    for (eng::Node* layer : bannerLayers()) layer->setPositionY(y);
}

int SDKManager::getBannerHeight() {
    int height = leadingInt(HostBridge::callText("getBannerHeight").value_or(""));
    // An answer of "50" gives 65, and a missing or empty answer gives 15. The comparison comes
    // before the addition because adding the margin near INT_MAX would overflow.
    return height > INT_MAX - kBannerMargin ? INT_MAX : height + kBannerMargin;
}

void SDKManager::showBanner() {
    // With no stage wired, or on a screen that wants no banner, the call ends before any flag
    // changes or the host is asked.
    if (!g_bannerStage.wantsBanner || !g_bannerStage.wantsBanner()) return;
    if (DataManager::getInstance()->getBannerClose()) return;
    setBannerVisible(true);
    changeBanner();
    HostBridge::callVoid("showBanner");
}

// Runs from both sides of the banner's arrival; the earlier of the two calls finds one flag unset
// and leaves the screen as it is.
void SDKManager::changeBanner() {
    if (!getBannerSuccess() || !getBannerVisible()) return;
    setBackdropVisible(true);
    // The height is asked for each layer: the host may change its mind in between.
    for (eng::Node* layer : bannerLayers()) layer->setPositionY(static_cast<float>(getBannerHeight()));
}

// The loaded flag is kept, so the next showBanner can lift the layers at once without waiting for
// another report.
void SDKManager::hideBanner() {
    setBannerVisible(false);
    setBackdropVisible(false);
    placeLayers(0);
    HostBridge::callVoid("hideBanner");
}

// A repeated report is ignored while the loaded flag is set.
void SDKManager::onBannerSuccess() {
    if (getBannerSuccess()) return;
    setBannerSuccess(true);
    changeBanner();
}

// Besides undoing the layout, this records the closing in DataManager, and showBanner refuses for
// as long as that record stands.
void SDKManager::onBannerClose() {
    setBackdropVisible(false);
    placeLayers(0);
    setBannerVisible(false);
    setBannerSuccess(false);
    DataManager::getInstance()->setBannerClose(true);
}

// Both the ready flag and the badges are cleared before the host is asked, so a later report of a
// fresh interstitial is not wiped out.
void SDKManager::showInterstial() {
    DataManager::getInstance()->setInterstitialSuccess(false);
    RewardVideoManager::getInstance()->setRewardIconVisible(false);
    HostBridge::callVoid("showInterstitial");
}

// The ready flag drops here, so isRewardVideoLoader answers false until it is set again.
void SDKManager::showRewardVideo() {
    SoundManager::getInstance()->stopBgSoundAD();
    RewardVideoManager::getInstance()->setRewardVideoSuccess(false);
    HostBridge::callVoid("showRewardVideo");
}

bool SDKManager::isRewardVideoLoader() { return RewardVideoManager::getInstance()->getRewardVideoSuccess(); }

void SDKManager::showSplash() { HostBridge::callVoid("showSplash"); }

void SDKManager::onAllInit() { HostBridge::callVoid("onAllInit"); }

void SDKManager::getLanguage() {
    LanguageManager::getInstance()->setCurrentLanguage(leadingInt(HostBridge::callText("getLanguage").value_or("")));
}

void SDKManager::onExit() { HostBridge::callVoid("onExit"); }

namespace {
// The gate lives inside the function so that it is constructed before its first use, whichever
// caller comes first.
LinkGate& linkGate() {
    static LinkGate gate;
    return gate;
}

}  // namespace

// A gate takes ownership of `leave` and may call it after this function has returned, so `leave`
// must not hold references to the caller's locals.
void throughLinkGate(std::function<void()> leave) {
    if (linkGate())
        linkGate()(std::move(leave));
    else
        leave();
}

void setLinkGate(LinkGate gate) { linkGate() = std::move(gate); }

void SDKManager::onApp(const std::string& link) {
    // The link is captured by copy because the gate may run this after the caller's string is
    // gone.
    throughLinkGate([link] { HostBridge::callWithText("onApp", link); });
}

// An empty `asked` is allowed, and a set one runs after the host call even if the host lacks the
// method.
void SDKManager::onCommon(std::function<void()> asked) {
    throughLinkGate([asked = std::move(asked)] {
        HostBridge::callVoid("onCommon");
        if (asked) asked();
    });
}

void SDKManager::showCommon() {
    throughLinkGate([] { HostBridge::callVoid("showCommon"); });
}

std::optional<std::string> SDKManager::getSDPictures() { return HostBridge::callText("getSDPictures"); }

void SDKManager::savePrintScreen() { HostBridge::callVoid("savePrintScreen"); }

void SDKManager::sendEmailPrintScreen() { HostBridge::callVoid("sendEmailPrintScreen"); }

// Each call makes a new window; without a running scene the factory is not called at all.
void SDKManager::onYinSiZhengCe() {
    eng::Scene* scene = runningScene();
    if (!scene) return;
    eng::RefPtr<eng::Node> window = g_policyWindowFactory ? g_policyWindowFactory() : nullptr;
    if (!window) {
        eng::log("host: no policy window to open");
        return;
    }
    scene->addChild(window.get());
}

// Clears only the two banner flags; the wired stage, policy factory and link gate stay, and no
// layer is moved back.
void SDKManager::reset() {
    BannerVisible = false;
    BannerSuccess = false;
}
