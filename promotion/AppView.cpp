/*
 * Builds the scrolling panel, starts its filling and turns touches into scrolling, opening an app
 * or closing. onRun loads the layouts and hands over to startFilling, which calls getHttp at once
 * or polls it until both lists are loaded; from then on each finished slot starts the next. A
 * touch belongs either to the close button or to the panel as a whole, and in the second case the
 * release decides whether it was a tap. The first-opening flag in AppManager is shared by the run:
 * it delays the start here and slows the filling, and it is cleared when the panel exits.
 */
#include "promotion/AppView.h"

#include <cmath>

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "host/SDKManager.h"
#include "kit/EffectManager.h"
#include "promotion/PanelCommon.h"
#include "promotion/PromotedSlot.h"
#include "state/LabelTexts.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {
constexpr int kPriorityOverAnother = -11;  // over another panel or the exit dialog
constexpr int kPriority = -9;
constexpr float kSpinnerScale = 0.5f;
constexpr uint8_t kSpinnerOpacity = 155;
constexpr double kFirstOpeningPause = 0.5;
constexpr double kPollSeconds = 0.1;
constexpr double kCloseSqueeze = 0.3;
constexpr float kTapSlop = 20;
constexpr LabelText kSectionTexts[] = {{"xin_title/title", "apps_new"}, {"hot_title/title", "apps_hot"}};

bool hasChildNamed(const Node* parent, std::initializer_list<const char*> names) {
    if (!parent) return false;
    for (const char* name : names)
        if (parent->getChildByName(name)) return true;
    return false;
}
}  // namespace

RefPtr<AppView> AppView::create() { return BaseView::createView<AppView>(); }

void AppView::onEnter() {
    if (!listener_) {
        // This search has to come before setName below: the panel is already a child of its parent
        // and would otherwise find itself by the name "app_view" and take -11 with no other panel
        // open.
        bool overAnother = hasChildNamed(getParent(), {"app_view", "tuichu_view"});
        listener_ = makeTouchListener();
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            listener_.get(), overAnother ? kPriorityOverAnother : kPriority);
    }
    setName("app_view");
    SDKManager::getInstance()->hideBanner();
    BaseView::onEnter();  // NOLINT(bugprone-parent-virtual-call): a fixed place of its own, not the popups' rising one
}

void AppView::onExit() {
    // The flag holds for the whole first showing, not just its start, because the filling reads it
    // again for each slot.
    AppManager::getInstance()->setisFirst(false);
    // Renamed before the search that follows, which would otherwise find this closing panel under
    // its parent and leave the banner hidden.
    setName("removed_app_view");
    // Whoever is still open decides about the banner when it closes.
    bool othersOpen = hasChildNamed(getParent(), {"app_view", "tuichu_view", "cai_view"}) ||
                      UiLayer::getInstance()->getChildByName("cai_view");
    if (!othersOpen) SDKManager::getInstance()->showBanner();
    SUIView::onExit();  // takes the listener away
}

void AppView::onRun() {
    loadLayouts();
    if (!content_) return;
    if (spinner_) spinner_->setVisible(!AppManager::getInstance()->getisFirst());
    // On the first opening the spinner, hidden just above, comes back after 0.5 s together with
    // the start of the filling. On later openings the filling starts before the slide, so with
    // both lists loaded and the icons at hand the new section is complete before the panel moves.
    if (AppManager::getInstance()->getisFirst()) {
        promoted::after(this, kFirstOpeningPause, [this] {
            if (spinner_) spinner_->setVisible(true);
            startFilling();
        });
    } else {
        startFilling();
    }
    promoted::slideInFromLeft(this);
}

void AppView::loadLayouts() {
    ReaderManager* reader = ReaderManager::getInstance();
    Size win = Director::getInstance()->getWinSize();
    RefPtr<Node> backdrop = reader->getNodeFromStudio("apps/apps_bj_heng.csb", {ALIGN_CENTER, SCALE_COVER});
    RefPtr<Node> content = reader->getNodeFromStudio("apps/apps_heng.csb", {ALIGN_CENTER_TOP, SCALE_FIT});
    RefPtr<Node> closeBar = reader->getNodeFromStudio("apps/apps_heng_close.csb", {ALIGN_LEFT_TOP, SCALE_FIT});
    if (backdrop) {
        setUIBgNode(backdrop.get());
        addChild(backdrop.get());
    }

    RefPtr<ScrollView> scroll = ScrollView::create(win);
    scroll->setName("scroll_view");
    scroll->setDirection(ScrollDirection::Vertical);
    scroll->setAnchorPoint(Vec2(0, 0));
    scroll->setPosition(0, 0);
    scroll->setSwallowTouches(false);
    scroll->setBounceable(false);
    // Until the grid is laid out the content is one window high and does not move.
    scroll->setContentSize(win);
    addChild(scroll.get());
    scroll_ = scroll.get();
    if (content) {
        content_ = content.get();
        setUINode(content_);
        scroll->getContainer()->addChild(content_);
    }
    scroll->setContentOffset(scroll->minContainerOffset());

    // The bar is a child of the panel and not of the scroll view, so it stays in place while the
    // content scrolls under it. It moves right by the left edge of the safe area, cut to whole
    // units: an edge at 44.7 shifts it by 44.
    if (closeBar) {
        closeLayer_ = closeBar.get();
        closeBar->setName("close_bar");
        float inset = std::trunc(Director::getInstance()->getSafeAreaRect().origin.x);
        closeBar->setPositionX(closeBar->getPositionX() + inset);
        addChild(closeBar.get());
    }
    // Without the content layout the slot, grid and spinner pointers stay null, and onRun stops on
    // the same condition.
    if (!content_) return;
    // The close button that works is the one in the bar; a copy in the scrolled layout would move
    // with the content and is not tested for touches.
    for (const auto& child : content_->getChildren())
        if (child->getName() == "close") child->setVisible(false);

    Node* gundong = content_->getChildByName("gundong");
    newSlots_ = gundong ? gundong->getChildByName("xin") : nullptr;
    grid_ = gundong ? gundong->getChildByName("gengduo") : nullptr;
    // Slots start hidden and showIcon reveals them one by one, so a slot that gets no app stays
    // invisible.
    if (newSlots_)
        for (const auto& slot : newSlots_->getChildren()) slot->setVisible(false);
    translateLabels(gundong, kSectionTexts);

    RefPtr<Sprite> spinner = promoted::makeSpinner();
    spinner->setScale(kSpinnerScale);
    spinner->setOpacity(kSpinnerOpacity);
    content_->addChild(spinner.get());
    spinner_ = spinner.get();
    if (newSlots_ && newSlots_->getChildrenCount() > 0) promoted::moveSpinnerOnto(spinner_, newSlots_->getChildren()[0].get());
}

