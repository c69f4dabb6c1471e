/*
 * Runs a table view against a data source that counts the cells it makes and records the taps it
 * hears. The table asks the source for count, sizes and cells when it enters the scene and again
 * on reload, so a test changes rows_ before makeTable or calls reloadData afterwards. Cells that
 * scroll out return to the table, and the source takes them back through dequeueCell before making
 * new ones. Checks then compare positions, offsets, live cells and recorded taps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/widgets/TableView.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Cells of a fixed size (or sized by `sizeOf`), reusing free cells like a list would.
struct Rows : TableViewDataSource, TableViewDelegate {
    int count = 20;
    std::function<Size(int)> sizeOf = [](int) { return Size(300, 50); };
    int made = 0;
    std::vector<int> touched;

    Size cellSizeForTableIndex(TableView*, int idx) override { return sizeOf(idx); }
    // The index goes unused: the table numbers the cell itself, which is why getIdx is right even
    // on a reused one. made grows only when no free cell was at hand, so it measures reuse.
    RefPtr<TableViewCell> tableCellAtIndex(TableView* table, int) override {
        RefPtr<TableViewCell> cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        return cell;
    }
    int numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
};

class WidgetsTable : public EngineTest {
protected:
    // 300 × 200 at (50, 40).
    RefPtr<TableView> makeTable(ScrollDirection dir = ScrollDirection::Vertical,
                                VerticalFillOrder order = VerticalFillOrder::TopDown) {
        auto table = TableView::create(&rows_, Size(300, 200));
        table->setDirection(dir);
        table->setVerticalFillOrder(order);
        table->setDelegate(&rows_);
        table->setPosition(50, 40);
        // Added last, because entering the scene loads the cells without a reloadData call;
        // direction, fill order and delegate are in place by then.
        scene()->addChild(table.get());
        return table;
    }
    EventDispatcher* events() { return Director::getInstance()->getEventDispatcher(); }
    Rows rows_;
};

TEST_F(WidgetsTable, LoadsOnEnteringWithCellZeroAtTheTop) {
    auto table = makeTable();
    EXPECT_EQ(table->numberOfCells(), 20);
    EXPECT_EQ(table->getContainer()->getContentSize(), Size(300, 1000));
    // 20 rows of 50 make 1000, and 200 - 1000 = -800 brings the top of the content to the top of
    // the view. Row 19 lies at the far end, so it has no cell.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -800));
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getIdx(), 0);
    // Its top edge lines up with the top of the view.
    EXPECT_EQ(first->convertToWorldSpace(Vec2(0, 50)), Vec2(50, 240));
    EXPECT_EQ(table->cellAtIndex(19), nullptr);
}

TEST_F(WidgetsTable, CellsFollowTheirSizesInFillOrder) {
    // Set before the tables are made, since they read sizes as they load. Positions are lower left
    // corners: top down, index 2 sits at 2500 - 120 = 2380; bottom up, at 30 + 40 = 70. Horizontal
    // tables add up widths instead.
    rows_.sizeOf = [](int idx) { return Size(40.0f + 10 * idx, 30.0f + 10 * idx); };
    struct Case {
        ScrollDirection dir;
        VerticalFillOrder order;
        int idx;
        Vec2 position;
    };
    // Heights 30, 40, 50, ... add up to 2500 for 20 cells.
    // clang-format off
    const Case cases[] = {
        {ScrollDirection::Vertical, VerticalFillOrder::TopDown, 0, {0, 2470}},
        {ScrollDirection::Vertical, VerticalFillOrder::TopDown, 2, {0, 2500 - 30 - 40 - 50}},
        {ScrollDirection::Vertical, VerticalFillOrder::BottomUp, 0, {0, 0}},
        {ScrollDirection::Vertical, VerticalFillOrder::BottomUp, 2, {0, 70}},
        {ScrollDirection::Horizontal, VerticalFillOrder::TopDown, 0, {0, 0}},
        {ScrollDirection::Horizontal, VerticalFillOrder::TopDown, 3, {40 + 50 + 60, 0}},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto table = makeTable(c.dir, c.order);
        EXPECT_EQ(table->cellPosition(c.idx), c.position) << "index " << c.idx;
        table->removeFromParent();
    }
}

TEST_F(WidgetsTable, ScrollingFarKeepsFewCellsAliveAndReusesThem) {
    rows_.count = 200;
    auto table = makeTable();
    size_t most = 0;
    // Steps of 37 are shorter than a row, so no row is jumped over, and they stop at varying parts
    // of one. From -9800 the last step lands on -32, hence the separate move to 0 below.
    for (float y = table->minContainerOffset().y; y <= 0; y += 37) {
        table->setContentOffset(Vec2(0, y));
        most = std::max(most, table->liveCellCount());
        // A cell that leaves the view must also leave the container, not stay on as a hidden
        // child.
        EXPECT_EQ(table->getContainer()->getChildrenCount(), table->liveCellCount());
    }
    table->setContentOffset(Vec2(0, 0));  // the end of the list
    EXPECT_LE(most, 7u);                  // four in view, a margin on each side
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    ASSERT_NE(table->cellAtIndex(199), nullptr);
    EXPECT_LE(rows_.made, 10);
}

TEST_F(WidgetsTable, ATapReachesTheDelegateWithItsCellAndADragDoesNot) {
    struct Case {
        const char* what;
        Vec2 down, up;
        bool forgetCell;
        std::vector<int> touched;
    };
    // Rows are 50 high from the view's top at y = 240: cell 2 spans y 90..140.
    // clang-format off
    const Case cases[] = {
        {"tap on cell 2", {100, 120}, {100, 120}, false, {2}},
        {"tap with a small wander", {100, 120}, {104, 123}, false, {2}},
        {"drag", {100, 120}, {100, 170}, false, {}},
        {"cell forgotten by the owner", {100, 120}, {100, 120}, true, {}},
        {"outside the view", {100, 20}, {100, 20}, false, {}},
    };
    // clang-format on
    auto table = makeTable();
    for (const auto& c : cases) {
        rows_.touched.clear();
        // The drag case moves the content, so each case starts again from the top; otherwise y =
        // 120 would no longer meet cell 2.
        table->setContentOffset(table->minContainerOffset());
        Touch finger(1, c.down);
        if (table->onTouchBegan(&finger)) {
            // The table remembers the cell from touch-down until release. Forgetting it in between
            // must silence the tap, although the finger never moved.
            if (c.forgetCell) table->clearTouchedCell();
            finger.moveTo(c.up);
            table->onTouchMoved(&finger);
            table->onTouchEnded(&finger);
        }
        // A second of frames lets the drag's motion run out before the next case, and a late call
        // to the delegate would still be caught.
        frames(60);
        EXPECT_EQ(rows_.touched, c.touched) << c.what;
    }
    // The same through the table's own listener.
    rows_.touched.clear();
    table->setTouchEnabled(true);
    events()->touchBegan(7, {100, 220});
    events()->touchEnded(7, {100, 220});
    EXPECT_EQ(rows_.touched, std::vector<int>{0});
}

TEST_F(WidgetsTable, ReloadGoesBackToTheStartOnlyWhenTheContentChanged) {
    auto table = makeTable();
    table->setContentOffset(Vec2(0, -300));
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -300));
    rows_.count = 30;
    table->reloadData();
    // 30 rows make 1500, so the start is now 200 - 1500 = -1300. With the same rows the offset of
    // -300 was kept.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -1300));
    ASSERT_NE(table->cellAtIndex(0), nullptr);

    table->updateCellAtIndex(1);
    // Fetched after the update, as the row may have been given another cell. The child count below
    // shows that no replaced cell stays behind in the container.
    TableViewCell* after = table->cellAtIndex(1);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getIdx(), 1);
    EXPECT_EQ(after->getPosition(), table->cellPosition(1));
    EXPECT_EQ(table->getContainer()->getChildrenCount(), table->liveCellCount());
}

TEST_F(WidgetsTable, AShortListSitsAtTheTopWithAPositiveMinimumOffset) {
    rows_.count = 2;
    auto table = makeTable();
    // Two rows make 100, so the minimum is 200 - 100 = 100, which lifts the rows to the top: 40 +
    // 100 + 50 + 50 = 240 for the upper edge of row 0.
    EXPECT_GT(table->minContainerOffset().y, 0);
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2(0, 50)), Vec2(50, 240));
    EXPECT_EQ(table->cellAtIndex(1)->convertToWorldSpace(Vec2(0, 0)), Vec2(50, 140));
}

TEST_F(WidgetsTable, AMissingCellLeavesAGapAndOneLogLine) {
    struct Holes : Rows {
        RefPtr<TableViewCell> tableCellAtIndex(TableView* t, int idx) override {
            return idx == 1 ? nullptr : Rows::tableCellAtIndex(t, idx);
        }
    } holes;
    auto table = TableView::create(&holes, Size(300, 200));
    scene()->addChild(table.get());
    // Scrolling by a few pixels makes the table look for its visible cells again while index 1
    // still has none.
    table->setContentOffset(Vec2(0, -790));
    EXPECT_EQ(table->cellAtIndex(1), nullptr);
    EXPECT_NE(table->cellAtIndex(2), nullptr);
    EXPECT_TRUE(logged("no cell for index 1"));
    // The table keeps a pointer to holes, a local of this test, and the scene would keep the table
    // alive beyond it.
    table->removeFromParent();
}

}  // namespace
