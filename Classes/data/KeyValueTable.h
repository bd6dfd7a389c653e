// A table of a key and a value to each row. A key that comes twice keeps its first value.
#pragma once

#include <map>

#include "Classes/data/Table.h"

class KeyValueTable {
public:
    explicit KeyValueTable(std::string_view file, Header header = Header::Skip);

    std::string getValueByKey(std::string_view key, std::string_view fallback) const {
        return std::string(valueOr(key, fallback));
    }
    int getIntValByKey(std::string_view key, std::string_view fallback) const {
        return toInt(valueOr(key, fallback));
    }

private:
    std::string_view valueOr(std::string_view key, std::string_view fallback) const;

    std::map<std::string, std::string, std::less<>> values_;
};
