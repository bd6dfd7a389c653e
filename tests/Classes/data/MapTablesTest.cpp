/*
 * Checks how the map's level points and decorations are read from their CSV files and looked up by
 * page, id or group. The level tests share the five points that the fixture writes, listed out of
 * id order so that file order can be told from sorting.
 */
#include "Classes/data/qova_EnvData.h"
#include "Classes/data/qova_LevelMapData.h"
#include "tests/support/Stage.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

class MapPoints : public test::Stage {
protected:
    MapPoints() {
        resources.write("CSV/Point.csv",
                        "header\n"
                        "2,100.5,900,7,1,10;20#30;40\n"
                        "3,0,0,0,10,\n"
                        "1,0,0,0,1\n"
                        "5,0,0,0,0\n"
                        "4,0,0,0,11,50\n");
    }
};

TEST_F(MapPoints, PagesOneToTenHoldTheirLevelsInTheFilesOrder) {
    qova_LevelMapData map;
    map.initData();
    EXPECT_THAT(map.GetMapLevelData(1),
                ElementsAre(Field(&UserLevelData::id, 2), Field(&UserLevelData::id, 1)));
    EXPECT_THAT(map.GetMapLevelData(10), ElementsAre(Field(&UserLevelData::id, 3)));
    // Page 2 has no points, and the others lie outside one to ten. Level 4, on page 11, is in no
    // page list but is still found by its id.
    for (const int page : {-1, 0, 2, 11}) EXPECT_THAT(map.GetMapLevelData(page), IsEmpty()) << page;
    EXPECT_EQ(map.GetUserLevelDataByID(4).page, 11);
}

TEST_F(MapPoints, AnUnknownLevelStandsAtTheLastPointAndHasNoPath) {
    const qova_LevelMapData map;
    // No initData comes first: the lookups work on a map that was only constructed.
    EXPECT_EQ(map.GetUserLevelDataByID(2).position, Vec2(100.5, 900));
    EXPECT_THAT(map.getMovePath(2), ElementsAre(Vec2(10, 20), Vec2(30, 40)));
    EXPECT_THAT(map.getMovePath(3), IsEmpty());
    // The path of level 4 is a lone 50, so the missing y becomes 0.
    EXPECT_THAT(map.getMovePath(4), ElementsAre(Vec2(50, 0)));
    EXPECT_EQ(map.GetUserLevelDataByID(99).id, 4);
    // Level 99 borrows the record of level 4, the last in the file, but not its path.
    EXPECT_THAT(map.getMovePath(99), IsEmpty());
}

using MapDecorations = test::Stage;

TEST_F(MapDecorations, ComeByGroupInTheFilesOrder) {
    resources.write("CSV/env.csv", "header\nowl,owl.json,blink,10;20,2,L\nfox,,,,1,M\nbat,,fly,30,N,L\n");
    const qova_EnvData decorations;
    // The bat's count is N, which reads as 0, and its position 30 has no y, so that is 0 too.
    EXPECT_THAT(decorations.getEnvDataByKey("L"),
                ElementsAre(FieldsAre("owl", "owl.json", "blink", Vec2(10, 20), 2, "L"),
                            FieldsAre("bat", "", "fly", Vec2(30, 0), 0, "L")));
    EXPECT_THAT(decorations.getEnvDataByKey("Z"), IsEmpty());
}

}  // namespace
