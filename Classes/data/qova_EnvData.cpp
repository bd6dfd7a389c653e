/*
 * Sorts the decorations into groups by column 5 as the object is constructed, so there is no
 * initData to call, and then hands out a whole group by reference.
 */
#include "Classes/data/qova_EnvData.h"

namespace {

EnvAnimData parseDecoration(const TableRow& row) {
    return {
        .armatureName = row.text(0),
        .armatureFile = row.text(1),
        .movement = row.text(2),
        .position = toPoint(row.text(3)),
        .page = row.integer(4),
        .group = row.text(5),
    };
}

}  // namespace

qova_EnvData::qova_EnvData() {
    forEachRow("CSV/env.csv", [this](const TableRow& row) {
        const EnvAnimData decoration = parseDecoration(row);
        groups_[decoration.group].push_back(decoration);
    });
}

const std::vector<EnvAnimData>& qova_EnvData::getEnvDataByKey(std::string_view group) const {
    // Static, since the reference returned must outlive the call.
    static const std::vector<EnvAnimData> kNone;
    const auto found = groups_.find(group);
    return found == groups_.end() ? kNone : found->second;
}
