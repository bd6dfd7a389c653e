/*
 * Loads the key and value of each row into a map and looks values up with a fallback.
 */
#include "Classes/data/KeyValueTable.h"

KeyValueTable::KeyValueTable(std::string_view file, Header header) {
    forEachRow(
        file, [this](const TableRow& row) { values_.try_emplace(row.text(0), row.text(1)); }, header);
}

// The view points into the map or at the caller's fallback, so it must not outlive either.
std::string_view KeyValueTable::valueOr(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}
