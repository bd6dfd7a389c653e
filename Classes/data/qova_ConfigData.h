// The tuning settings of "CSV/config.csv". Those that the game divides by have readers of their own, which
// never answer 0.
#pragma once

#include <limits>
#include <set>

#include "Classes/data/KeyValueTable.h"

class qova_ConfigData : public KeyValueTable {
public:
    static qova_ConfigData* SharedConfigData() { return Shared<qova_ConfigData>::get(); }
    qova_ConfigData() : KeyValueTable("CSV/config.csv") {}

    // Cells across the shorter side of the play area. The board may be as long as that on either side, and
    // beyond twelve a cell is too small to tell from its neighbours under a finger, and a board so large
    // keeps making specials faster than its end-of-level bonus fires them.
    static constexpr int kMostCellsAcross = 12;
    int gridCount() { return positive("grid_cnt", 9, kMostCellsAcross); }
    // In points a second: straight down, and sliding diagonally.
    int dropSpeed() { return positive("drop_speed", 1100); }
    int slideSpeed() { return positive("dropOther_speed", 800); }
    // Seconds until a life comes back.
    int recoverTime() { return positive("recover_time", 300); }
    int maxLevel() const { return getIntValByKey("max_level", "75"); }

private:
    // Logs, once for each key, when it has to fall back.
    int positive(std::string_view key, int fallback, int most = std::numeric_limits<int>::max());

    std::set<std::string, std::less<>> faultyKeys_;
};
