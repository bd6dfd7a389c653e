// The bosses, from "CSV/Boss.csv", loaded at the title with the other tables.
#pragma once

#include "Classes/data/Table.h"

// A number beyond these is a skill that counts down and then does nothing.
enum class BossSkill { None = 0, UndoSpecials = 1, ThrowBrambles = 2, ThrowPebbles = 3, RaiseMud = 4 };

struct Boss {
    std::string key;
    std::string armature;  // also starts each movement's name, and names the boss's portrait
    BossSkill skill = BossSkill::None;
    int cooldown = 0;  // moves from one attack to the next

    // 0 in the table: the level says how strong its boss is.
    int fullHealth = 0;
    int health = 0;
    int pendingHealth = 0;  // what will be left once the pieces now in the air have landed

    std::string attackSound;
    std::string hitSound;
    std::string deathSound;
    std::string victorySound;  // when the player loses
};

class qova_BossData {
public:
    static qova_BossData* SharedBossData() { return Shared<qova_BossData>::get(); }

    void initData();

    const std::vector<Boss>& GetBossData() const { return table_.records(); }
    // The last boss for an unknown key.
    const Boss& GetBossByKey(std::string_view key) const { return table_.findOrLast(&Boss::key, key); }

private:
    Table<Boss> table_;
};
