// The cheers of "CSV/combo.csv": what the play screen shows and plays after a cascade, by its length.
#pragma once

#include "Classes/data/Table.h"

struct combo {
    int id = 0;
    std::string movement;  // of the armature "qova_combo"; empty for no cheer
    std::string sound;
    int count = 0;            // the cascade's matches after its first
    engine::Vec2 position{};  // as fractions of the visible size
};

class qova_ComboData {
public:
    static qova_ComboData* sharedComboData() { return Shared<qova_ComboData>::get(); }
    void initData();

    // Empty when no row has the count; the later of two that do.
    const combo& getComboData(int count) const { return table_.findLatestOrEmpty(&combo::count, count); }

private:
    Table<combo> table_;
};
