// The texts that the game shows, by key, from "CSV/Text.csv". Wording lives there and not in the code.
#pragma once

#include <optional>

#include "Classes/data/KeyValueTable.h"

class UINameUtil {
public:
    static UINameUtil* sharedUINameUtil() { return Shared<UINameUtil>::get(); }

    // Only the first call loads.
    void initData() {
        if (!texts_) texts_.emplace("CSV/Text.csv", Header::None);
    }

    // Empty for a key that the table lacks, and before it is loaded.
    std::string getUIName(std::string_view key) const { return texts_ ? texts_->getValueByKey(key, "") : ""; }
    std::string getChineseName(std::string_view key) const { return getUIName(key); }

private:
    std::optional<KeyValueTable> texts_;
};
