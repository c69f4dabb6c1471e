/*
 * Covers the window with one picture that fades in over half a second, and later dissolves it in
 * tiles. Entering the scene sets up the touch listener and, the first time only, the picture.
 * ScreenManager calls refit when the window's size changes and onClear once the next view is
 * built.
 */
#include "app/LoadingView.h"

#include "app/DesignSize.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/FadeOutTiles.h"

using namespace eng;

RefPtr<LoadingView> LoadingView::create() {
    auto v = makeRef<LoadingView>();
    v->init();
    return v;
}

void LoadingView::onEnter() {
    GridNode::onEnter();
    // A view that enters again gets a new listener only if the old one is no longer registered, so
    // two never stack up.
    if (!swallow_ || !swallow_->isRegistered()) {
        swallow_ = EventListenerTouchOneByOne::create();
        swallow_->setSwallowTouches(true);
        swallow_->onTouchBegan = [](Touch*, Event*) { return true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow_.get(), this);
    }
    if (built_) return;
    built_ = true;
    auto picture = Sprite::create("loader/loading.png");
    picture->setName("loading");
    picture->setOpacity(0);
    addChild(picture.get());
    // The picture is looked up by name among the children, so it must be named and added before
    // this call.
    refit();
    picture->runAction(FadeTo::create(0.5, 255));
}

void LoadingView::refit() {
    Node* picture = getChildByName("loading");
    if (!picture) return;
    Size win = Director::getInstance()->getWinSize();
    picture->setPosition(win.width / 2, win.height / 2);
    picture->setScale(ScreenManager::getInstance()->getScreenBigScale(kDesignWidth, kDesignHeight));
}

void LoadingView::onClear() {
    runAction(FadeOutTRTiles::create(1.5, 8, 8).get());
    // The wait equals the 1.5 s of the tile fade; a shorter one would cut the dissolve off.
    runAction(Sequence::create(DelayTime::create(1.5), RemoveSelf::create()));
}
