/*
 * Fills the table of actions from its CSV file, passing over the third column.
 */
#include "Classes/data/ActionData.h"

namespace {

ObjAction parse(const TableRow& row) {
    return {.key = row.text(0), .armature = row.text(1), .animationFile = unlessNone(row.text(3))};
}

}  // namespace

void ActionData::initData() {
    table_.load("CSV/Action.csv", parse);
}
