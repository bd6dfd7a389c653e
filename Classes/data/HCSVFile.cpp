/*
 * Reads a resource whole, cuts it into lines and each line into fields, which getData then looks
 * up. The two adv methods eat the line from the front, and split drops the separator between
 * fields.
 */
#include "Classes/data/HCSVFile.h"

#include <algorithm>

#include "Classes/app/StringUtil.h"
#include "engine/io/Files.h"

bool HCSVFile::openFile(std::string_view name) {
    const auto text = engine::files().read(name);
    if (!text) return false;
    for (const std::string& line : StringUtil::split(*text, "\n")) {
        if (line.empty()) continue;
        rows_.push_back(split(line));
        columns_ = std::max(columns_, static_cast<int>(rows_.back().size()));
    }
    return true;
}

const std::string& HCSVFile::getData(std::size_t row, std::size_t column) const {
    static const std::string kEmpty;
    return row < rows_.size() && column < rows_[row].size() ? rows_[row][column] : kEmpty;
}

std::vector<std::string> HCSVFile::split(std::string_view line) const {
    std::vector<std::string> fields;
    while (true) {
        std::string& field = fields.emplace_back();
        // Separators inside the quotes do not end the field. Text between the closing quote and
        // the next separator is still added to it.
        if (line.starts_with('"')) advquoted(line, field);
        advplain(line, field);
        // Tested before the separator is dropped, so with a comma as separator "a,b," gives three
        // fields, the last one empty.
        if (line.empty()) return fields;
        line.remove_prefix(1);
    }
}

void HCSVFile::advplain(std::string_view& line, std::string& field) const {
    const auto length = std::min(line.find_first_of(separator_), line.size());
    field.append(line.substr(0, length));
    line.remove_prefix(length);
}

void HCSVFile::advquoted(std::string_view& line, std::string& field) {
    line.remove_prefix(1);
    while (!line.empty()) {
        if (line.starts_with('"')) {
            line.remove_prefix(1);
            // One quote ends the field; of two in a row the second is kept as text. A quote that
            // is never closed takes the rest of the line.
            if (!line.starts_with('"')) return;
        }
        field += line.front();
        line.remove_prefix(1);
    }
}
