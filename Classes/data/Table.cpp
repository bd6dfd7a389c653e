/*
 * Turns cell text into points, bounded decimals and three-way flags, and hands a file's rows one
 * by one to a visitor.
 */
#include "Classes/data/Table.h"

#include "engine/core/Misses.h"

engine::Vec2 toPoint(std::string_view text) {
    auto numbers = StringUtil::split(text, ";");
    // Pads a short list and cuts a long one, so both indexes below exist: "7" gives (7, 0).
    numbers.resize(2);
    return {toInt(numbers[0]), toInt(numbers[1])};
}

float TableRow::decimal(int column) const {
    // Bounded, so that it can also be cut to an int.
    return static_cast<float>(std::clamp(toDecimal(text(column)), -1e9, 1e9));
}

Flag TableRow::flag(int column) const {
    if (text(column) == "Y") return Flag::Yes;
    return text(column) == "N" ? Flag::No : Flag::Unset;
}

void forEachRow(std::string_view file, const std::function<void(const TableRow&)>& visit, Header header) {
    HCSVFile reader(",");
    if (!reader.openFile(file)) engine::misses().report("table", file);
    // The row refers to the local reader, so a visitor must copy what it keeps.
    for (std::size_t row = header == Header::Skip ? 1 : 0; row < reader.getRows(); ++row)
        visit({reader, row});
}
