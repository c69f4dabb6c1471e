/*
 * Runs a sliding panel of icons and sorts each touch into a scroll, a tap or a drag-out.
 * addIconView stores the icons and builds the table, which then calls back for the count, sizes,
 * cells and taps. A touch goes to the table first; once it has moved far enough across the
 * scrolling direction, dragging_ hands the rest of it to the list-drop hooks. icons_ keeps the
 * icons alive, while touchedIcon_ is a weak reference that may turn null.
 */
#include "kit/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "host/RewardVideoManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

const int kListPriority = -1;
const float kDragScale = 1.2f;

float shownHeight(const Node* node) { return node->getContentSize().height * node->getScaleY(); }

}  // namespace

ListView::ListView() {
    // Made now so that touches switched off before the list is on the stage stay off.
    listener_ = makeTouchListener();
}

ListView::~ListView() { dropTable(); }

Node* ListView::uiChild(const char* name) const { return getUINode() ? getUINode()->getChildByName(name) : nullptr; }

float ListView::uiScale() const { return getUINode() ? getUINode()->getScaleX() : 1.0f; }

// Null for an index out of range, which also covers a table that outlives its icons: onExit
// empties icons_ but keeps table_.
ListIconView* ListView::iconAt(int index) const {
    return index >= 0 && index < static_cast<int>(icons_.size()) ? icons_[index].get() : nullptr;
}

void ListView::dropTable() {
    if (table_) {
        // The table points back at this list as its data source and delegate, so both links are
        // cut before it is let go; a table still held elsewhere then cannot call a list that is
        // gone.
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
        table_->removeFromParent();
        table_.reset();
    }
    icons_.clear();
}

