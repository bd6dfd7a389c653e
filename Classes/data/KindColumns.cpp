/*
 * Turns the cells of a table row into names, counts and lists of files for the records.
 */
#include "Classes/data/KindColumns.h"

#include "Classes/data/qova_GameObjData.h"
#include "engine/core/Log.h"

std::string unlessNone(const std::string& text) {
    return text == "N" ? "" : text;
}

int countIn(const TableRow& row, int column, std::string_view table, int most, std::string_view what) {
    const int count = row.integer(column);
    // A negative count becomes 0. With at most 5 allowed, 3 stays 3, while 7 is logged and becomes
    // 5.
    if (count <= most) return std::max(count, 0);
    engine::logWarning("{}: {} comes in {} {}, and there are only {}", table, row.text(0), count, what, most);
    return most;
}

int colourVariantsIn(const TableRow& row, int column, std::string_view table) {
    return countIn(row, column, table, OBJ::kPlainColours, "colours");
}

std::vector<std::string> numberedFiles(const std::string& pattern, int count) {
    if (pattern.empty()) return {};
    // A negative count is treated like 0 and gives the pattern itself, unfilled.
    if (count <= 0) return {pattern};
    std::vector<std::string> files;
    for (int number = 1; number <= count; ++number) files.push_back(fillPattern(pattern, number));
    return files;
}
