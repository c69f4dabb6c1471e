#include "game/GameMain.h"

#include <cstdlib>
#include <ctime>

#include "app/ButtonLayer.h"
#include "app/DesignSize.h"
#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "host/SDKManager.h"
#include "state/Album.h"
#include "state/LocalManager.h"

using namespace eng;

namespace {

// A layer kept from an earlier root scene (tests build several) moves to the new one.
void stack(Scene* root, Node* layer) {
    if (!layer) return;
    layer->removeFromParentAndCleanup(true);
    root->addChild(layer, 0);
}

constexpr const char* kAmbient = "ambient_sparkles";

// The banner's backdrop spans the frame's width at the bottom; the sparkles float from its centre.
void placeFrameParts() {
    Scene* root = Director::getInstance()->getRunningScene();
    if (!root) return;
    Size win = Director::getInstance()->getWinSize();
    if (Node* ad = root->getChildByName("banner_bg")) {
        float h = static_cast<float>(SDKManager::getInstance()->getBannerHeight());
        ad->setPosition(win.width / 2, h);
        Size adSize = ad->getContentSize();
        for (const auto& black : ad->getChildren()) {
            Size blackSize = black->getContentSize();
            black->setPosition(adSize.width / 2, adSize.height);
            if (blackSize.width > 0 && blackSize.height > 0)
                black->setScale(win.width / blackSize.width, h / blackSize.height);
        }
    }
    if (Node* ambient = root->getChildByName(kAmbient)) {
        ambient->setPosition(win.width / 2, win.height / 2);
        ambient->setScale(ScreenManager::getInstance()->getScreenSmallScale(kDesignWidth, kDesignHeight));
    }
}

void addBannerBackdrop(Scene* root) {
    auto ad = Sprite::create("ad.png");
    ad->setAnchorPoint({0.5f, 1.0f});
    ad->setName("banner_bg");
    root->addChild(ad.get());
    ad->setVisible(false);
    auto black = Sprite::create("hei.png");
    black->setAnchorPoint({0.5f, 1.0f});
    ad->addChild(black.get(), -1);
}

// The sparkles float over the scenes, beneath the bar, the popups and every dialog. The consent
// dialog before the first scene lives in the scene's layer, so they wait for the first scene.
void addAmbientSparkles(Scene* root) {
    auto ambient = ParticleSystem::create("particle/beijng/particle_tu.plist");
    if (!ambient) return;
    ambient->setName(kAmbient);
    ambient->setVisible(false);
    root->addChild(ambient.get());
}

}  // namespace

void GameMain::onRun() {
    // A headless run is a script that must repeat: it starts from the same random sequence every time
    // (as an unseeded C program does), and `seed N` picks another; so does a test, which runs the game without an
    // application. A player gets a fresh one each launch.
    const eng::Application* app = eng::Application::getInstance();
    bool player = app && !app->options().headless;
    std::srand(player ? static_cast<unsigned>(std::time(nullptr)) : 1u);
    FileUtils* files = FileUtils::getInstance();
    for (const char* path : {"common", "sound", "particle"}) files->addSearchPath(path);

    auto root = Scene::create();
    Director::getInstance()->runWithScene(root.get());
    LocalManager::getInstance()->readLocal();
    // The album is read back now, so a damaged one is mended and said so at launch.
    Album::getInstance()->pieces();

    stack(root.get(), MainLayer::getInstance());
    addAmbientSparkles(root.get());
    stack(root.get(), ButtonLayer::getInstance());
    stack(root.get(), UiLayer::getInstance());
    stack(root.get(), XinShouLayer::getInstance());
    stack(root.get(), EffectLayer::getInstance());
    addBannerBackdrop(root.get());
    placeFrameParts();
    ScreenManager::getInstance()->setFrameRefitted(placeFrameParts);
}
