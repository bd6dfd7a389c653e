// The four pets, from "CSV/pet.csv" and "CSV/inactiveSkill.csv", and the rules for unlocking and raising
// them. A pet goes by its id; one without a row has an empty record.
#pragma once

#include "Classes/data/Table.h"

struct PetSkillData {
    struct UnlockCondition {
        std::string type;         // "M" for loot materials, "G" for gold
        std::vector<int> counts;  // of material 1, 2 and so on, or the price
    };

    int id = 0;
    std::string armatureName;
    int spareNumber = 0;
    int maxLevel = 0;
    std::string armatureFile;
    // Keys of the text table, for levels 1 to 3.
    std::string descKey1;
    std::string descKey2;
    std::string descKey3;
    std::string skillType;  // "A" to "D", as the kind tables list them
    std::string passiveKey;
    UnlockCondition unlockCond;
    std::vector<int> upgradeCosts;  // in stars, from level 1 on
    std::string chargeMovement;
    std::string idleMovement;
    std::string fullMovement;
    std::string resetMovement;
    std::vector<std::string> demoList;  // configuration keys of the animations that show the skill
    bool dragable = false;
    std::string dragItemKey;  // the booster whose look it borrows while it is dragged; empty for none
    int chargeNeed = 0;
    std::string skillSound;
};

// A passive bonus at each level of its pet.
struct InActiveSkillData {
    std::string key = "NULL";
    float levelValue0 = 0;
    float levelValue1 = 0;
    float levelValue2 = 0;
    float levelValue3 = 0;
};

class qova_PetData {
public:
    static qova_PetData* SharedPetData() { return Shared<qova_PetData>::get(); }
    qova_PetData();
    void initData();
    void initSkillData();

    const PetSkillData& getPetSkillDataByIndex(int id) const {
        return pets_.findOrEmpty(&PetSkillData::id, id);
    }
    const InActiveSkillData& getPetInActiveSkills(std::string_view key) const {
        return passives_.findOrEmpty(&InActiveSkillData::key, key);
    }

    const std::string& getUnlockCondType(int id) const { return getPetSkillDataByIndex(id).unlockCond.type; }
    const std::vector<int>& getUnlockCond(int id) const {
        return getPetSkillDataByIndex(id).unlockCond.counts;
    }
    bool canUnlock(int id) const;
    // Takes the price from the player. Setting the pet's level is the caller's part.
    void unlockSkill(int id);

    // The stars that the next level costs; 999 when there is none.
    int upgradeCond(int id) const;
    bool canUpgrade(int id) const;
    bool isMaxLevel(int id) const;

    // Sets the passive bonuses of all four pets in UserData, whichever of them assists.
    void usePetInactiveSkill(int assistingPet);

private:
    Table<PetSkillData> pets_;
    Table<InActiveSkillData> passives_;
};
