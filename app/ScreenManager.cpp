#include "app/ScreenManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/BaseView.h"
#include "app/ButtonLayer.h"
#include "app/FrameEffects.h"
#include "app/Layers.h"
#include "app/LoadingView.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/studio/SceneReader.h"
#include "host/SDKManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {
// Stops the timers of a tree that is only shown until it is torn down.
void freeze(Node* node) {
    // pauseTarget is called for this one node, so the children are visited one by one.
    Director::getInstance()->getActionManager()->pauseTarget(node);
    for (const auto& child : node->getChildren()) freeze(child.get());
}
}  // namespace

ScreenManager* ScreenManager::getInstance() {
    static ScreenManager* instance = new ScreenManager();
    return instance;
}

void ScreenManager::changeScene(CURRENTSCENE scene, bool withLoading) {
    SDKManager::getInstance()->hideBanner();
    SUIManager::getInstance()->setSUIView_index(0);
    // Only the workshops' entries save a piece: the one the player made goes on to packaging.
    if (scene == SCENE_DABAO) {
        auto it = scenes_.find(currentScene);
        Node* view = MainLayer::getInstance()->getUINode();
        if (view && it != scenes_.end() && it->second.savePiece) it->second.savePiece(view);
    }
    currentScene = scene;
    Director::getInstance()->frameTimes().restart();  // `print frames` tells this change's longest frame
    ButtonLayer::getInstance()->setNextVisible(false);
    EffectLayer::getInstance()->removeAllChildren();
    XinShouLayer::getInstance()->removeAllChildren();
    if (frameEffects().clearGuides) frameEffects().clearGuides();

    if (!withLoading) {
        tearDownOldScene();
        loadingCallBack();
        return;
    }
    // Under the loading screen the old scene only shows until it is torn down;
    // its own timers must not change the scene again (a customer walking out
    // would otherwise take the player to the hall after a tap on home).
    freeze(MainLayer::getInstance());
    freeze(UiLayer::getInstance());
    RefPtr<LoadingView> loading = LoadingView::create();
    EffectLayer::getInstance()->addChild(loading.get(), 200);
    LoadingView* raw = loading.get();
    loading->runAction(Sequence::create(DelayTime::create(0.6), CallFunc::create([this] { tearDownOldScene(); }),
                                        DelayTime::create(0.4), CallFunc::create([] {
                                            Director::getInstance()->getTextureCache()->removeUnusedTextures();
                                            SceneReader::purgeCache();
                                        }),
                                        DelayTime::create(0.3), CallFunc::create([this] { loadingCallBack(); }),
                                        DelayTime::create(0.2), CallFunc::create([raw] { raw->onClear(); })));
}

void ScreenManager::tearDownOldScene() {
    UiLayer::getInstance()->removeAllChildren();
    MainLayer::getInstance()->removeAllChildren();
    SoundManager::getInstance()->stopAllEffect();
    MainLayer::getInstance()->setUINode(nullptr);
    // Between two scenes nothing is half done: the place to follow a resized window.
    refitToWindow();
}

void ScreenManager::makeSceneCalls(int scene) {
    if (sceneCalls_) sceneCalls_(scene);
}

void ScreenManager::loadingCallBack() {
    if (Scene* root = Director::getInstance()->getRunningScene())
        if (Node* sparkles = root->getChildByName("ambient_sparkles")) sparkles->setVisible(true);
    if (currentScene != SCENE_LOGO) SoundManager::getInstance()->playBgSound("sound/bg.mp3");
    ButtonLayer::getInstance()->changeScene();
    if (currentScene < SCENE_LOGO || currentScene > SCENE_JIAOHUO) return;
    makeSceneCalls(currentScene);
    auto it = scenes_.find(currentScene);
    if (it == scenes_.end() || !it->second.createView) return;  // its view has not been built yet
    RefPtr<Node> view = it->second.createView();
    MainLayer::getInstance()->addUINode(view.get());
}

bool ScreenManager::refitToWindow() {
    // A window smaller than this is being minimised or dragged shut, not played in.
    constexpr float kSmallestSide = 200;
    Display* display = Director::getInstance()->getDisplay();
    if (!display) return false;
    // In points: a high-density screen shows the same layout, only sharper.
    Size window = display->windowPoints(), frame = display->size();
    if (window == frame || window.width < kSmallestSide || window.height < kSmallestSide) return false;
    window = Size(std::floor(window.width), std::floor(window.height));
    log("window: the next scene is laid out for %gx%g (was %gx%g)", window.width, window.height, frame.width,
        frame.height);
    display->setFrameSize(window);
    if (Scene* root = Director::getInstance()->getRunningScene()) root->setContentSize(window);
    ButtonLayer::getInstance()->reset();
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        if (auto* loading = dynamic_cast<LoadingView*>(child.get())) loading->refit();
    if (frameRefitted_) frameRefitted_();
    return true;
}

// The larger ratio makes the design cover the window: 960x640 in a 1280x720 window gives
// max(1.333, 1.125) = 1.333, and the height overflows.
float ScreenManager::getScreenBigScale(float dW, float dH) const {
    Size w = Director::getInstance()->getWinSize();
    return std::max(w.width / dW, w.height / dH);
}

// The smaller ratio keeps the whole design visible: with the same sizes it is 1.125, which leaves
// room at the sides.
float ScreenManager::getScreenSmallScale(float dW, float dH) const {
    Size w = Director::getInstance()->getWinSize();
    return std::min(w.width / dW, w.height / dH);
}

float ScreenManager::getScreenFullScaleX(float dW) const { return Director::getInstance()->getWinSize().width / dW; }

float ScreenManager::getScreenFullScaleY(float dH) const { return Director::getInstance()->getWinSize().height / dH; }

// Multiplies the node's scale by those of its ancestors, so 0.5 under a parent at 2 gives 1. A
// null node also gives 1.
float ScreenManager::getScreenNodeScaleX(const Node* node) const {
    float s = 1;
    for (const Node* n = node; n; n = n->getParent()) s *= n->getScaleX();
    return s;
}

float ScreenManager::getScreenNodeScaleY(const Node* node) const {
    float s = 1;
    for (const Node* n = node; n; n = n->getParent()) s *= n->getScaleY();
    return s;
}

// One hidden ancestor is enough for false. The walk starts at the parent, so the node's own flag
// plays no part; null gives false and a node without a parent gives true.
bool ScreenManager::getScreenNodeVisible(const Node* node) const {
    if (!node) return false;
    for (const Node* n = node->getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
