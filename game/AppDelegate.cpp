#include "game/AppDelegate.h"


#include "app/Layers.h"
#include "app/MonkeyCommand.h"
#include "app/ScreenManager.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "game/DriverTopics.h"
#include "game/GameMain.h"
#include "game/MonkeyWayOn.h"
#include "game/SceneTable.h"
#include "game/Wiring.h"
#include "host/HostDriverCommands.h"
#include "host/SDKManager.h"
#include "kit/KitDriverCommands.h"
#include "kit/ParManager.h"
#include "kit/lists/ListDriverCommands.h"
#include "privacy/JiaZhangView.h"
#include "privacy/YinSiView.h"
#include "promotion/AppManager.h"
#include "state/LocalManager.h"
#include "story/AlbumDriverCommands.h"
#include "story/ConfirmDriverCommands.h"
#include "story/OrderDriverCommands.h"
#include "workshops/WorkshopDriverTopics.h"

void AppDelegate::initGLContextAttrs() {
    // red, green, blue, alpha 8 bits, depth 24, stencil 8, no multisampling: what the display opens with.
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    wireSubsystems();
    registerGameDriverTopics();
    registerHostDriverCommands();
    registerKitDriverCommands();
    registerListDriverCommands();
    registerConfirmDriverCommands();
    registerOrderDriverCommands();
    registerAlbumDriverCommands();
    registerWorkshopDriverTopics();
    // Children play this: a grown-up lets every link out of the game.
    useParentalGate();
    // Moving on is a new scene or a workshop step; a screen rebuilt in place (a new language) is not.
    registerMonkeyCommand([] {
        std::string place = "scene=" + std::to_string(ScreenManager::getInstance()->getCurrentScene());
        int step = currentWorkshopStep();
        return step < 0 ? place : place + " step=" + std::to_string(step);
    }, monkeyWayOn);
    launchGame();
    return true;
}

void AppDelegate::launchGame() {
    registerSceneViews();
    GameMain().onRun();

    AppManager* apps = AppManager::getInstance();
    apps->addXinAppHttp();
    apps->addHuoBaoAppHttp();
    apps->addTuiChuAppHttp();

    if (eng::UserDefault::getInstance()->getBoolForKey(kKeyYinSiAgree, false)) {
        SDKManager::getInstance()->showSplash();
        ScreenManager::getInstance()->changeScene(SCENE_LOGO, false);
    } else {
        MainLayer::getInstance()->addUINode(BaseView::createView<YinSiView>().get());
    }
}

// Background only stops the frame loop; coming back restarts it.
void AppDelegate::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }
