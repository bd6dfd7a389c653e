/*
 * Keeps what the player owns: gold, boosters, pets, loot and used stars. Most values are scrambled
 * numbers that go through readNumber and writeNumber, with 0 for a missing entry; tutorial flags
 * are plain booleans. Two answers also depend on the configuration: the gold and the booster
 * offset.
 */
#include "Classes/data/UserData.h"

#include "Classes/data/qova_ConfigData.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

constexpr const char* kGold = "USER_GOLD";
// The number takes the place of %d, so booster 2 has its stock under "PROP_2_CNT" and its level
// under "PROP_2". Changing a pattern would cut existing saves off from their values.
constexpr const char* kBoosterStock = "PROP_%d_CNT";
constexpr const char* kBoosterLevel = "PROP_%d";
constexpr const char* kBoosterTutorial = "IS_PROP_%d_TUTORIAL";
constexpr const char* kPetLevel = "PET_%d";
constexpr const char* kLoot = "LOOT_%d";
constexpr const char* kUsedStars = "USED_STARS";
constexpr const char* kLastPet = "LAST_SELECTED_PET";

constexpr int kStartingGold = 50;
constexpr int kUnlimitedGold = 99999;

}  // namespace

int UserData::GetUserGold() const {
    // While this setting is above 0 the saved amount is not looked at.
    if (qova_ConfigData::SharedConfigData()->getIntValByKey("gold_unlimited", "") > 0) return kUnlimitedGold;
    return readNumber(kGold, kStartingGold);
}

void UserData::SetUserGold(int gold) {
    writeNumber(kGold, gold);
}

void UserData::addGold(int amount) {
    // Summed in 64 bits, because two large ints could overflow. Nothing stops at 0: 50 gold and
    // -60 store -10, so whoever spends has to compare the price first.
    writeNumber(kGold, std::int64_t{GetUserGold()} + amount);
}

int UserData::GetPropCnt(int booster) const {
    return readNumber(fillPattern(kBoosterStock, booster));
}

void UserData::SetPropCnt(int booster, int count) {
    writeNumber(fillPattern(kBoosterStock, booster), count);
}

int UserData::getIsPropLevel(int booster) const {
    return readNumber(fillPattern(kBoosterLevel, booster));
}

void UserData::setPropLevel(int booster, int level) {
    writeNumber(fillPattern(kBoosterLevel, booster), level);
}

bool UserData::getIsPropTutorial(int booster) const {
    // A booster without an entry counts as pending, so its tutorial is due until false is stored.
    return getBoolWithKey(fillPattern(kBoosterTutorial, booster), true);
}

void UserData::setIsPropTutorial(int booster, bool pending) {
    setBoolWithKey(fillPattern(kBoosterTutorial, booster), pending);
}

engine::Vec2 UserData::getPropSelectedPosOffset() const {
    // An empty setting gives the offset (0, 0).
    return toPoint(qova_ConfigData::SharedConfigData()->getValueByKey("prop_selected_offset", ""));
}

int UserData::getPetLevel(int pet) const {
    return readNumber(fillPattern(kPetLevel, pet));
}

void UserData::setPetLevel(int pet, int level) {
    writeNumber(fillPattern(kPetLevel, pet), level);
}

int UserData::getLootItemCnt(int material) const {
    return readNumber(fillPattern(kLoot, material));
}

void UserData::setLootItemCnt(int material, int count) {
    writeNumber(fillPattern(kLoot, material), count);
}

int UserData::getUsedStars() const {
    return readNumber(kUsedStars);
}

void UserData::setUsedStars(int stars) {
    writeNumber(kUsedStars, stars);
}

int UserData::getLastSelectedPetIndex() const {
    // A plain integer, not scrambled text, so readNumber could not read it.
    return store().getInt(kLastPet);
}

void UserData::setLastSelectedPetIndex(int pet) {
    store().setInt(kLastPet, pet);
    store().flush();
}

bool UserData::getIsPetTutorial(int number) const {
    return getBoolWithKey(fillPattern("IS_PET_%d_TUTORIAL", number), true);
}
