// The shipped tables name each other's rows, and the rules lean on some of their numbers.
#include "Classes/data/qova_ComboData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_GamePropData.h"
#include "Classes/data/qova_LevelMapData.h"
#include "Classes/data/qova_rateData.h"
#include "tests/support/Stage.h"

namespace {

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

// The settings need no call before use, while the boosters are loaded by initData.
class ShippedTables : public test::Stage {
protected:
    ShippedTables() { boosters.initData(); }

    qova_ConfigData config;
    qova_GamePropData boosters;
};

TEST_F(ShippedTables, TheRoadClimbsInShortStepsThroughEveryLevel) {
    constexpr float kPageHeight = 1280;
    const qova_LevelMapData map;
    for (int level = 1; level <= config.maxLevel(); ++level) {
        SCOPED_TRACE(level);
        const UserLevelData& point = map.GetUserLevelDataByID(level);
        ASSERT_EQ(point.id, level);
        // A page holds 15 levels: level 15 gives 14 / 15 + 1 = 1, and level 16 gives 15 / 15 + 1 =
        // 2.
        EXPECT_EQ(point.page, (level - 1) / 15 + 1);
        if (level == 1) continue;

        // The path holds the points between two levels. With this level's own position added at
        // the end and the previous level's as the start, every gap on the way is measured.
        auto walk = map.getMovePath(level - 1);
        walk.push_back(point.position);
        Vec2 last = map.GetUserLevelDataByID(level - 1).position;
        for (const Vec2& next : walk) {
            // std::exchange stores the new point and returns the old one, so the step runs from
            // the previous point to this one.
            Vec2 step = next - std::exchange(last, next);
            // The road climbs towards smaller y, and y starts again on each page. A step from 30
            // to 1270 measures 1240, and taking off the page height leaves -40.
            if (step.y > 500) step.y -= kPageHeight;
            EXPECT_LT(step.y, 0);
            EXPECT_LT(glm::length(step), 60);
        }
    }
}

TEST_F(ShippedTables, BoostersStandInTheOrderOfTheirIdsAndAreAppliedOnce) {
    ASSERT_THAT(boosters.GetGameProps(), SizeIs(4));
    // Positions count from 0 and ids from 1, so a row that is moved in the table breaks this.
    for (int id = 1; id <= 4; ++id) EXPECT_EQ(boosters.GetPropByIndex(id - 1).id, id);
    EXPECT_EQ(boosters.getEvtSize("A"), 1);
    EXPECT_EQ(boosters.getEvtSize("B"), 1);
    EXPECT_EQ(boosters.getAnimSize("C"), 3);
    EXPECT_NE(boosters.getEvtSize("C"), 2) << "the bottle would pour twice";
    EXPECT_EQ(boosters.getEvtSize("D"), 0) << "the wand has struck before its movement starts";
}

TEST_F(ShippedTables, WhatThePetsNameExists) {
    // Columns count from 0, and these numbers must follow pet.csv when its columns move.
    enum Column { kFirstText = 5, kLastText = 7, kPassive = 11, kDemos = 16, kDragItem = 18 };
    // The texts have no header row, so their first row counts as data.
    const KeyValueTable texts("CSV/Text.csv", Header::None);
    const KeyValueTable passives("CSV/inactiveSkill.csv");
    std::vector<int> ids;
    forEachRow("CSV/pet.csv", [&](const TableRow& pet) {
        // emplace_back returns the id it has just added, so a failure in this row names the pet.
        SCOPED_TRACE(ids.emplace_back(pet.integer(0)));
        for (int column = kFirstText; column <= kLastText; ++column)
            EXPECT_NE(texts.getValueByKey(pet.text(column), ""), "") << pet.text(column);
        EXPECT_NE(passives.getValueByKey(pet.text(kPassive), ""), "");
        // A demonstration is the key of a setting whose value has three parts between semicolons.
        for (const std::string& demo : pet.list(kDemos))
            EXPECT_THAT(StringUtil::split(config.getValueByKey(demo, ""), ";"), SizeIs(3)) << demo;
        // A pet may do without a drag item, but one that is named must be the key of a booster.
        if (const std::string& item = pet.text(kDragItem); !item.empty()) {
            EXPECT_THAT(boosters.GetGameProps(), Contains(Field(&GameProp::key, item)));
        }
    });
    EXPECT_THAT(ids, ElementsAre(1001, 1002, 1003, 1004));
}

TEST_F(ShippedTables, EveryCascadeOfThreeOrMoreIsCheered) {
    qova_ComboData combos;
    combos.initData();
    // A count of 1 has no movement, and every count from 2 to 30 has one.
    for (int count = 1; count <= 30; ++count)
        EXPECT_EQ(combos.getComboData(count).movement.empty(), count < 2) << count;
}

TEST_F(ShippedTables, TheSaleMovesOnByOneTypeEachDay) {
    std::vector<int> types;
    forEachRow("CSV/SalesPromotion.csv", [&](const TableRow& row) { types.push_back(row.integer(1)); });
    ASSERT_FALSE(types.empty());
    for (int last = 1; last <= 4; ++last) {
        // The row at index 0 holds type 2, the one that follows type 1. With last = 4 and days = 1
        // the index is 3, and the type wraps round to 4 % 4 + 1 = 1.
        for (int days = 1; days <= 5; ++days)
            EXPECT_EQ(types[(last + days - 2) % types.size()], (last + days - 1) % 4 + 1);
    }
}

TEST_F(ShippedTables, TheRatingIsAskedForOnce) {
    // The comparison with 20 counts as 1 or 0, so level 20 must read 1 and every other level 0.
    for (int level = 1; level <= config.maxLevel(); ++level)
        EXPECT_EQ(qova_rateData::SharedConfigData()->getIntValByKey(std::to_string(level), "0"), level == 20);
}

}  // namespace
