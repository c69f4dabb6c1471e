/*
 * Keeps a small set of cells alive while a long list scrolls through the view. Loading turns the
 * data source's sizes into running start offsets, which then answer which cells are wanted, where
 * each one sits and which one a touch hit. Offset changes come in through onScrolled, which
 * recycles the cells that left the wanted range and asks the data source for those that entered
 * it. Layout does nothing until a load has cleared dirty_, because the offsets mean nothing before
 * that.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"

namespace eng {

namespace {
constexpr int kMarginCells = 1;    // live cells beyond each edge of the view
constexpr size_t kSpareCells = 2;  // free cells kept beyond the most ever live
}  // namespace

RefPtr<TableView> TableView::create(TableViewDataSource* source, Size viewSize) {
    auto table = makeRef<TableView>();
    table->init();
    table->setContainer(Node::create().get());
    table->setViewSize(viewSize);
    // The qualified call bypasses the override, which would mark the table dirty again; a new
    // table already starts dirty.
    table->ScrollView::setDirection(ScrollDirection::Vertical);
    table->dataSource_ = source;
    return table;
}

// Off stage only the flag is set, so several setters in a row cost one load, made by onEnter.
void TableView::markDirty() {
    dirty_ = true;
    if (isRunning()) reloadData();
}

void TableView::setDataSource(TableViewDataSource* source) {
    dataSource_ = source;
    markDirty();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    markDirty();
}

void TableView::setDirection(ScrollDirection d) {
    ScrollView::setDirection(d == ScrollDirection::Both ? ScrollDirection::Vertical : d);
    markDirty();
}

void TableView::onEnter() {
    ScrollView::onEnter();
    if (dirty_) reloadData();
}

// --- loading ---

void TableView::reloadData() {
    RefPtr<TableView> keep(this);  // the data source runs inside
    // Cleared before the load because layoutCells, which runs from here and from offset changes,
    // returns early while it is set.
    dirty_ = false;
    missingLogged_ = false;
    clearTouchedCell();
    // The indices are copied first because recycle erases from live_, which would upset a loop
    // running over it.
    std::vector<int> shown;
    for (const auto& [idx, cell] : live_) shown.push_back(idx);
    for (int idx : shown) recycle(idx);

    int count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    if (count < 0) {
        log("table view: the data source counts %d cells; showing none", count);
        count = 0;
    }
    sizes_.clear();
    // One entry longer than sizes_: cells of 50 and 70 give {0, 50, 120}, so the last entry is the
    // total length.
    offsets_.assign(1, 0.0f);
    for (int i = 0; i < count; ++i) {
        Size s = dataSource_->cellSizeForTableIndex(this, i);
        s = Size(std::max(0.0f, s.width), std::max(0.0f, s.height));
        sizes_.push_back(s);
        offsets_.push_back(offsets_.back() + (vertical() ? s.height : s.width));
    }

    Size view = getViewSize();
    float length = contentLength();
    Size content;
    if (!vertical())
        content = Size(length, view.height);
    else if (fillOrder_ == VerticalFillOrder::BottomUp)
        content = Size(view.width, std::max(length, view.height));  // cell 0 stays at the bottom
    else
        content = Size(view.width, length);
    // Compared before the new size is set, as the old one is lost afterwards.
    bool changed = content != getContainer()->getContentSize();
    ScrollView::setContentSize(content);
    if (changed) {
        // Back to the start: the top of a top-down list, the left of a row.
        bool topDown = vertical() && fillOrder_ == VerticalFillOrder::TopDown;
        setContentOffset(topDown ? Vec2(0, minContainerOffset().y) : Vec2(0, 0));
    }
    // Needed even when the offset did not move, since then no scroll call would fill the emptied
    // table.
    layoutCells();
}

void TableView::onScrolled() { layoutCells(); }

float TableView::alongList(Vec2 p) const {
    if (!vertical()) return p.x;
    if (fillOrder_ == VerticalFillOrder::BottomUp) return p.y;
    // Container y grows upwards while a top-down list runs downwards, so the distance is taken
    // from the top edge.
    return getContainer()->getContentSize().height - p.y;
}

// Finds the last cell starting at or before the distance. With offsets {0, 50, 120}, 50 gives cell
// 1; -5 and 120 fall outside and are clamped to cells 0 and 1. An empty table gives 0, so callers
// check the count themselves.
int TableView::indexAlong(float along) const {
    int last = numberOfCells() - 1;
    auto it = std::upper_bound(offsets_.begin(), offsets_.end(), along);
    int idx = static_cast<int>(it - offsets_.begin()) - 1;
    return std::clamp(idx, 0, std::max(0, last));
}

Vec2 TableView::cellPosition(int idx) const {
    if (idx < 0 || idx >= numberOfCells()) return Vec2();
    if (!vertical()) return Vec2(offsets_[idx], 0);
    if (fillOrder_ == VerticalFillOrder::BottomUp) return Vec2(0, offsets_[idx]);
    // The lower edge is where the cell ends along the list, hence idx + 1: in a container 300
    // high, a first cell of 100 sits at y 200.
    return Vec2(0, getContainer()->getContentSize().height - offsets_[idx + 1]);
}

std::pair<int, int> TableView::wantedRange(int count) const {
    if (count <= 0) return {0, -1};
    // The part of the container inside the view, as distances along the list.
    Node* c = getContainer();
    Vec2 offset = getContentOffset();
    Size view = getViewSize();
    float a0, a1;
    if (vertical()) {
        float sy = c->getScaleY() != 0 ? c->getScaleY() : 1;
        // The negated offset is the container point at the view's lower edge, divided by the scale
        // to get container units.
        float lo = -offset.y / sy, hi = lo + view.height / sy;
        a0 = alongList(Vec2(0, fillOrder_ == VerticalFillOrder::BottomUp ? lo : hi));
        a1 = alongList(Vec2(0, fillOrder_ == VerticalFillOrder::BottomUp ? hi : lo));
    } else {
        float sx = c->getScaleX() != 0 ? c->getScaleX() : 1;
        a0 = -offset.x / sx;
        a1 = a0 + view.width / sx;
    }
    // Top-down, with 100-high cells in a 1000-high container, a 300-high view and offset -700: lo
    // is 700 and hi 1000, so the distances are 0 and 300. These fall in cells 0 and 3, and the
    // margin makes the range 0 to 4.
    int first = std::max(0, indexAlong(a0) - kMarginCells);
    int last = std::min(count - 1, indexAlong(a1) + kMarginCells);
    return {first, last};
}

void TableView::layoutCells() {
    if (dirty_ || !dataSource_) return;
    RefPtr<TableView> keep(this);
    // The source may have shrunk since the load, so its current count caps the range; added cells
    // wait for a reload, having no size yet.
    int count = std::min(numberOfCells(), dataSource_->numberOfCellsInTableView(this));
    auto [first, last] = wantedRange(count);
    std::vector<int> gone;
    for (const auto& [idx, cell] : live_)
        if (idx < first || idx > last) gone.push_back(idx);
    // Recycling comes before placing so that the data source can dequeue the cells just freed.
    for (int idx : gone) recycle(idx);
    for (int idx = first; idx <= last; ++idx)
        if (!live_.count(idx)) placeCell(idx);
    mostLive_ = std::max(mostLive_, live_.size());
}

void TableView::placeCell(int idx) {
    RefPtr<TableViewCell> cell = dataSource_->tableCellAtIndex(this, idx);
    if (!cell) {
        if (!missingLogged_) log("table view: the data source made no cell for index %d; left empty", idx);
        missingLogged_ = true;
        return;
    }
    // A data source may hand back a cell the table still holds elsewhere.
    for (auto it = live_.begin(); it != live_.end(); ++it) {
        if (it->second == cell && it->first != idx) {
            // Drops the old entry so that one cell never stands under two indices, where recycling
            // the old one would pull it out of its new place.
            live_.erase(it);
            break;
        }
    }
    // The source may also return a cell without dequeuing it; left in the free list, it could be
    // handed out while on show.
    free_.erase(std::remove(free_.begin(), free_.end(), cell), free_.end());
    cell->setIdx(idx);
    cell->setPosition(cellPosition(idx));
    Node* container = getContainer();
    if (cell->getParent() != container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        container->addChild(cell.get());
    }
    live_[idx] = cell;
}

void TableView::recycle(int idx) {
    auto it = live_.find(idx);
    if (it == live_.end()) return;
    // This reference keeps the cell alive once the map and the container have let go of it.
    RefPtr<TableViewCell> cell = it->second;
    live_.erase(it);
    if (touchedCell_ == cell) clearTouchedCell();
    // Called before reset, so the delegate can still read the index the cell was showing.
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell.get());
    // Kept without clean-up: its children's actions pause and resume when it is shown again.
    cell->removeFromParentAndCleanup(false);
    cell->reset();
    // The oldest free cells are dropped first. If at most 10 were ever live, up to 12 stay, enough
    // to take in all 10 during a reload.
    free_.push_back(cell);
    while (free_.size() > std::max(mostLive_, live_.size()) + kSpareCells) free_.pop_front();
}

void TableView::updateCellAtIndex(int idx) {
    if (dirty_ || !dataSource_ || idx < 0 || idx >= numberOfCells()) return;
    RefPtr<TableView> keep(this);
    recycle(idx);
    // An index outside the range is not rebuilt now; layoutCells asks for a fresh cell when it
    // scrolls in.
    auto [first, last] = wantedRange(numberOfCells());
    if (idx >= first && idx <= last) placeCell(idx);
}

TableViewCell* TableView::cellAtIndex(int idx) const {
    auto it = live_.find(idx);
    return it == live_.end() ? nullptr : it->second.get();
}

RefPtr<TableViewCell> TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    RefPtr<TableViewCell> cell = free_.front();
    free_.pop_front();
    return cell;
}

// --- touches ---

TableViewCell* TableView::cellAtWorldPoint(Vec2 world) const {
    if (numberOfCells() == 0 || !getViewRect().containsPoint(world)) return nullptr;
    float along = alongList(getContainer()->convertToNodeSpace(world));
    // indexAlong clamps, so without this check a touch beyond the end of a short list would hit
    // the last cell.
    if (along < 0 || along >= contentLength()) return nullptr;
    return cellAtIndex(indexAlong(along));
}

void TableView::clearTouchedCell() {
    if (!touchedCell_) return;
    // The members are emptied before the delegate is told, so a nested call finds nothing to clear
    // and the cell is unhighlighted once.
    RefPtr<TableViewCell> cell = touchedCell_;
    touchedCell_.reset();
    touchedCellTouchId_ = -1;
    if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell.get());
}

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    clearTouchedCell();
    touchedCell_ = cellAtWorldPoint(touch->getLocation());
    if (touchedCell_) {
        touchedCellTouchId_ = touch->getId();
        if (tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_.get());
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    ScrollView::onTouchMoved(touch);
    if (touchedCell_ && isTouchMoved()) clearTouchedCell();
}

void TableView::onTouchEnded(Touch* touch) {
    RefPtr<TableView> keep(this);  // the delegate may remove the table
    // Taken before the base class handles the end. A null touch or another finger leaves it null,
    // and the method returns before using the touch again.
    RefPtr<TableViewCell> cell = touch && touch->getId() == touchedCellTouchId_ ? touchedCell_ : nullptr;
    ScrollView::onTouchEnded(touch);
    if (!cell) return;
    // touchedCell_ is compared again because a reload or recycle while the scroll view handled the
    // end clears it, and then no tap counts.
    bool tap = !isTouchMoved() && touchedCell_ == cell && cellAtWorldPoint(touch->getLocation()) == cell.get();
    // Unhighlight goes out before the tap, so the highlight is already gone when the tap handler
    // runs.
    clearTouchedCell();
    if (tap && tableDelegate_) tableDelegate_->tableCellTouched(this, cell.get());
}

void TableView::onTouchCancelled(Touch* touch) {
    if (touch && touch->getId() == touchedCellTouchId_) clearTouchedCell();
    ScrollView::onTouchCancelled(touch);
}

void TableView::describe(JsonWriter& out) const {
    ScrollView::describe(out);
    out.field("cells", numberOfCells());
}

}  // namespace eng