void ListView::addIconView(const std::vector<RefPtr<ListIconView>>& icons, LIST_DIRECTION direction) {
    dropTable();
    // Stored after dropTable, which empties icons_.
    icons_ = icons;
    direction_ = direction;
    Node* area = uiChild("quyu");
    if (!area) {
        log("list %s: the layout has no \"quyu\", so there is no table", typeName());
        return;
    }
    table_ = TableView::create(this, area->getContentSize());
    table_->setDirection(direction == LIST_VERTICAL ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    table_->setPosition(0, 0);
    table_->setDelegate(this);
    table_->setVerticalFillOrder(VerticalFillOrder::TopDown);
    area->addChild(table_.get());
    float s = uiScale();
    // The two scales cancel out between area and table: with a UI scale of 0.8 the area gets 1.25
    // and stands at 1 against the list, and the table inside it stands at 0.8.
    area->setScale(1.0f / s);
    table_->setScale(s);
}

Size ListView::getIconSize(int index) const {
    ListIconView* icon = iconAt(index);
    if (!icon) return Size(0, 0);
    const Size& own = icon->getContentSize();
    Node* area = uiChild("quyu");
    if (!table_ || !area) return own;
    const Size& room = area->getContentSize();
    // In a column with an area 200 wide, an icon 80 high gets a cell of 200 x 100 and one 150 high
    // a cell of 200 x 150.
    if (direction_ == LIST_VERTICAL) return Size(room.width, std::max(own.height, kShortestCell));
    return Size(std::max(own.width, kShortestCell), room.height);
}

Size ListView::tableCellSizeForIndex(TableView*, int index) { return getIconSize(index); }

RefPtr<TableViewCell> ListView::tableCellAtIndex(TableView* table, int index) {
    // A cell already on show keeps its icon. Otherwise a new cell takes the icon over from
    // whichever cell held it, as a node has one parent at a time.
    if (TableViewCell* live = table->cellAtIndex(index)) return live;
    RefPtr<TableViewCell> cell = TableViewCell::create();
    Size size = getIconSize(index);
    cell->setContentSize(size);
    if (ListIconView* icon = iconAt(index)) {
        // Kept running: a lock badge's pending unlock lives on the icon.
        icon->removeFromParentAndCleanup(false);
        icon->setPosition(size.width / 2, size.height / 2);
        cell->addChild(icon);
    }
    return cell;
}

std::vector<Node*> ListView::getLockedItems() const {
    std::vector<Node*> items;
    for (const auto& icon : icons_) items.push_back(icon.get());
    return items;
}

int ListView::numberOfCellsInTableView(TableView*) {
    // Each time the table asks for the count, the knob is put in place as well.
    decodeJinDu();
    return static_cast<int>(icons_.size());
}

void ListView::tableCellTouched(TableView*, TableViewCell* cell) {
    ListIconView* icon = cell ? iconAt(cell->getIdx()) : nullptr;
    if (!icon || icon->isSpent()) return;
    RewardVideoManager* locks = RewardVideoManager::getInstance();
    // A tap on a locked icon goes to the lock manager and never reaches onClick.
    if (locks->getIconIsLock(icon, false)) {
        locks->onClickIconLock(icon);
        return;
    }
    // Holds the icon through onClick, which may replace the list's icons and so drop their last
    // reference.
    RefPtr<ListIconView> keep(icon);
    // By now touchStart_ is the lift point, since onTouchEnded overwrites it before the table
    // reports the tap.
    icon->onClick(touchStart_);
    SoundManager::getInstance()->playEffect("doudou.mp3");
}

void ListView::decodeJinDu() {
    Node* track = uiChild("jindu_tiao");
    Node* knob = uiChild("jindu");
    if (!track || !knob || !table_) return;
    float range = shownHeight(track) - shownHeight(knob);
    float top = track->getPositionY() + shownHeight(track) / 2 - shownHeight(knob) / 2;
    float least = table_->minContainerOffset().y;
    float now = table_->getContentOffset().y;
    // Content that fits the view has nothing to scroll: the knob stays at the top.
    float along = least < 0 ? std::clamp(range * (least - now) / -least, -range, 0.0f) : 0.0f;
    knob->setPositionY(top + along);
}

Vec2 ListView::hiddenPosition() const {
    Node* bg = uiChild("bg");
    if (!bg) {
        log("list %s: the layout has no \"bg\", so the panel hides where it stands", typeName());
        return Vec2(0, 0);
    }
    Node* ui = getUINode();
    // A "bg" 300 wide at scale 0.5 hides the column 150 to the right.
    if (direction_ == LIST_VERTICAL) return Vec2(bg->getContentSize().width * ui->getScaleX(), 0);
    return Vec2(0, -bg->getContentSize().height * ui->getScaleY());
}

void ListView::setListVisible(bool visible) {
    if (!table_) return;
    Vec2 hidden = hiddenPosition();
    // Touches go off before either slide. Only the end of a slide-in turns them on again.
    clearEvent(true);
    getUINode()->stopAllActions();
    if (visible) {
        setVisible(true);
        // Only the first showing jumps to the hidden place; later ones slide from wherever the
        // panel stands, so a hide turned round halfway does not jump.
        if (!placed_) {
            setPosition(hidden);
            placed_ = true;
        }
        // Also drops the end of a hide still under way, which would make the panel invisible after
        // it was shown.
        stopAllActions();
        runAction(Sequence::create(MoveTo::create(kSlideSeconds, Vec2(0, 0)),
                                   CallFunc::create([this] { clearEvent(false); })));
    } else {
        // Also drops the end of a slide-in, which would turn touches on again while the panel
        // leaves.
        stopAllActions();
        runAction(Sequence::create(DelayTime::create(kSlideOutDelay), MoveTo::create(kSlideSeconds, hidden),
                                   CallFunc::create([this] { setVisible(false); })));
    }
}

void ListView::playEndSlideStart() {
    if (!table_) return;
    // Comes first because the offset limits read below depend on the content's size.
    table_->reloadData();
    bool column = direction_ == LIST_VERTICAL;
    // Filled from the top, a column shows its first icon at the least offset, whereas a row shows
    // it at the greatest; hence the opposite ends.
    Vec2 from = column ? table_->maxContainerOffset() : table_->minContainerOffset();
    Vec2 to = column ? table_->minContainerOffset() : table_->maxContainerOffset();
    table_->setContentOffset(from);
    table_->setContentOffsetInDuration(to, static_cast<float>(kSlideSeconds));
}

void ListView::onEnter() {
    // The check keeps a listener that is already registered from being added twice.
    if (!listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(),
                                                                                         kListPriority);
    DropView::onEnter();
}

void ListView::onExit() {
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    // Gives up the list's references, so a list that enters again needs addIconView to have icons.
    icons_.clear();
    DropView::onExit();
}

bool ListView::onTouchBegan(Touch* touch, Event*) {
    // One finger at a time: a second one while an icon rides would strand the copy.
    if (dragging_) return false;
    if (table_ && table_->onTouchBegan(touch)) {
        touchStart_ = touch->getLocation();
        // Cleared first, because the touch may land in the table but on no cell.
        touchedIcon_.reset();
        if (TableViewCell* cell = table_->getTouchedCell()) touchedIcon_ = iconAt(cell->getIdx());
        return true;
    }
    if (IsClickClose) setListVisible(false);
    // The touch is not claimed, so listeners further down still get it, even when it has just
    // closed the panel.
    return false;
}

bool ListView::dragOutGesture(Touch* touch) const {
    ListIconView* icon = touchedIcon_.get();
    // A copy still flying from the last drag does not hold the next one up.
    if (!IsDroped || !icon || icon->isSpent() || icon->getIconNum() < 0) return false;
    Vec2 moved = touch->getLocation() - touchStart_;
    // Movement along the scrolling direction does not count. At a UI scale of 0.5 the finger must
    // go more than 30 units across.
    float across = direction_ == LIST_VERTICAL ? moved.x : moved.y;
    return std::fabs(across) > kDragOutDistance * uiScale();
}

void ListView::onTouchMoved(Touch* touch, Event*) {
    if (dragging_) {
        onListDropMoved(touch);
        return;
    }
    // On a locked icon the same gesture falls through to the table and goes on as a scroll.
    if (dragOutGesture(touch) && !RewardVideoManager::getInstance()->getIconIsLock(touchedIcon_.get(), false)) {
        // The table lets go of this touch without counting a tap; from here on the icon rides.
        table_->clearTouchedCell();
        table_->onTouchEnded(touch);
        dragging_ = true;
        onListDropBegan(touch);
        return;
    }
    if (table_) table_->onTouchMoved(touch);
}

void ListView::onTouchEnded(Touch* touch, Event*) {
    if (dragging_) {
        // Cleared before the hook, so whatever the hook sets off finds the list free for a new
        // touch.
        dragging_ = false;
        onListDropEnded(touch);
        return;
    }
    touchedIcon_.reset();
    // A tap applies the icon where the finger was lifted.
    touchStart_ = touch->getLocation();
    if (table_) table_->onTouchEnded(touch);
}

void ListView::onTouchCancelled(Touch* touch, Event* event) {
    // A cancelled drag ends like a release, so that the carried copy is not left behind.
    if (dragging_ || !table_) {
        onTouchEnded(touch, event);
        return;
    }
    touchedIcon_.reset();
    table_->onTouchCancelled(touch);
}

void ListView::onListDropBegan(Touch* touch) {
    setDropNode(touchedIcon_.get());
    onDropBegin(touch, {.scale = kDragScale});
}

void ListView::onListDropMoved(Touch* touch) { onDropMove(touch); }

void ListView::onListDropEnded(Touch* touch) {
    // Hides the copy before the drop is wound up; there may be none.
    if (Sprite* image = getDropingView()) image->setVisible(false);
    onDropEnd(touch, false);
}
