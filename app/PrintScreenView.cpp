/*
 * Shows the snapshot card over the scene and turns taps on its buttons into requests to
 * PrintScreenManager. Running it plays the flash, loads the layout, and then places a fresh
 * snapshot and corrects the button shapes, both of which need the layout in UINode. Touches are
 * taken by a fixed-priority listener that lives from onEnter to onExit. Leaving also undoes what
 * the card changed outside itself: the hidden effect layer and the banner.
 */
#include "app/PrintScreenView.h"

#include "app/FrameEffects.h"
#include "app/Layers.h"
#include "app/PrintScreenManager.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "host/SDKManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

// The card is drawn upright and stretched over the window.
constexpr float kDesignW = kDesignHeight, kDesignH = kDesignWidth;
// One step ahead of EffectLayer's blocker at -99, so the card still gets its touches while a
// dragged copy exists.
constexpr int kTouchPriority = -100;
constexpr double kHideEffectsAfter = 0.2;
constexpr double kSlideOutSeconds = 0.5;

// Names of layout nodes; onTouchEnded compares against the same strings, so a renamed button must
// change in both places.
const char* const kButtons[] = {"close", "email", "photo"};

}  // namespace

// Gives null both before the layout is loaded and when it lacks the name, so callers check the
// result.
Node* PrintScreenView::part(const char* name) const { return UINode ? UINode->getChildByName(name) : nullptr; }

void PrintScreenView::onRun() {
    if (frameEffects().flash) frameEffects().flash();
    // From the bar the effects (guide hands, sparkles) go while the card shows.
    runAction(Sequence::create(DelayTime::create(kHideEffectsAfter), CallFunc::create([this] {
                                   Node* close = part("close");
                                   // Decided 0.2 s late, which leaves whoever opened the card time
                                   // to call onCloseVisible(false); without a visible close button
                                   // the effects stay.
                                   if (close && close->isVisible()) EffectLayer::getInstance()->setVisible(false);
                               })));
    // The flash above carries the shutter sound.

    Size win = Director::getInstance()->getWinSize();
    auto backdrop = Sprite::create("printscreen/printscreen_alpha_bg.png");
    backdrop->setPosition(win.width / 2, win.height / 2);
    backdrop->setScale(ScreenManager::getInstance()->getScreenBigScale(kDesignW, kDesignH));
    addChild(backdrop.get());

    RefPtr<Node> layout = ReaderManager::getInstance()->getNodeFromStudio(
        "printscreen/printscreen.csb", {ALIGN_CENTER, SCALE_STRETCH, kDesignW, kDesignH});
    if (!layout) return;  // logged by the loader; the card stays empty but can still be closed by a scene change
    // Must come before the next steps, since part() searches UINode.
    setUINode(layout.get());
    addChild(layout.get());
    placePicture();
    keepButtonsRound();
}

void PrintScreenView::placePicture() {
    Node* frame = part("png");
    RenderTexture* picture = PrintScreenManager::getInstance()->printScreen();
    if (!frame || !picture) return;
    Node* core = part("core");
    if (!core) return;
    // The manager reuses one picture, which may still hang in an earlier card's frame, and a node
    // can have only one parent. Passing false moves it without a cleanup.
    picture->removeFromParentAndCleanup(false);
    picture->setName("print_screen");
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    Size f = frame->getContentSize();
    picture->setPosition(f.width / 2, f.height / 2);
    // The window-sized picture covers the "core" area exactly.
    Size win = Director::getInstance()->getWinSize();
    Size c = core->getContentSize();
    // The picture is as large as the window, so dividing the core's scaled size by the window's
    // gives the factor. With a 1024 by 680 window and an unscaled core of 512 by 340, both factors
    // are 0.5.
    picture->setScale(c.width * core->getScaleX() / win.width, c.height * core->getScaleY() / win.height);
    frame->addChild(picture);
}

// The stretched layout would turn round buttons into ovals, so the longer axis is shrunk to match
// the shorter. In a 1024 by 680 window the layout's scales are about 1.51 and 0.66; a button's x
// scale becomes 0.66 / 1.51, about 0.44, and it shows at 0.66 both ways. This replaces the
// button's own scale on that axis.
void PrintScreenView::keepButtonsRound() {
    float sx = UINode->getScaleX(), sy = UINode->getScaleY();
    for (const char* name : kButtons) {
        Node* button = part(name);
        if (!button) continue;
        if (sx > sy)
            button->setScaleX(sy / sx);
        else
            button->setScaleY(sx / sy);
    }
}

// Has no effect until onRun has put the layout in place.
void PrintScreenView::onCloseVisible(bool visible) {
    if (Node* close = part("close")) close->setVisible(visible);
}

void PrintScreenView::onEnter() {
    if (!listener_) listener_ = makeTouchListener();
    // Checked apart from creation, so entering twice does not register the same listener again.
    if (!listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(),
                                                                                         kTouchPriority);
    BaseView::onEnter();
}

void PrintScreenView::onExit() {
    SDKManager::getInstance()->showBanner();
    // Undoes the delayed hide from onRun; otherwise guide hands and dragged copies would stay
    // invisible after the card is gone.
    EffectLayer::getInstance()->setVisible(true);
    if (listener_) Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
    BaseView::onExit();
}

bool PrintScreenView::onTouchBegan(Touch* touch, Event*) {
    // Clears the last choice, so a touch that misses the buttons cannot trigger an earlier one.
    ClickNode = nullptr;
    for (const char* name : kButtons) {
        Node* button = part(name);
        if (getIsClickNode(button, touch->getLocation())) {
            ClickNode = button;
            break;
        }
    }
    return true;  // a card over everything: nothing behind it hears the touch
}

void PrintScreenView::onTouchEnded(Touch*, Event*) {
    if (!ClickNode) return;
    // The name is copied and the pointer dropped before acting, so one touch leads to one action.
    std::string name = ClickNode->getName();
    ClickNode = nullptr;
    PrintScreenManager* shots = PrintScreenManager::getInstance();
    if (name == "email") {
        SoundManager::getInstance()->playClickToolDouDou();
        shots->sendEmailPrintScreen();
    } else if (name == "photo") {
        SoundManager::getInstance()->playClickToolDouDou();
        shots->savePrintScreen();
    } else if (name == "close") {
        close();
    }
}

void PrintScreenView::close() {
    clearEvent(true);
    SoundManager::getInstance()->playAddTool();
    Size win = Director::getInstance()->getWinSize();
    // Slides the card one window width to the right, then removes it; the removal leads to onExit,
    // which brings back the effects and the banner.
    runAction(Sequence::create(MoveTo::create(kSlideOutSeconds, Vec2(win.width, 0)), RemoveSelf::create()));
}
