// What a booster asks of the match rules.
#pragma once

#include <string>

struct GamePropInfo {
    std::string key;
    // The booster's number, or 98 to 100 for a later stage of one that has several.
    int type = 0;
    int row = 0;
    int col = 0;
};
