/*
 * Checks that the data classes can be used when their CSV files do not exist. The fixture points
 * the file system at its own folder alone, so a table is found there just when a test has written
 * it. Lookups then give empty records, empty texts or the caller's default, and each absent table
 * is noted as a miss that claimMisses hands over.
 */
#include "Classes/data/qova_ComboData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_EnvData.h"
#include "Classes/data/qova_GamePropData.h"
#include "Classes/data/qova_HeroData.h"
#include "Classes/data/qova_LayoutData.h"
#include "Classes/data/qova_LevelMapData.h"
#include "Classes/data/qova_rateData.h"
#include "engine/io/Files.h"
#include "tests/support/Stage.h"

namespace {

using testing::IsEmpty;

class MissingTables : public test::Stage {
protected:
    MissingTables() { engine::files().setResourceFolders({resources.path()}); }
};

TEST_F(MissingTables, AnswerWithEmptyRecordsAndCountAsMisses) {
    qova_GamePropData boosters;
    boosters.initData();
    EXPECT_EQ(boosters.GetPropByKey("A").key, "");
    EXPECT_EQ(boosters.GetPropByIndex(0).id, 0);
    EXPECT_EQ(boosters.getAnimByIndex(0, "A"), "");
    qova_ComboData combos;
    combos.initData();
    EXPECT_EQ(combos.getComboData(3).movement, "");
    qova_HeroData heroes;
    heroes.initData();
    EXPECT_EQ(heroes.GetHeroByIndex(1001).id, 0);
    const qova_LevelMapData map;
    EXPECT_EQ(map.GetUserLevelDataByID(1).page, 0);
    EXPECT_THAT(map.GetMapLevelData(1), IsEmpty());
    // Without a settings table the number of levels still has a usable value, 75.
    EXPECT_EQ(qova_ConfigData().maxLevel(), 75);
    EXPECT_EQ(qova_LayoutData().getLayoutUrlByName("WIN_LAYOUT"), "");
    EXPECT_THAT(qova_EnvData().getEnvDataByKey("L"), IsEmpty());
    EXPECT_EQ(qova_rateData().getIntValByKey("20", "0"), 0);
    // Eight classes were asked, so there are eight misses, however many lookups each one had.
    EXPECT_THAT(claimMisses(), testing::SizeIs(8));
}

TEST_F(MissingTables, AreNotLookedForAgain) {
    qova_GamePropData boosters;
    boosters.initData();
    // The table appears after the first load has failed, and the second load must not pick it up.
    resources.write("CSV/GameProp.csv", "header\n1,A\n");
    boosters.initData();
    EXPECT_THAT(boosters.GetGameProps(), IsEmpty());
    EXPECT_THAT(claimMisses(), testing::ElementsAre("table CSV/GameProp.csv"));
}

}  // namespace
