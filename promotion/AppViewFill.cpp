// How the more-games panel fills: the grid's height once the hot list is known,
// then the new section slot by slot, then the grid row by row. Each slot waits
// for its icon; on the run's first opening everything fades in a little slower.

#include <algorithm>

#include "app/ReaderManager.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "promotion/AppView.h"
#include "promotion/PanelCommon.h"
#include "promotion/PromotedSlot.h"

using namespace eng;

namespace {
constexpr float kRowHeight = 220;  // design units between grid rows
constexpr int kPerRow = 4;
constexpr float kBottomMargin = 20;
constexpr double kFirstOpeningStep = 0.01;
constexpr double kIconRetry = 0.01;
constexpr double kToGridFirst = 0;
constexpr double kToGrid = 0.33;
constexpr double kBetweenRows = 0.08;
constexpr double kFadeIn = 0.5;
constexpr float kBadgeAt = 0.95f;  // of the slot's size, from its lower left

bool firstOpening() { return AppManager::getInstance()->getisFirst(); }
}  // namespace

// Runs on every poll tick until both lists are loaded. Laying out the grid needs just the hot
// list, so it can happen ticks before the new section starts, and layoutPending_ keeps later ticks
// from doing it again. The poll is stopped before addXin, since a second tick would start a second
// filling chain on the same counters.
void AppView::getHttp() {
    AppManager* apps = AppManager::getInstance();
    bool offline = (!apps->isXinLoaded() && apps->isXinOutOfReach()) || apps->isHuoBaoOutOfReach();
    if (!newDone_) promoted::sayOffline(newSlots_, offline, {spinner_});
    if (layoutPending_ && apps->isHuoBaoLoaded()) layOutGrid();
    if (!newDone_ && apps->isXinLoaded() && apps->isHuoBaoLoaded()) {
        stopActionByTag(kPollTag);
        addXin();
    }
}

// The flag drops before the null checks, so a layout lacking a part is not tried again; rows_ then
// stays 0 and addGengDuoCeng ends at its first call.
void AppView::layOutGrid() {
    layoutPending_ = false;
    if (!content_ || !scroll_ || !grid_ || !newSlots_) return;
    Node* end = content_->getChildByName("end");
    if (!end) return;
    int count = static_cast<int>(AppManager::getInstance()->getHuoBaoApps().size());
    // Rounds up to whole rows: 8 apps give 11 / 4 = 2 rows, 9 give 12 / 4 = 3, and an empty list
    // gives 0.
    rows_ = (count + kPerRow - 1) / kPerRow;
    float s = newSlots_->getScaleX();
    end->setPositionY(grid_->getPositionY() - kRowHeight * s * static_cast<float>(rows_));
    if (end->getPositionY() < 0) taller_ = true;

    Size win = Director::getInstance()->getWinSize();
    // Measured after "end" has moved and before content_ does. With a 640 high window, unscaled
    // content at the origin and "end" at -360, the height is 640 + 360 + 20 = 1020; content_ then
    // rises by 380, which leaves "end" 20 above the bottom.
    Vec2 endOnPanel = convertToNodeSpace(content_->convertToWorldSpace(end->getPosition()));
    float height = win.height - endOnPanel.y + kBottomMargin;
    scroll_->setContentSize(Size(win.width, height));
    content_->setPositionY(content_->getPositionY() + height - win.height);
    scroll_->setContentOffset(scroll_->minContainerOffset());
}

// One step of the filling chain: it takes the next slot and app, and showIcon comes back here
// through continueFilling. When slots or apps run out, newDone_ switches the shared methods
// (addIcon, retrySlot, slotHasBadge, continueFilling) over to the grid's counters, so it must be
// set before the first row is added.
void AppView::addXin() {
    const std::vector<APP_TYPE>& apps = AppManager::getInstance()->getXinApps();
    int slots = newSlots_ ? static_cast<int>(newSlots_->getChildrenCount()) : 0;
    if (newFilled_ >= slots || newFilled_ >= static_cast<int>(apps.size())) {
        newDone_ = true;
        promoted::after(this, firstOpening() ? kToGridFirst : kToGrid, [this] {
            currentRow_ = 0;
            addGengDuoCeng(0);
        });
        return;
    }
    Node* slot = newSlots_->getChildren()[newFilled_].get();
    // Counted before addIcon, which may fill the following slots before it returns. From here on
    // the slot being filled is newFilled_ - 1, and the other methods rely on that.
    ++newFilled_;
    addIcon(slot, apps[newFilled_ - 1], true);
}

// Adds one row's layout and starts on its first slot. A row at or past rows_ ends the whole chain.
// Row 2 at scale 1 sits at y = -440.
void AppView::addGengDuoCeng(int row) {
    if (row >= rows_ || !grid_) return;
    RefPtr<Node> layout = ReaderManager::getInstance()->getNodeFromStudio("apps/apps_1ceng_heng.csb",
                                                                          {ALIGN_NONE, SCALE_NONE});
    if (!layout) return;
    grid_->addChild(layout.get());
    Node* slots = layout->getChildByName("gengduo");
    if (slots)
        for (const auto& slot : slots->getChildren()) slot->setVisible(false);
    // The tag is how gridRow finds this row again.
    layout->setTag(row);
    float rowScale = slots ? slots->getScaleY() : 1.0f;
    layout->setPosition(0, -kRowHeight * rowScale * static_cast<float>(row));
    rowFilled_ = 0;
    addGengDuoIcon();
}

