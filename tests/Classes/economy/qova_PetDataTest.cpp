/*
 * Checks the pet table's rules for unlocking, upgrading and passive bonuses against two small CSV
 * files. The fixture writes them before a test first asks for the shared pet data, and the costs
 * expected below come from these rows.
 */
#include "Classes/economy/qova_PetData.h"

#include "tests/Classes/support/GameStage.h"

namespace {

using testing::ElementsAre;

struct PetsTest : test::GameStage {
    PetsTest() {
        // Pet 1001 costs 3 of material 1 and 5 of material 2. The second 1002 row must not replace
        // the first, 1003 has an empty price, and 1004 has no row.
        resources.write("CSV/pet.csv",
                        "header\n"
                        "1001,squirrel,0,4,,,,,M;3;5,20;40;1,A,first\n"
                        "1002,rabbit,0,3,,,,,G;500,20,B,second\n"
                        "1002,impostor\n"
                        "1003,horse,0,3,,,,,G,,C,second\n");
        resources.write("CSV/inactiveSkill.csv", "header\nfirst,-1.5,1,2.9,3\nsecond,9,9,9,9\n");
    }

    static qova_PetData& pets() { return *qova_PetData::SharedPetData(); }
};

TEST_F(PetsTest, UnlockingTakesExactlyItsMaterials) {
    for (const int material : {1, 2, 3}) user().setLootItemCnt(material, 4);
    EXPECT_FALSE(pets().canUnlock(1001));
    user().setLootItemCnt(2, 5);
    EXPECT_TRUE(pets().canUnlock(1001));
    // Paying and growing are separate: this call takes the materials, and the level is still 0
    // afterwards.
    pets().unlockSkill(1001);
    EXPECT_THAT((std::vector{user().getLootItemCnt(1), user().getLootItemCnt(2), user().getLootItemCnt(3)}),
                ElementsAre(1, 0, 4));
    EXPECT_EQ(user().getPetLevel(1001), 0);
}

TEST_F(PetsTest, UnlockingForGoldNeedsThePriceAndALockedPet) {
    listenFor({"notify_gold_modify"});
    user().SetUserGold(499);
    EXPECT_FALSE(pets().canUnlock(1002));
    user().SetUserGold(500);
    EXPECT_TRUE(pets().canUnlock(1002));
    EXPECT_FALSE(pets().canUnlock(1003) || pets().canUnlock(1004));
    user().setPetLevel(1002, 1);
    EXPECT_FALSE(pets().canUnlock(1002));

    // Pet 1002 is charged its 500 here although canUnlock has just refused it, so callers have to
    // ask first. The other two take nothing and announce nothing.
    for (const int pet : {1002, 1003, 1004}) pets().unlockSkill(pet);
    EXPECT_EQ(user().GetUserGold(), 0);
    EXPECT_THAT(takeHeard(), ElementsAre("notify_gold_modify"));
}

TEST_F(PetsTest, UpgradesCostFreeStarsAndEndAtLevelThree) {
    // A cost of 999 comes back where no upgrade price applies: at level 0, or past the end of the
    // list, as for 1002 at level 2. At level 3 a price of 1 with 45 free stars is still refused.
    const struct {
        int pet, level, freeStars, cost;
        bool can;
    } cases[] = {
        {1001, 0, 45, 999, false}, {1001, 1, 19, 20, false}, {1001, 1, 20, 20, true},
        {1001, 2, 40, 40, true},   {1001, 3, 45, 1, false},  {1002, 2, 45, 999, false},
    };
    user().SetUnlockLevel(15);
    // Fifteen levels with 3 stars give 45, so 19 free stars are set up as 26 used ones.
    for (int level = 1; level <= 15; ++level) user().SetLevelStarNum(level, 3);
    for (const auto& [pet, level, freeStars, cost, can] : cases) {
        user().setPetLevel(pet, level);
        user().setUsedStars(45 - freeStars);
        EXPECT_EQ(std::pair(pets().upgradeCond(pet), pets().canUpgrade(pet)), std::pair(cost, can))
            << pet << " at " << level;
    }
    user().setPetLevel(1002, 3);
    EXPECT_TRUE(pets().isMaxLevel(1002));
    EXPECT_FALSE(pets().isMaxLevel(1001));
}

TEST_F(PetsTest, AllPassiveBonusesComeFromTheFirstPetsRow) {
    user().setPetLevel(1002, 1);
    user().setPetLevel(1003, 2);
    user().setPetLevel(1004, 3);
    pets().usePetInactiveSkill(1002);
    // Fractions are cut towards zero: -1.5 gives -1 and 2.9 gives 2. A 9 would mean that the row
    // named by pet 1002 was used.
    EXPECT_THAT((std::vector{user().getMaterialGainCnt(), user().getPetSkillCDReduce(), user().getAddMoves(),
                             user().getScoreGainPercent()}),
                ElementsAre(-1, 1, 2, 3));
    EXPECT_EQ(pets().getPetInActiveSkills("third").key, "NULL");
}

}  // namespace
