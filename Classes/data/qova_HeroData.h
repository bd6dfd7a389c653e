// The characters of "CSV/Hero.csv", which a result dialog can put on its stage.
#pragma once

#include "Classes/data/Table.h"

struct Hero {
    int id = 0;
    std::string armatureName;
    std::string armatureFile;
    std::string idleMovement;  // on arrival, and after a loss
    std::string name;
    std::string winMovement;
    std::string note;
};

class qova_HeroData {
public:
    static qova_HeroData* SharedHeroData() { return Shared<qova_HeroData>::get(); }
    void initData();

    // The last hero for an unknown id.
    const Hero& GetHeroByIndex(int id) const { return table_.findOrLast(&Hero::id, id); }

private:
    Table<Hero> table_;
};
