/*
 * Builds the table of cell kinds, one Grid from each row.
 */
#include "Classes/data/qova_GridData.h"

namespace {

Grid parse(const TableRow& row) {
    Grid kind;
    kind.key = row.text(0);
    kind.movementPrefix = row.text(1);
    kind.hole = row.flag(2);
    // Only an explicit No closes the cell; an unset flag leaves it open.
    kind.closed = row.flag(3) == Flag::No;
    kind.breakable = row.isYes(4);
    kind.followUp = unlessNone(row.text(5));
    kind.animationFile = unlessNone(row.text(6));
    kind.brokenByAny = row.text(7) == "ALL";
    // "ALL" is ruled out first, or it would be taken for a piece's key.
    if (!kind.brokenByAny) kind.brokenByKind = unlessNone(row.text(7));
    kind.removeSound = row.text(8);
    kind.colourVariants = colourVariantsIn(row, 10, "CSV/Grid.csv");
    kind.armature = row.text(13);
    return kind;
}

}  // namespace

void qova_GridData::initData() {
    table_.load("CSV/Grid.csv", parse);
}
