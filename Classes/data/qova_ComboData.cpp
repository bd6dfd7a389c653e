/*
 * Loads the cheers, one from each row, taking the first two elements of the list in column 4 as
 * the position's x and y.
 */
#include "Classes/data/qova_ComboData.h"

namespace {

combo parseCombo(const TableRow& row) {
    const auto place = row.list(4);
    return {
        .id = row.integer(0),
        .movement = row.text(1),
        .sound = row.text(2),
        .count = row.integer(3),
        .position = {toDecimal(elementOrEmpty(place, 0)), toDecimal(elementOrEmpty(place, 1))},
    };
}

}  // namespace

void qova_ComboData::initData() {
    table_.load("CSV/combo.csv", parseCombo);
}
