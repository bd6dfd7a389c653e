/*
 * Loads the boosters and answers lookups by slot index and by key. Movements and events are lists
 * within one column, so a booster may have several of each.
 */
#include "Classes/data/qova_GamePropData.h"

namespace {

GameProp parseBooster(const TableRow& row) {
    return {
        .id = row.integer(0),
        .key = row.text(1),
        .armatureName = row.text(2),
        .armatureFile = row.text(3),
        .movements = row.list(4),
        .events = row.list(5),
        .price = row.integer(6),
        .packSize = row.integer(7),
        .sound = row.text(8),
        .unlockLevel = row.integer(9),
        .freeStock = row.integer(10),
        .description = row.text(11),
    };
}

}  // namespace

void qova_GamePropData::initData() {
    table_.load("CSV/GameProp.csv", parseBooster);
}

const GameProp& qova_GamePropData::GetPropByIndex(int index) const {
    // Index 12 gives 2, the third record.
    return elementOrEmpty(table_.records(), index % 10);
}

const std::string& qova_GamePropData::getAnimByIndex(int index, std::string_view key) const {
    // An unknown key yields an empty record, whose movement list has no element at any index.
    return elementOrEmpty(latest(key).movements, index);
}
