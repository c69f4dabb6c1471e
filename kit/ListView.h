#pragma once
// A panel with a scrolling column (or row) of icons. A tap on an icon applies
// it (the icon's onClick); a finger that moves more than 60 design units
// across the scrolling direction picks the icon up and carries a copy of it
// (the list-drop hooks, which the concrete lists fill in). The list is the
// data source and delegate of its table and listens at the fixed priority -1,
// ahead of every view that listens by scene-graph order.
//
// Layout of the UI node (loaded by the concrete list): "bg" (its size sets
// how far the panel slides away), "quyu" (the area the table fills), the
// optional scroll indicator "jindu_tiao" (track) and "jindu" (knob), and the
// concrete lists' "sure".

#include <vector>

#include "engine/base/Ref.h"
#include "engine/widgets/TableView.h"
#include "kit/DropView.h"
#include "host/RewardLocked.h"
#include "kit/ListIconView.h"

enum LIST_DIRECTION : int {
    LIST_VERTICAL = 1,    // a column that scrolls up and down
    LIST_HORIZONTAL = 2,  // a row that scrolls sideways
};

class ListView : public DropView,
                 public eng::TableViewDataSource,
                 public eng::TableViewDelegate,
                 public RewardLockedList {
public:
    ListView();
    ~ListView() override;
    const char* typeName() const override { return className(); }

    // Keeps the icons (one reference each) and builds the table inside "quyu";
    // replaces any earlier table and icons.
    void addIconView(const std::vector<eng::RefPtr<ListIconView>>& icons, LIST_DIRECTION direction);
    // Slides the panel in (0.5 s, touches off meanwhile) or out (0.6 s; touches stay off).
    void setListVisible(bool visible);
    // Reloads the table and shows it scrolling from its end back to its start in 0.5 s.
    void playEndSlideStart();
    // Puts the knob "jindu" on its track "jindu_tiao" where the scroll position is.
    void decodeJinDu();
    // The cell size for an icon: the long side of "quyu" across, at least 100 along.
    eng::Size getIconSize(int index) const;

    // Hooks of the concrete lists: the drag-out of the touched icon and its moves and end.
    virtual void onListDropBegan(eng::Touch* touch);
    virtual void onListDropMoved(eng::Touch* touch);
    virtual void onListDropEnded(eng::Touch* touch);

    void scrollViewDidScroll(eng::ScrollView* view) override { (void)view; }
    void scrollViewDidZoom(eng::ScrollView* view) override { (void)view; }
    virtual eng::Size tableCellSizeForIndex(eng::TableView* table, int index);
    eng::Size cellSizeForTableIndex(eng::TableView* table, int index) override {
        return tableCellSizeForIndex(table, index);
    }
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    int numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    virtual bool getIsDroped() const { return IsDroped; }
    virtual void setIsDroped(bool flag) { IsDroped = flag; }
    virtual bool getIsClickClose() const { return IsClickClose; }
    virtual void setIsClickClose(bool flag) { IsClickClose = flag; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    const std::vector<eng::RefPtr<ListIconView>>& getIcons() const { return icons_; }
    // Every icon, shown in a cell or not: their badges follow the others.
    std::vector<eng::Node*> getLockedItems() const override;
    // The icon shown at a table index, or null.
    ListIconView* iconAt(int index) const;
    eng::TableView* getTable() const { return table_.get(); }
    ListIconView* getTouchedIcon() const { return touchedIcon_.get(); }
    LIST_DIRECTION getDirection() const { return direction_; }

    // A move across the scrolling direction longer than this (design units) picks an icon up.
    static constexpr float kDragOutDistance = 60.0f;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kSlideOutDelay = 0.1;
    static constexpr float kShortestCell = 100.0f;

protected:
    eng::Node* uiChild(const char* name) const;
    // The UI node's scale: the layout's fit to the window.
    float uiScale() const;
    // Where the panel waits when hidden: right of the screen (column) or below it (row).
    eng::Vec2 hiddenPosition() const;
    // Lets go of the table (it keeps no pointer back) and of the icons.
    void dropTable();

    std::vector<eng::RefPtr<ListIconView>> icons_;
    eng::Vec2 touchStart_;
    eng::WeakRef<ListIconView> touchedIcon_;
    bool placed_ = false;
    eng::RefPtr<eng::TableView> table_;
    LIST_DIRECTION direction_ = LIST_VERTICAL;
    bool IsDroped = false;
    bool IsClickClose = false;

private:
    bool dragOutGesture(eng::Touch* touch) const;
    // The current touch carries an icon (from the drag-out to the release).
    bool dragging_ = false;
};
