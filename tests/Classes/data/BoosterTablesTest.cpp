/*
 * Writes small CSV tables to the stage's resources and checks what the booster, combo and hero
 * readers give back. The booster tests share the four rows that their fixture writes and loads,
 * while the combo and hero tests write their own before they call initData. The lookups settle a
 * repeated key or a missing one differently from table to table, and the short rows show what
 * absent columns become.
 */
#include "Classes/data/qova_ComboData.h"
#include "Classes/data/qova_GamePropData.h"
#include "Classes/data/qova_HeroData.h"
#include "tests/support/Stage.h"

namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::FieldsAre;

class BoosterTable : public test::Stage {
protected:
    BoosterTable() {
        resources.write("CSV/GameProp.csv",
                        "header\n"
                        "1,A,mallet,mallet.json,lift;hit;rest,End1;End2,15,3,knock,7,2,\"One piece, gone.\"\n"
                        "2,B,firecracker,,fizz,End1\n"
                        "3,B,rocket,,rise;burst\n"
                        "4,D,wand\n");
        boosters.initData();
    }

    qova_GamePropData boosters;
};

TEST_F(BoosterTable, ReadsEachColumnOnce) {
    // The fixture has loaded the table already, so a second load must add nothing: four records,
    // not eight.
    boosters.initData();
    ASSERT_EQ(boosters.GetGameProps().size(), 4u);
    EXPECT_THAT(boosters.GetPropByKey("A"),
                FieldsAre(1, "A", "mallet", "mallet.json", ElementsAre("lift", "hit", "rest"),
                          ElementsAre("End1", "End2"), 15, 3, "knock", 7, 2, "One piece, gone."));
    EXPECT_THAT(boosters.animationFiles(), ElementsAre("mallet.json")) << "an empty cell names no file";
}

TEST_F(BoosterTable, AnIndexCountsByItsLastDigitAndNeverLeavesTheTable) {
    // 13 ends in 3 and gives the fourth row, id 4; 3002 ends in 2 and gives id 3. 4 lies past the
    // last row and -1 before the first, so both give a blank record with id 0.
    const std::pair<int, int> idAtIndex[] = {{0, 1}, {13, 4}, {3002, 3}, {4, 0}, {-1, 0}};
    for (const auto& [index, id] : idAtIndex) EXPECT_EQ(boosters.GetPropByIndex(index).id, id) << index;

    EXPECT_EQ(boosters.getAnimSize("A"), 3);
    EXPECT_EQ(boosters.getEvtSize("A"), 2);
    EXPECT_EQ(boosters.getAnimByIndex(2, "A"), "rest");
    EXPECT_EQ(boosters.getAnimByIndex(3, "A"), "");
    EXPECT_EQ(boosters.getAnimByIndex(-1, "A"), "");
}

TEST_F(BoosterTable, AKeyThatComesTwiceHasTheFirstRecordAndTheLaterLists) {
    EXPECT_EQ(boosters.GetPropByKey("B").id, 2);
    EXPECT_EQ(boosters.getAnimByIndex(0, "B"), "rise");
    // The lists are those of row 3, which has no event column, so the End1 of row 2 is gone.
    EXPECT_EQ(boosters.getEvtSize("B"), 0);
}

TEST_F(BoosterTable, AnUnknownKeyHasTheLastRecordAndNoLists) {
    EXPECT_EQ(boosters.GetPropByKey("Z").id, 4);
    EXPECT_EQ(boosters.getAnimSize("Z"), 0);
    EXPECT_EQ(boosters.getAnimByIndex(0, "Z"), "");
}

using ComboTable = test::Stage;

TEST_F(ComboTable, GivesTheLatestRowOfACountOrNoCheer) {
    resources.write("CSV/combo.csv",
                    "header\n1,good,ding,4,0.1;0.2\n2,great,dong,4,0.5;0.75\n3,wow,,6,0.25\n");
    qova_ComboData combos;
    combos.initData();
    // Rows 1 and 2 both stand for a count of 4, and the later one wins.
    EXPECT_THAT(combos.getComboData(4), FieldsAre(2, "great", "dong", 4, IsNear(engine::Vec2(0.5, 0.75))));
    EXPECT_THAT(combos.getComboData(6).position, IsNear(engine::Vec2(0.25, 0)));
    EXPECT_EQ(combos.getComboData(5).movement, "");
}

using HeroTable = test::Stage;

TEST_F(HeroTable, GivesTheFirstHeroOfAnIdOrElseTheLast) {
    resources.write("CSV/Hero.csv", "header\n1001,owl,owl.json,sit,Owl,dance,wise\n1001,mole\n1002,fox\n");
    qova_HeroData heroes;
    // Before the load there is no last hero to fall back on, so a blank one comes back.
    EXPECT_EQ(heroes.GetHeroByIndex(1001).id, 0);
    heroes.initData();
    EXPECT_THAT(heroes.GetHeroByIndex(1001),
                FieldsAre(1001, "owl", "owl.json", "sit", "Owl", "dance", "wise"));
    EXPECT_EQ(heroes.GetHeroByIndex(7).armatureName, "fox");
}

}  // namespace
