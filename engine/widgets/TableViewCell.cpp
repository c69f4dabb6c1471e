/*
 * Creates table cells and writes the index a cell shows into its description, -1 while free.
 */
#include "engine/widgets/TableViewCell.h"

#include "engine/base/JsonWriter.h"

namespace eng {

RefPtr<TableViewCell> TableViewCell::create() {
    auto cell = makeRef<TableViewCell>();
    cell->init();
    return cell;
}

void TableViewCell::describe(JsonWriter& out) const { out.field("idx", idx_); }

}  // namespace eng
