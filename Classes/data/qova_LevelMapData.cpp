/*
 * Reads the map's points into one table, for lookup by id, and copies them into a list per page,
 * for lookup by page.
 */
#include "Classes/data/qova_LevelMapData.h"

namespace {

constexpr int kLastPage = 10;

std::vector<engine::Vec2> parsePath(std::string_view text) {
    std::vector<engine::Vec2> points;
    for (const std::string& point : StringUtil::split(text, "#")) points.push_back(toPoint(point));
    return points;
}

UserLevelData parseLevel(const TableRow& row) {
    return {
        .id = row.integer(0),
        .position = {row.decimal(1), row.decimal(2)},
        .spareNumber = row.integer(3),
        .page = row.integer(4),
        .path = parsePath(row.text(5)),
    };
}

}  // namespace

void qova_LevelMapData::initData() {
    // The resize below leaves this non-empty even for an empty table, so a second call returns
    // here.
    if (!pages_.empty()) return;
    table_.load("CSV/Point.csv", parseLevel);
    // Index 0 stays empty, so a page number is its own index.
    pages_.resize(kLastPage + 1);
    for (const UserLevelData& level : table_.records()) {
        if (level.page >= 1 && level.page <= kLastPage) pages_[level.page].push_back(level);
    }
}
