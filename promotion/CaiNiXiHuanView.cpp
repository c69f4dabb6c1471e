/*
 * Fills a board of slots with randomly drawn hot apps and handles the taps on it. onRun loads the
 * board and, if the hot list is not there yet, polls getHttp until it is; startFilling then puts
 * the list's indices into candidates_. From there the two addIcon overloads call each other: one
 * draws an app for the next slot, the other shows it, or waits for its icon, and goes back for the
 * next. filled_ and currentPick_ carry the state between those steps, so a single chain may run at
 * a time.
 */
#include "promotion/CaiNiXiHuanView.h"

#include <cstdlib>

#include "app/ReaderManager.h"
#include "engine/scene/Director.h"
#include "host/SDKManager.h"
#include "kit/HeadManager.h"
#include "promotion/MoreGamesPanel.h"
#include "promotion/PanelCommon.h"
#include "promotion/PromotedSlot.h"
#include "state/LabelTexts.h"

using namespace eng;

namespace {
constexpr float kSpinnerScale = 0.5f;
constexpr uint8_t kSpinnerOpacity = 155;
constexpr double kPollSeconds = 0.1;
constexpr double kIconRetry = 0.01;
constexpr LabelText kBoardTexts[] = {{"title_bg/title", "cai_title"}, {"btn_more/text", "cai_more"}};
}  // namespace

RefPtr<Node> CaiNiXiHuanView::make() { return BaseView::createView<CaiNiXiHuanView>(); }

void CaiNiXiHuanView::onEnter() {
    HeadManager::getInstance()->setMoveHeadVisible(false);
    setName("cai_view");
    SDKManager::getInstance()->hideBanner();
    BaseView::onEnter();
}

// The banner stays hidden if a sibling named "app_view" or "tuichu_view" is still there. The
// parent is read before the base class handles the exit.
void CaiNiXiHuanView::onExit() {
    HeadManager::getInstance()->setMoveHeadVisible(true);
    Node* parent = getParent();
    if (!parent || (!parent->getChildByName("app_view") && !parent->getChildByName("tuichu_view")))
        SDKManager::getInstance()->showBanner();
    BaseView::onExit();
}

// Null when the layout did not load or lacks a part; callers check for it.
Node* CaiNiXiHuanView::slots() const {
    Node* board = UINode ? UINode->getChildByName("bg") : nullptr;
    return board ? board->getChildByName("kuang_root") : nullptr;
}

void CaiNiXiHuanView::onRun() {
    addGrayLayer();
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio("apps/app_zhanshi_heng.csb",
                                                                      {ALIGN_CENTER, SCALE_FIT});
    if (ui) {
        setUINode(ui.get());
        addChild(ui.get());
        translateLabels(ui->getChildByName("bg"), kBoardTexts);
        RefPtr<Sprite> spinner = promoted::makeSpinner();
        spinner->setScale(kSpinnerScale);
        spinner->setOpacity(kSpinnerOpacity);
        // The spinner needs a parent before moveSpinnerOnto, which does nothing without one. It
        // goes over the first slot because that one will be filled first.
        ui->addChild(spinner.get());
        spinner_ = spinner.get();
        if (Node* s = slots()) {
            if (s->getChildrenCount() > 0) promoted::moveSpinnerOnto(spinner_, s->getChildren()[0].get());
            // Slots show up one by one as addIcon reaches them, so those left over when the list
            // is short stay hidden.
            for (const auto& slot : s->getChildren()) slot->setVisible(false);
        }
    }
    if (AppManager::getInstance()->isHuoBaoLoaded()) {
        startFilling();
    } else {
        promoted::every(this, kPollSeconds, kPollTag, [this] { getHttp(); });
    }
    promoted::slideInFromLeft(this);
}

void CaiNiXiHuanView::getHttp() {
    AppManager* apps = AppManager::getInstance();
    promoted::sayOffline(slots(), apps->isHuoBaoOutOfReach(), {spinner_});
    if (!apps->isHuoBaoLoaded()) return;
    // Stopped before filling begins; another tick would refill candidates_ and start a second
    // chain.
    stopActionByTag(kPollTag);
    startFilling();
}

