// Reads a CSV resource into rows of texts. Lines end at "\n" and empty ones are skipped. A field that begins
// with a double quote is quoted, with doubled quotes inside; no field spans two lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class HCSVFile {
public:
    // Each character of `separator` ends a field.
    explicit HCSVFile(std::string separator) : separator_(std::move(separator)) {}

    // Appends the file's rows. False when it cannot be read.
    bool openFile(std::string_view name);

    std::size_t getRows() const { return rows_.size(); }
    // The number of fields on the widest line.
    int getCols() const { return columns_; }
    // Empty beyond the end of the file or of the row.
    const std::string& getData(std::size_t row, std::size_t column) const;

private:
    std::vector<std::string> split(std::string_view line) const;
    // Each takes its part of a field off the front of the line.
    void advplain(std::string_view& line, std::string& field) const;
    static void advquoted(std::string_view& line, std::string& field);

    std::string separator_;
    std::vector<std::vector<std::string>> rows_;
    int columns_ = 0;
};