Node* AppView::gridRow(int row) const {
    Node* layout = grid_ ? grid_->getChildByTag(row) : nullptr;
    return layout ? layout->getChildByName("gengduo") : nullptr;
}

void AppView::addGengDuoIcon() {
    const std::vector<APP_TYPE>& apps = AppManager::getInstance()->getHuoBaoApps();
    Node* slots = gridRow(currentRow_);
    // Position in the hot list: row 2 with one slot already filled gives 2 * 4 + 1 = 9. The
    // formula counts on four slots to a row.
    int index = currentRow_ * kPerRow + rowFilled_;
    if (slots && rowFilled_ < static_cast<int>(slots->getChildrenCount()) && index < static_cast<int>(apps.size())) {
        Node* slot = slots->getChildren()[rowFilled_].get();
        ++rowFilled_;
        addIcon(slot, apps[index], true);
        return;
    }
    // Reached when the row is full, the list has run out or the row has no slots. After the last
    // row this still schedules one more step, which addGengDuoCeng turns away.
    promoted::after(this, kBetweenRows, [this] {
        ++currentRow_;
        addGengDuoCeng(currentRow_);
    });
}

// Shows the app if its icon is there; otherwise requests the icon and tries again through
// retrySlot, which leads back here. The chain does not move on meanwhile, so one slot waits at a
// time and the counters keep pointing at it.
void AppView::addIcon(Node* slot, const APP_TYPE& app, bool animate) {
    promoted::labelSlot(slot, app);
    if (app.icon) {
        showIcon(slot, app, animate);
        return;
    }
    promoted::moveSpinnerOnto(spinner_, slot);
    AppManager* apps = AppManager::getInstance();
    if (newDone_)
        apps->addPngHttp3(currentRow_ * kPerRow + rowFilled_ - 1);
    else
        apps->addPngHttp(newFilled_ - 1);
    // Captures the slot but not the app: retrySlot looks the app up again by index, so no
    // reference into the list is held across the wait.
    promoted::after(this, kIconRetry, [this, slot] { retrySlot(slot); });
}

void AppView::retrySlot(Node* slot) {
    AppManager* apps = AppManager::getInstance();
    const std::vector<APP_TYPE>& list = newDone_ ? apps->getHuoBaoApps() : apps->getXinApps();
    int index = newDone_ ? currentRow_ * kPerRow + rowFilled_ - 1 : newFilled_ - 1;
    if (index >= 0 && index < static_cast<int>(list.size())) addIcon(slot, list[index], false);
}

// Puts the icon in and passes control to the next slot. With animate false, which is what
// retrySlot passes, the icon and name fade in; with true they appear at once, except on the first
// opening, when both cases fade.
void AppView::showIcon(Node* slot, const APP_TYPE& app, bool animate) {
    Sprite* icon = promoted::addIconSprite(slot, *app.icon);
    slot->setVisible(true);
    if (spinner_) spinner_->setVisible(false);
    if (firstOpening() || !animate) {
        Node* name = slot->getChildByName("name");
        for (Node* n : {static_cast<Node*>(icon), name}) {
            if (!n) continue;
            n->setOpacity(0);
            n->runAction(FadeTo::create(kFadeIn, 255));
        }
    }
    if (slotHasBadge()) {
        RefPtr<Sprite> badge = Sprite::create(promoted::kNewBadgePicture);
        const Size& size = slot->getContentSize();
        badge->setPosition(kBadgeAt * size.width, kBadgeAt * size.height);
        slot->addChild(badge.get());
    }
    // The timed step lets the first opening fill slot after slot. Otherwise the call is direct,
    // and slots whose icons are already there fill within one nested run of calls.
    if (firstOpening())
        promoted::after(this, kFirstOpeningStep, [this] { continueFilling(); });
    else
        continueFilling();
}

// Both sections compare zero-based positions. In the grid, the second slot of row 1 has rowFilled_
// at 2, so its position is 4 + 2 - 1 = 5. In the new section, pick 0 badges positions 1, 4, 6 and
// 11, the first being the second slot; a pick outside the table badges none.
bool AppView::slotHasBadge() const {
    if (newDone_) {
        const auto& badges = AppManager::getInstance()->getHotBadgeIndices();
        int position = currentRow_ * kPerRow + rowFilled_ - 1;
        return std::find(badges.begin(), badges.end(), position) != badges.end();
    }
    int pick = AppManager::getInstance()->getRandomPick();
    if (pick < 0 || pick >= static_cast<int>(kBadgePatterns.size())) return false;
    const auto& pattern = kBadgePatterns[static_cast<size_t>(pick)];
    return std::find(pattern.begin(), pattern.end(), newFilled_ - 1) != pattern.end();
}

void AppView::continueFilling() {
    if (newDone_)
        addGengDuoIcon();
    else
        addXin();
}
