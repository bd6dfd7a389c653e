// What all tables share: a row's typed cells, loading a file once, and the look-up by key.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Classes/app/Shared.h"
#include "Classes/app/StringUtil.h"
#include "Classes/data/HCSVFile.h"
#include "engine/core/Geometry.h"

// Some rules ask whether a cell is "N" and others whether it is not "Y".
enum class Flag { Unset, Yes, No };

// "x;y" in whole numbers; a missing one is 0.
engine::Vec2 toPoint(std::string_view text);

// An empty element for an index outside the list.
template <class Element>
const Element& elementOrEmpty(const std::vector<Element>& list, int index) {
    static const Element kEmpty{};
    return index >= 0 && index < std::ssize(list) ? list[index] : kEmpty;
}

class TableRow {
public:
    TableRow(const HCSVFile& file, std::size_t row) : file_(file), row_(row) {}

    const std::string& text(int column) const { return file_.getData(row_, column); }
    int integer(int column) const { return toInt(text(column)); }
    float decimal(int column) const;
    bool isYes(int column) const { return flag(column) == Flag::Yes; }
    Flag flag(int column) const;
    // The cell's ";"-list.
    std::vector<std::string> list(int column) const { return StringUtil::split(text(column), ";"); }

private:
    const HCSVFile& file_;
    std::size_t row_;
};

enum class Header { Skip, None };

// A file that is missing has no rows, and counts as a miss.
void forEachRow(std::string_view file, const std::function<void(const TableRow&)>& visit,
                Header header = Header::Skip);

// The records of one file, in its order. They never change once loaded, so references to them stay good.
template <class Record>
class Table {
public:
    // Only the first call does anything, whether or not it finds the file.
    void load(std::string_view file, Record (*parse)(const TableRow&), Header header = Header::Skip) {
        if (std::exchange(loaded_, true)) return;
        forEachRow(
            file, [&](const TableRow& row) { records_.push_back(parse(row)); }, header);
    }

    const std::vector<Record>& records() const { return records_; }

    // The first record whose `field` equals the key; null when there is none.
    template <class Field, class Key>
    const Record* find(Field Record::*field, const Key& key) const {
        const auto found =
            std::ranges::find_if(records_, [&](const Record& record) { return record.*field == key; });
        return found == records_.end() ? nullptr : &*found;
    }

    template <class Field, class Key>
    const Record& findOrEmpty(Field Record::*field, const Key& key) const {
        static const Record kEmpty{};
        const Record* found = find(field, key);
        return found ? *found : kEmpty;
    }

    // For an unknown key the last record, which callers rely on; an empty one when the table is empty.
    template <class Field, class Key>
    const Record& findOrLast(Field Record::*field, const Key& key) const {
        if (const Record* found = find(field, key)) return *found;
        return records_.empty() ? findOrEmpty(field, key) : records_.back();
    }

    // For tables in which a later row replaces an earlier one with the same key.
    template <class Field, class Key>
    const Record& findLatestOrEmpty(Field Record::*field, const Key& key) const {
        const auto found = std::find_if(records_.rbegin(), records_.rend(),
                                        [&](const Record& record) { return record.*field == key; });
        return found == records_.rend() ? findOrEmpty(field, key) : *found;
    }

private:
    std::vector<Record> records_;
    bool loaded_ = false;
};
