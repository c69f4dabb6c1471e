#pragma once
// A scroll view of cells in one column (vertical) or one row (horizontal). A data
// source tells how many cells there are, how big each is and builds them; only
// the cells in view, plus one on each side, are live in the container. The others
// are recycled and can be taken back with dequeueCell().
//
// Cell 0 sits at the top of a vertical table (or the bottom with BottomUp) and at
// the left of a horizontal one. A touch that did not move further than a tap
// may, and ends on the cell it began on, is reported as tableCellTouched.

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableViewCell.h"

namespace eng {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTableIndex(TableView* table, int idx) = 0;
    // A cell for `idx`: a dequeued one refilled, or a new one. Null leaves a gap.
    virtual RefPtr<TableViewCell> tableCellAtIndex(TableView* table, int idx) = 0;
    // Asked on every reload and every scroll.
    virtual int numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    // A finger is down on the cell / left it (moved away, lifted, scrolled).
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    // The cell leaves the view and goes to the free list.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    void scrollViewDidScroll(ScrollView* view) override { (void)view; }
};

enum class VerticalFillOrder { TopDown, BottomUp };

class TableView : public ScrollView {
public:
    // The data source is not owned; it must outlive the table or be replaced first.
    static RefPtr<TableView> create(TableViewDataSource* source, Size viewSize);
    const char* typeName() const override { return "TableView"; }

    void setDataSource(TableViewDataSource* source);
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // Not owned, like the data source; also receives the scroll view's calls.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    // Vertical tables only; horizontal ones always run left to right.
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
    // Vertical or Horizontal (Both is taken as Vertical).
    void setDirection(ScrollDirection d) override;

    // Asks the data source again for everything. The offset goes back to the start
    // of the list when the content size changed (the first load included) and stays
    // otherwise. A table that enters the stage with no load yet loads itself.
    void reloadData();
    // Rebuilds the cell of one index (sizes stay as loaded).
    void updateCellAtIndex(int idx);
    // The live cell of `idx`, or null when it is not in view.
    TableViewCell* cellAtIndex(int idx) const;
    // A free cell to refill, or null; the caller takes it.
    RefPtr<TableViewCell> dequeueCell();
    size_t liveCellCount() const { return live_.size(); }
    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    // Lower-left corner of the cell of `idx` in the container.
    Vec2 cellPosition(int idx) const;

    // The cell the current touch began on (cleared once the touch scrolls).
    TableViewCell* getTouchedCell() const { return touchedCell_.get(); }
    // Forgets it, so the end of this touch counts no tap.
    void clearTouchedCell();

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onEnter() override;
    void describe(JsonWriter& out) const override;

protected:
    void onScrolled() override;

private:
    bool vertical() const { return getDirection() != ScrollDirection::Horizontal; }
    float contentLength() const { return offsets_.empty() ? 0 : offsets_.back(); }
    // Distance along the list from its start to a point of the container.
    float alongList(Vec2 containerPoint) const;
    int indexAlong(float along) const;
    TableViewCell* cellAtWorldPoint(Vec2 world) const;
    // First and last index that should be live for the current offset (last < first: none).
    std::pair<int, int> wantedRange(int count) const;
    void layoutCells();
    void placeCell(int idx);
    void recycle(int idx);
    void markDirty();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
    bool dirty_ = true;
    bool missingLogged_ = false;

    std::vector<Size> sizes_;
    std::vector<float> offsets_;  // offsets_[i]: start of cell i along the list; one more for the end
    std::map<int, RefPtr<TableViewCell>> live_;
    std::deque<RefPtr<TableViewCell>> free_;
    size_t mostLive_ = 0;  // bounds the free list
    RefPtr<TableViewCell> touchedCell_;
    int touchedCellTouchId_ = -1;
};

}  // namespace eng
