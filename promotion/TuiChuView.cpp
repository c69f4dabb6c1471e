/*
 * Slides in an exit board, fills its app slots one after another and acts on taps. Entering hides
 * the banner; leaving shows it again unless another covering view remains. Building the board
 * hides the slots and puts spinners in their places, then starts filling at once or polls until
 * the exit list is loaded. Filling is a chain: a slot picks an app, waits for its icon, shows it
 * and starts the next slot. A filled slot carries its app's name, by which the touch handlers find
 * the link to open.
 */
#include "promotion/TuiChuView.h"

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "host/SDKManager.h"
#include "promotion/MoreGamesPanel.h"
#include "promotion/PanelCommon.h"
#include "promotion/PromotedSlot.h"
#include "state/LabelTexts.h"

using namespace eng;

namespace {

constexpr const char* kLoadingNode = "loading_node";
constexpr int kSlotsShown = 3;

// The board's words in the player's language; the layout's own stay when an id is missing.
constexpr LabelText kBoardTexts[] = {
    {"title", "tuichu_title"},
    {"tuichu/text", "tuichu_btn_exit"},
    {"more_apps/text", "tuichu_btn_more"},
};

// The views whose presence keeps the banner away.
bool coversTheBanner(Node* parent) {
    // The list holds this dialog's own name, so onExit has to rename the node before it asks.
    for (const char* name : {"app_view", "tuichu_view", "cai_view"})
        if (parent && parent->getChildByName(name)) return true;
    return UiLayer::getInstance()->getChildByName("cai_view") != nullptr;
}

}  // namespace

RefPtr<Node> TuiChuView::create() {
    RefPtr<TuiChuView> view = BaseView::createView<TuiChuView>();
    // Without its board the dialog could not be closed again: better none at all.
    if (!view || !view->getUINode()) return nullptr;
    return RefPtr<Node>(view);
}

void TuiChuView::onEnter() {
    // A later entry finds listener_ set and does not register a second one.
    if (!listener_) {
        listener_ = makeTouchListener();
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(),
                                                                                       kTouchPriority);
    }
    setName("tuichu_view");
    SDKManager::getInstance()->hideBanner();
    BaseView::onEnter();  // NOLINT(bugprone-parent-virtual-call): a fixed place of its own, not the popups' rising one
}

void TuiChuView::onExit() {
    setName("removed_tuichu_view");  // so it does not count itself
    if (!coversTheBanner(getParent())) SDKManager::getInstance()->showBanner();
    SUIView::onExit();
}

void TuiChuView::onRun() {
    addGrayLayer();
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio(kLayout, {ALIGN_CENTER, SCALE_FIT});
    if (!ui) {
        eng::logWarning("exit dialog: %s is missing; the back key has nothing to show", kLayout);
        return;
    }
    setUINode(ui.get());
    addChild(ui.get());
    translateLabels(ui.get(), kBoardTexts);

    Node* gengduo = ui->getChildByName("gengduo");
    // The slots are hidden until filled, so their spinners hang in a node of their own. It takes
    // its position and scale from "gengduo" first, because the spinners' positions are worked out
    // in its space.
    RefPtr<Node> loading = Node::create();
    loading->setName(kLoadingNode);
    ui->addChild(loading.get());
    if (gengduo) {
        loading->setPosition(ui->convertToNodeSpace(gengduo->getParent()->convertToWorldSpace(gengduo->getPosition())));
        loading->setScale(gengduo->getScaleX());
    }
    for (Node* slot : getSlots()) {
        slot->setVisible(false);
        RefPtr<Sprite> spinner = promoted::makeSpinner();
        // addIcon removes the spinner by the slot's tag, which stays the same when the slot is
        // renamed, so the slots need tags that differ.
        spinner->setTag(slot->getTag());
        spinner->setScale(0.5f);
        Size s = slot->getContentSize();
        // The slot's centre goes through world space into the spinners' node; a slot of 100 by 80
        // starts from its local point (50, 40).
        spinner->setPosition(loading->convertToNodeSpace(slot->convertToWorldSpace(Vec2(s.width / 2, s.height / 2))));
        loading->addChild(spinner.get());
    }

    if (AppManager::getInstance()->isTuiChuLoaded()) {
        startFilling();
    } else {
        auto poll = RepeatForever::create(
            Sequence::create(DelayTime::create(0.1), CallFunc::create([this] { getHttp(); })));
        poll->setTag(kPollTag);
        runAction(poll.get());
    }

    Size win = Director::getInstance()->getWinSize();
    setPositionX(-win.width);
    auto slide = EaseBackOut::create(MoveTo::create(0.5, Vec2(0, 0)));
    slide->setTag(kSlideTag);
    runAction(slide.get());
}