void CaiNiXiHuanView::startFilling() {
    candidates_.clear();
    int count = static_cast<int>(AppManager::getInstance()->getHuoBaoApps().size());
    for (int i = 0; i < count; ++i) candidates_.push_back(i);
    addIcon();
}

// Draws without replacement: from {0, 1, 2, 3} a random 6 gives 6 % 4 = 2, so index 2 is returned
// and {0, 1, 3} remain. The empty check also keeps the modulo from dividing by zero.
int CaiNiXiHuanView::getSuiJiShu() {
    if (candidates_.empty()) return -1;
    size_t at = static_cast<size_t>(std::rand()) % candidates_.size();
    int picked = candidates_[at];
    candidates_.erase(candidates_.begin() + static_cast<long>(at));
    return picked;
}

// Ends the chain when slots or apps run out. With 3 apps and 6 slots, the fourth call finds
// filled_ at 3 and returns.
void CaiNiXiHuanView::addIcon() {
    Node* s = slots();
    const std::vector<APP_TYPE>& apps = AppManager::getInstance()->getHuoBaoApps();
    if (!s || filled_ >= static_cast<int>(s->getChildrenCount()) || static_cast<int>(apps.size()) <= filled_) return;
    Node* slot = s->getChildren()[filled_].get();
    ++filled_;
    currentPick_ = getSuiJiShu();
    if (currentPick_ < 0) return;
    addIcon(slot, apps[currentPick_]);
}

// The name is shown at once, even while the icon is awaited. currentPick_ still belongs to this
// slot when the retry fires, because the next app is drawn after this icon has been placed.
void CaiNiXiHuanView::addIcon(Node* slot, const APP_TYPE& app) {
    promoted::labelSlot(slot, app);
    slot->setVisible(true);
    if (!app.icon) {
        promoted::moveSpinnerOnto(spinner_, slot);
        AppManager::getInstance()->addPngHttp3(currentPick_);
        promoted::after(this, kIconRetry, [this, slot] {
            const std::vector<APP_TYPE>& apps = AppManager::getInstance()->getHuoBaoApps();
            if (currentPick_ >= 0 && currentPick_ < static_cast<int>(apps.size())) addIcon(slot, apps[currentPick_]);
        });
        return;
    }
    promoted::addIconSprite(slot, *app.icon);
    if (spinner_) spinner_->setVisible(false);
    addIcon();
}

bool CaiNiXiHuanView::onTouchBegan(Touch* touch, Event*) {
    // Without its board nothing could close the panel: it must not hold the scene.
    if (!touchEnabled_ || !UINode) return false;
    // Drops the node of an earlier touch, so a press on bare board ends without acting on it.
    setClickNode(nullptr);
    Vec2 at = touch->getLocation();
    if (Node* s = slots())
        for (const auto& slot : s->getChildren())
            if (getIsClickNode(slot.get(), at)) {
                setClickNode(slot.get());
                return true;
            }
    Node* board = UINode ? UINode->getChildByName("bg") : nullptr;
    for (const char* name : {"btn_more", "btn_close"}) {
        Node* button = board ? board->getChildByName(name) : nullptr;
        if (getIsClickNode(button, at)) {
            setClickNode(button);
            break;
        }
    }
    // The touch is claimed even if it hit nothing.
    return true;
}

// Acts on the node remembered at the press. A slot is known by its parent, and its app by the name
// labelSlot gave it; a name not in the hot list opens nothing.
void CaiNiXiHuanView::onTouchEnded(Touch*, Event*) {
    Node* clicked = getClickNode();
    setClickNode(nullptr);
    if (!clicked) return;
    if (clicked->getParent() == slots()) {
        if (const APP_TYPE* app = promoted::findApp(AppManager::getInstance()->getHuoBaoApps(), clicked->getName()))
            SDKManager::getInstance()->onApp(app->app_link);
    } else if (clicked->getName() == "btn_close") {
        // Switched off before the slide, so a tap during it cannot start a second close. The panel
        // leaves to the right, having come in from the left.
        touchEnabled_ = false;
        promoted::slideOutAndRemove(this, Director::getInstance()->getWinSize().width);
    } else if (clicked->getName() == "btn_more") {
        openMoreGamesPanel();
    }
}
