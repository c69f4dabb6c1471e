/*
 * Hands functions and factories to the lower subsystems, which call back through them without
 * including the classes behind them. Most hooks look up their singleton when they are called, so
 * wiring itself builds no view. The second half of the work is the table of calls per scene, which
 * the ScreenManager reaches through makeSceneCalls.
 */
#include "game/Wiring.h"

#include <map>
#include <vector>

#include "app/ButtonLayer.h"
#include "app/FrameEffects.h"
#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "host/PingFenManager.h"
#include "host/RewardVideoManager.h"
#include "host/SDKManager.h"
#include "kit/EffectManager.h"
#include "kit/HeadManager.h"
#include "kit/ParManager.h"
#include "privacy/YinSiZhengCeKuangView.h"
#include "privacy/YinSiZhengCeManager.h"
#include "privacy/YinSiZhengCeView.h"
#include "promotion/AppView.h"
#include "promotion/CaiNiXiHuanView.h"
#include "promotion/MoreGamesPanel.h"
#include "promotion/MoreGamesView.h"
#include "promotion/TuiChuView.h"
#include "state/DataManager.h"
#include "state/LanguageManager.h"
#include "story/AlbumButton.h"
#include "story/PingFenView.h"
#include "story/QueDingView.h"
#include "story/RecommendedApps.h"
#include "story/TitleButtons.h"
#include "workshops/JewelleryKinds.h"
#include "workshops/steps/Finish.h"

namespace {

// The stored flag makes this a one-time step: the first arrival runs addYinSiHttp and then sets
// the flag, and later arrivals return at once.
void firstArrivalAtHome() {
    if (DataManager::getInstance()->getFirstHome()) return;
    YinSiZhengCeManager::getInstance()->addYinSiHttp();
    DataManager::getInstance()->setFirstHome(true);
}
void allInit() { SDKManager::getInstance()->onAllInit(); }
void ratingCheck() { PingFenManager::getInstance()->check_add_pingfen(); }
void banner() { SDKManager::getInstance()->showBanner(); }
void interstitial() { SDKManager::getInstance()->showInterstial(); }

using SceneCallList = std::vector<void (*)()>;

// The calls each scene makes just before its view is built, in order; every workshop of the kinds table makes the
// workshops' calls.
std::map<int, SceneCallList> sceneCallTable() {
    // Order within a list matters to the reader of a run: the hall, for example, makes its rating
    // check before it asks for the banner. Scenes not listed, such as SCENE_JUQING, make no calls.
    std::map<int, SceneCallList> table = {
        {SCENE_LOGO, {allInit}},
        {SCENE_HOME, {firstArrivalAtHome}},
        {SCENE_DATING, {ratingCheck, banner}},
        {SCENE_DABAO, {banner, interstitial}},
        {SCENE_JIAOHUO, {banner}},
    };
    // Assignment through the index replaces an existing list instead of adding to it, so a kind
    // sharing a number with a scene above would drop that scene's own calls. Kinds without a view
    // are entered too.
    for (const JewelleryKind& kind : jewelleryKinds()) table[kind.scene] = {banner, interstitial};
    return table;
}

void makeSceneCalls(int scene) {
    // Built on the first call and kept for the rest of the run, so later changes to the kinds
    // table would not show up here.
    static const std::map<int, SceneCallList> table = sceneCallTable();
    auto it = table.find(scene);
    if (it == table.end()) return;
    for (auto call : it->second) call();
}

// Asked for afresh each time the banner code needs the layers, so no layer pointer is held between
// calls.
std::vector<eng::Node*> screenLayers() { return {MainLayer::getInstance(), UiLayer::getInstance()}; }
// Relies on the order of the scene numbers: a new scene numbered below SCENE_MAP would never get a
// banner, even with the banner call in its list.
bool bannerWanted() { return ScreenManager::getInstance()->getCurrentScene() >= SCENE_MAP; }

}  // namespace

void wireSubsystems() {
    // The query returns nothing; getLanguage itself passes the host's answer to the
    // LanguageManager.
    setDeviceLanguageQuery([] { SDKManager::getInstance()->getLanguage(); });
    // Below the story scenes (nothing yet, logo, title) no banner is wanted.
    setBannerStage({screenLayers, bannerWanted});
    setFrameEffects({
        .appear = [](eng::Node* node) { ParManager::getInstance()->addChuXianParticle(node); },
        .squash = [](eng::Node* node, float sx,
                     float sy) { EffectManager::getInstance()->playToFlatToInit(node, sx, sy); },
        .flash = [] { EffectManager::getInstance()->addPrintScreen(); },
        .clearGuides =
            [] {
                // Both kinds of guide are removed, since the frame does not say which one is
                // showing.
                HeadManager::getInstance()->removeClickHead();
                HeadManager::getInstance()->removeMoveHead();
            },
    });
    setExitDialogFactory(TuiChuView::create);
    setMoreGamesButtonFactory(MoreGamesBtnView::create);
    setAlbumOpener(openAlbumFromBar);
    setTitleButtonMaker(kTitleSlotMoreGames, MoreGamesView::create);
    setConfirmationOpener([](eng::Node* piece) { QueDingView::addToRootScene(piece); });
    setRatingPromptOpener(PingFenView::open);
    setPolicyWindowFactory(YinSiZhengCeKuangView::create);
    setTitleButtonMaker(kTitleSlotPolicy, YinSiZhengCeView::create);
    setRecommendedAppsFactory(CaiNiXiHuanView::make);
    setMoreGamesPanelMaker([]() -> eng::RefPtr<eng::Node> { return AppView::create(); });
    // An item that opens plays the same particle effect as the frame's appear hook.
    setRewardStage({
        .screens = []() -> eng::Node* { return MainLayer::getInstance(); },
        .unlocked = [](eng::Node* item) { ParManager::getInstance()->addChuXianParticle(item); },
    });
    ScreenManager::getInstance()->setSceneCalls(makeSceneCalls);
}
