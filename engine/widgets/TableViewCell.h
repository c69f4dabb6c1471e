#pragma once
// One row (or column) of a table view. Cells are reused: a cell scrolled out of
// view goes to the table's free list and can be handed out again for another index.

#include "engine/scene/Node.h"

namespace eng {

class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    static RefPtr<TableViewCell> create();
    const char* typeName() const override { return "TableViewCell"; }

    // The index the cell shows, or kNoIndex while it is free.
    int getIdx() const { return idx_; }
    void setIdx(int idx) { idx_ = idx; }
    void reset() { idx_ = kNoIndex; }

    void describe(JsonWriter& out) const override;

private:
    int idx_ = kNoIndex;
};

}  // namespace eng