// With both lists loaded no poll is needed. Otherwise getHttp runs every 0.1 s under kPollTag, the
// tag by which it stops the poll itself; when the hot list comes first, it can lay out the grid
// while the new list is still awaited.
void AppView::startFilling() {
    AppManager* apps = AppManager::getInstance();
    if (apps->isXinLoaded() && apps->isHuoBaoLoaded()) {
        getHttp();
        return;
    }
    promoted::every(this, kPollSeconds, kPollTag, [this] { getHttp(); });
}

// --- touches ---

bool AppView::onTouchBegan(Touch* touch, Event*) {
    if (!touchEnabled_) return false;
    setClickNode(nullptr);
    // The close button is tested before the scroll view sees the touch, so pressing it never
    // starts a scroll.
    Node* closeButton = closeLayer_ ? closeLayer_->getChildByName("close") : nullptr;
    if (getIsClickNode(closeButton, touch->getLocation())) {
        setClickNode(closeButton);
        return true;
    }
    if (scroll_) scroll_->onTouchBegan(touch);
    // The panel as its own click node stands for "scroll or tap, not yet known"; onTouchEnded
    // tells them apart by the distance from touchStart_.
    setClickNode(this);
    touchStart_ = touchCurrent_ = touch->getLocation();
    return true;
}

void AppView::onTouchMoved(Touch* touch, Event*) {
    // When the grid ends within the window, moves are not passed on and the content stays still.
    if (getClickNode() != this || !taller_) return;
    if (scroll_) scroll_->onTouchMoved(touch);
    touchCurrent_ = touch->getLocation();
}

void AppView::onTouchEnded(Touch* touch, Event*) {
    Node* clicked = getClickNode();
    setClickNode(nullptr);
    if (!clicked) return;
    // A click node other than the panel can only be the close button, since onTouchBegan sets no
    // third kind.
    if (clicked != this) {
        close(clicked);
        return;
    }
    if (scroll_) scroll_->onTouchEnded(touch);
    Vec2 end = touch->getLocation();
    // Each axis is measured by itself and exactly 20 still counts as a tap: 15 across and 18 up
    // opens the app, 21 on either axis was a scroll.
    if (std::fabs(end.x - touchStart_.x) > kTapSlop || std::fabs(end.y - touchStart_.y) > kTapSlop) return;
    if (const APP_TYPE* app = tappedApp(end)) SDKManager::getInstance()->onApp(app->app_link);
}

// A touch taken away from the panel opens nothing.
void AppView::onTouchCancelled(Touch* touch, Event*) {
    if (getClickNode() == this && scroll_) scroll_->onTouchCancelled(touch);
    setClickNode(nullptr);
}

// Finds the slot under the point, first in the new section and then row by row in the grid, and
// looks its name up in the list that filled that section. Null means that no slot was hit or no
// app matches the name.
const APP_TYPE* AppView::tappedApp(Vec2 point) {
    AppManager* apps = AppManager::getInstance();
    if (newSlots_)
        for (const auto& slot : newSlots_->getChildren())
            if (getIsClickNode(slot.get(), point)) return promoted::findApp(apps->getXinApps(), slot->getName());
    if (!grid_) return nullptr;
    for (const auto& row : grid_->getChildren()) {
        Node* slots = row->getChildByName("gengduo");
        if (!slots) continue;
        for (const auto& slot : slots->getChildren())
            if (getIsClickNode(slot.get(), point)) return promoted::findApp(apps->getHuoBaoApps(), slot->getName());
    }
    return nullptr;
}

void AppView::close(Node* button) {
    EffectManager::getInstance()->playToFlatToInit(button, button->getScaleX(), button->getScaleY());
    SoundManager::getInstance()->playEffect("apps/click_btn.mp3");
    // Touches are refused from here on, so a second tap during the slide cannot start the closing
    // again.
    touchEnabled_ = false;
    promoted::slideOutAndRemove(this, -Director::getInstance()->getWinSize().width, kCloseSqueeze);
}
