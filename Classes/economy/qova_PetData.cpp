/*
 * Loads the two pet tables and combines their rows with the player's saved levels, gold, materials
 * and stars to decide what can be unlocked or raised. The constructor reads both tables, so the
 * queries have their rows from the start. canUnlock and canUpgrade change nothing, while
 * unlockSkill deducts the price without testing it again, so the test belongs before it.
 * usePetInactiveSkill is the path by which the passive values reach UserData.
 */
#include "Classes/economy/qova_PetData.h"

#include <optional>
#include <span>

#include "Classes/app/Notes.h"
#include "Classes/data/UserData.h"
#include "engine/core/Notifications.h"

namespace {

constexpr int kHighestLevel = 3;
constexpr int kNoUpgrade = 999;

// Pairs a pet's id with the UserData setter that receives its bonus.
struct Passive {
    int pet;
    void (UserData::*setBonus)(int);
};

// The order matters for the first entry, whose row usePetInactiveSkill reads for all the bonuses.
constexpr Passive kPassives[] = {
    {1001, &UserData::setMaterialGainCnt},
    {1002, &UserData::setPetSkillCDReduce},
    {1003, &UserData::setAddMoves},
    {1004, &UserData::setScoreGainPercent},
};

std::vector<int> toInts(std::span<const std::string> texts) {
    std::vector<int> numbers;
    for (const std::string& text : texts) numbers.push_back(toInt(text));
    return numbers;
}

// The first piece is the kind of price and the rest are its numbers: "M", "5", "3" becomes type
// "M" with counts 5 and 3. An empty list gives an empty type, which matches neither kind, so
// canUnlock refuses that pet.
PetSkillData::UnlockCondition readUnlockCondition(const std::vector<std::string>& pieces) {
    if (pieces.empty()) return {};
    return {pieces.front(), toInts(std::span(pieces).subspan(1))};
}

// The numbers are column positions in the table. Designated initializers must follow the order of
// the struct's fields, which is why columns 8 and 9 come after 10 and 11.
PetSkillData readPet(const TableRow& row) {
    return {.id = row.integer(0),
            .armatureName = row.text(1),
            .spareNumber = row.integer(2),
            .maxLevel = row.integer(3),
            .armatureFile = row.text(4),
            .descKey1 = row.text(5),
            .descKey2 = row.text(6),
            .descKey3 = row.text(7),
            .skillType = row.text(10),
            .passiveKey = row.text(11),
            .unlockCond = readUnlockCondition(row.list(8)),
            .upgradeCosts = toInts(row.list(9)),
            .chargeMovement = row.text(12),
            .idleMovement = row.text(13),
            .fullMovement = row.text(14),
            .resetMovement = row.text(15),
            .demoList = row.list(16),
            .dragable = row.isYes(17),
            .dragItemKey = row.text(18),
            .chargeNeed = row.integer(19),
            .skillSound = row.text(20)};
}

InActiveSkillData readPassive(const TableRow& row) {
    return {row.text(0), row.decimal(1), row.decimal(2), row.decimal(3), row.decimal(4)};
}

bool costsMaterials(const PetSkillData::UnlockCondition& condition) {
    return condition.type == "M";
}

// Insists on a count, because the callers read the price with front().
bool costsGold(const PetSkillData::UnlockCondition& condition) {
    return condition.type == "G" && !condition.counts.empty();
}

std::optional<int> nextUpgradeCost(const PetSkillData& pet, int level) {
    // Costs start at level 1, so level 2 reads entry 1. With two costs, level 3 has none, and
    // neither has a locked pet at level 0.
    if (level < 1 || level > std::ssize(pet.upgradeCosts)) return std::nullopt;
    return pet.upgradeCosts[level - 1];
}

float valueAtLevel(const InActiveSkillData& passive, int level) {
    switch (level) {
        case 1: return passive.levelValue1;
        case 2: return passive.levelValue2;
        case 3: return passive.levelValue3;
        // Level 0, a pet not yet unlocked, takes levelValue0.
        default: return passive.levelValue0;
    }
}

}  // namespace

qova_PetData::qova_PetData() {
    initData();
    initSkillData();
}

void qova_PetData::initData() {
    pets_.load("CSV/pet.csv", readPet);
}

void qova_PetData::initSkillData() {
    passives_.load("CSV/inactiveSkill.csv", readPassive);
}

bool qova_PetData::canUnlock(int id) const {
    if (user().getPetLevel(id) > 0) return false;
    const auto& condition = getPetSkillDataByIndex(id).unlockCond;
    if (costsGold(condition)) return user().GetUserGold() >= condition.counts.front();
    if (!costsMaterials(condition)) return false;
    int material = 0;
    // Materials are numbered from 1, in step with the counts: 5 and 3 ask for five of material 1
    // and three of material 2.
    return std::ranges::all_of(condition.counts,
                               [&](int count) { return user().getLootItemCnt(++material) >= count; });
}

void qova_PetData::unlockSkill(int id) {
    const auto& condition = getPetSkillDataByIndex(id).unlockCond;
    if (costsGold(condition)) {
        // The price is taken by adding its negative, and the note then tells listeners that the
        // gold changed.
        user().addGold(-condition.counts.front());
        engine::notifications().post(note::kGoldModify);
    } else if (costsMaterials(condition)) {
        for (int material = 1; material <= std::ssize(condition.counts); ++material) {
            user().setLootItemCnt(material, user().getLootItemCnt(material) - condition.counts[material - 1]);
        }
    }
}

int qova_PetData::upgradeCond(int id) const {
    return nextUpgradeCost(getPetSkillDataByIndex(id), user().getPetLevel(id)).value_or(kNoUpgrade);
}

bool qova_PetData::canUpgrade(int id) const {
    const int level = user().getPetLevel(id);
    const auto cost = nextUpgradeCost(getPetSkillDataByIndex(id), level);
    // Stars are never removed from the total; the spent ones are tallied apart. With 30 in total
    // and 12 used, 18 are free, enough for a cost of 15. The optional is tested here instead of
    // the 999 of upgradeCond, so a large store of stars can't buy a level that has no cost.
    return cost && level < kHighestLevel && *cost <= user().getTotalStars() - user().getUsedStars();
}

bool qova_PetData::isMaxLevel(int id) const {
    return user().getPetLevel(id) == getPetSkillDataByIndex(id).maxLevel;
}

void qova_PetData::usePetInactiveSkill(int /*assistingPet*/) {
    // The first pet's row serves them all.
    const InActiveSkillData& values =
        getPetInActiveSkills(getPetSkillDataByIndex(kPassives[0].pet).passiveKey);
    // The level of each pet picks its value, and the cast drops the fraction, so 2.9 sets 2.
    for (const auto& [pet, setBonus] : kPassives) {
        (user().*setBonus)(static_cast<int>(valueAtLevel(values, user().getPetLevel(pet))));
    }
}
