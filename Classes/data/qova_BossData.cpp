/*
 * Turns each row of the boss table into a Boss by column position; column 4 is not read, and the
 * health fields stay at 0.
 */
#include "Classes/data/qova_BossData.h"

namespace {

Boss parse(const TableRow& row) {
    return {
        .key = row.text(0),
        .armature = row.text(1),
        .skill = static_cast<BossSkill>(row.integer(2)),
        .cooldown = row.integer(3),
        .attackSound = row.text(5),
        .hitSound = row.text(6),
        .deathSound = row.text(7),
        .victorySound = row.text(8),
    };
}

}  // namespace

void qova_BossData::initData() {
    table_.load("CSV/Boss.csv", parse);
}