std::vector<Node*> TuiChuView::getSlots() const {
    std::vector<Node*> slots;
    Node* gengduo = UINode ? UINode->getChildByName("gengduo") : nullptr;
    if (gengduo)
        for (const auto& child : gengduo->getChildren()) slots.push_back(child.get());
    return slots;
}

Node* TuiChuView::loadingNode() const { return UINode ? UINode->getChildByName(kLoadingNode) : nullptr; }

void TuiChuView::getHttp() {
    AppManager* apps = AppManager::getInstance();
    promoted::sayOffline(UINode ? UINode->getChildByName("gengduo") : nullptr, apps->isTuiChuOutOfReach(),
                         {loadingNode()});
    if (!apps->isTuiChuLoaded()) return;
    // The poll ends before the filling starts, since another tick would reset the candidates and
    // begin a second chain.
    stopActionByTag(kPollTag);
    startFilling();
}

void TuiChuView::startFilling() {
    candidates_ = promoted::allIndices(static_cast<int>(AppManager::getInstance()->getTuiChuApps().size()));
    addIcon();
}

int TuiChuView::getSuiJiShu() { return promoted::takeRandom(candidates_); }

void TuiChuView::addIcon() {
    std::vector<Node*> slots = getSlots();
    int apps = static_cast<int>(AppManager::getInstance()->getTuiChuApps().size());
    // filled_ counts the slots begun, so it is also the index of the next one. With two apps and
    // three slots, the calls at 0 and 1 go on and the one at 2 returns here.
    if (filled_ >= static_cast<int>(slots.size()) || apps <= filled_) return;
    Node* slot = slots[static_cast<size_t>(filled_)];
    ++filled_;
    currentPick_ = getSuiJiShu();
    if (currentPick_ == -1) return;
    addIcon(slot, currentPick_);
}

void TuiChuView::addIcon(Node* slot, int pick) {
    const std::vector<APP_TYPE>& apps = AppManager::getInstance()->getTuiChuApps();
    if (pick < 0 || pick >= static_cast<int>(apps.size())) return;
    const APP_TYPE& app = apps[static_cast<size_t>(pick)];
    // Without an icon the method asks for it and tries again after 0.1 s with the same slot and
    // pick. filled_ stays unchanged meanwhile, so the next slot waits for this one.
    if (!app.icon) {
        AppManager::getInstance()->addPngHttp2(pick);
        runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([this, slot, pick] { addIcon(slot, pick); })));
        return;
    }
    slot->setVisible(true);
    promoted::labelSlot(slot, app);
    promoted::addIconSprite(slot, *app.icon);
    if (Node* loading = loadingNode()) loading->removeChildByTag(slot->getTag());
    // After the first icon filled_ is 1 and the second slot starts; after the third it is 3 and
    // filling ends, even if the layout holds more slots.
    if (filled_ < kSlotsShown) addIcon();
}

bool TuiChuView::onTouchBegan(Touch* touch, Event*) {
    if (!touchEnabled_) return false;
    setClickNode(nullptr);
    Vec2 p = touch->getLocation();
    for (Node* slot : getSlots()) {
        // A hit on the "wan" child selects the slot itself, whose name onTouchEnded needs.
        if (getIsClickNode(slot, p) || getIsClickNode(slot->getChildByName("wan"), p)) {
            setClickNode(slot);
            return true;
        }
    }
    if (UINode) {
        for (const char* name : {"close", "tuichu", "more_apps"}) {
            Node* button = UINode->getChildByName(name);
            if (getIsClickNode(button, p)) {
                setClickNode(button);
                break;
            }
        }
    }
    return true;
}

void TuiChuView::onTouchEnded(Touch*, Event*) {
    Node* clicked = ClickNode;
    setClickNode(nullptr);
    if (!clicked) return;
    Node* parent = clicked->getParent();
    // The parent is checked before the name because a slot bears its app's name: an app called
    // "close" must open its link, not shut the dialog.
    if (parent && parent->getName() == "gengduo") {
        if (const APP_TYPE* app = promoted::findApp(AppManager::getInstance()->getTuiChuApps(), clicked->getName()))
            SDKManager::getInstance()->onApp(app->app_link);
        return;
    }
    const std::string& name = clicked->getName();
    if (name == "close") {
        close();
    } else if (name == "tuichu") {
        SDKManager::getInstance()->onExit();
    } else if (name == "more_apps") {
        openMoreGamesPanel();
    }
}

void TuiChuView::close() {
    // New touches are refused from here on, so a second tap cannot start another closing slide
    // while this one runs.
    touchEnabled_ = false;
    stopActionByTag(kSlideTag);  // a close during the slide-in goes out from where it is
    Size win = Director::getInstance()->getWinSize();
    runAction(Sequence::create(EaseBackIn::create(MoveTo::create(0.5, Vec2(win.width, 0))), RemoveSelf::create()));
}
