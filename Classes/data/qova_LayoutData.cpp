/*
 * Fills the table on construction, so lookups need no separate loading call.
 */
#include "Classes/data/qova_LayoutData.h"

namespace {

MyLayoutData parseLayout(const TableRow& row) {
    return {.name = row.text(0), .file = row.text(1)};
}

}  // namespace

qova_LayoutData::qova_LayoutData() {
    table_.load("CSV/layout.csv", parseLayout);
}
