/*
 * Shows the centred logo and, through an action on the view itself, asks ScreenManager for the
 * home scene half a second later.
 */
#include "app/LogoView.h"

#include "app/DesignSize.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace eng;

void LogoView::onRun() {
    Size win = Director::getInstance()->getWinSize();
    auto logo = Sprite::create("loader/logo.png");
    logo->setName("logo");
    // The picture is scaled against the 1024 by 680 design size, so it follows the window.
    logo->setScale(ScreenManager::getInstance()->getScreenBigScale(kDesignWidth, kDesignHeight));
    logo->setPosition(win.width / 2, win.height / 2);
    addChild(logo.get());
    runAction(Sequence::create(DelayTime::create(0.5),
                               CallFunc::create([] { ScreenManager::getInstance()->changeScene(SCENE_HOME, true); })));
}
