// The sorts of column that the tables of pieces, cells, attachments and actions have in common.
#pragma once

#include <initializer_list>

#include "Classes/data/Table.h"

// The boosters, or the pet skills, that may be used on a kind.
struct KeyList {
    std::vector<std::string> keys;

    bool contains(std::string_view key) const { return std::ranges::find(keys, key) != keys.end(); }
};

// The tables write "N" for none; records hold the empty text.
std::string unlessNone(const std::string& text);

// The value that goes with a code.
template <class T>
T decode(std::string_view code, std::initializer_list<std::pair<std::string_view, T>> values, T otherwise) {
    const auto found = std::ranges::find(values, code, &std::pair<std::string_view, T>::first);
    return found == values.end() ? otherwise : found->second;
}

// A count from `column` of `table` for the kind in this row, of which there can be at most `most`. A count
// beyond that is a mistake in the table, logged and cut back, as the game would build that many names.
int countIn(const TableRow& row, int column, std::string_view table, int most, std::string_view what);

// How many of the plain colours the kind in this row comes in: nothing could number the colours past the
// last.
int colourVariantsIn(const TableRow& row, int column, std::string_view table);

// The pattern filled with 1 to `count`, or the file as it stands when `count` is 0. None for the empty text.
std::vector<std::string> numberedFiles(const std::string& pattern, int count);

template <class Records>
std::vector<std::string> animationFilesOf(Records&& records) {
    std::vector<std::string> files;
    for (const auto& record : records) std::ranges::move(record.animationFiles(), std::back_inserter(files));
    return files;
}
