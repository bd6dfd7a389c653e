/*
 * Loads the characters by column position, one Hero from each row, for lookup by the id in column
 * 0.
 */
#include "Classes/data/qova_HeroData.h"

namespace {

Hero parseHero(const TableRow& row) {
    return {
        .id = row.integer(0),
        .armatureName = row.text(1),
        .armatureFile = row.text(2),
        .idleMovement = row.text(3),
        .name = row.text(4),
        .winMovement = row.text(5),
        .note = row.text(6),
    };
}

}  // namespace

void qova_HeroData::initData() {
    table_.load("CSV/Hero.csv", parseHero);
}
