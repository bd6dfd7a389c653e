/*
 * Checks the two tables that map a key to a text: the settings and the layout names. Each test
 * writes its own CSV file into the stage's resources and then makes a fresh data object, which has
 * to come after the write to see it. Beyond plain lookups, the settings that are used as divisors
 * or as a cell count have limits, and a value outside them is replaced by a fallback and logged.
 */
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_LayoutData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Settings = test::Stage;

TEST_F(Settings, AKeyHasItsFirstValueOrTheCallersDefault) {
    // The first row is a header, so "key" is not found as a key. The leading digits of "12fast"
    // read as 12. "many" reads as 0 and not as the default 75, because a default is for absent
    // keys, and a row without a second cell holds an empty text.
    resources.write("CSV/config.csv", "key,value\nspeed,12fast,a note\nspeed,99\nword,many\nblank\n");
    const qova_ConfigData config;
    EXPECT_EQ(config.getValueByKey("speed", "none"), "12fast");
    EXPECT_EQ(config.getIntValByKey("speed", "75"), 12);
    EXPECT_EQ(config.getIntValByKey("word", "75"), 0);
    EXPECT_EQ(config.getValueByKey("blank", "none"), "");
    EXPECT_EQ(config.getIntValByKey("absent", "75"), 75);
    EXPECT_EQ(config.getValueByKey("key", "none"), "none");
}

TEST_F(Settings, ADivisorThatIsNotPositiveFallsBackAndIsLoggedOnce) {
    // The fallbacks are read from the shipped settings here, before the loop writes a config.csv
    // of its own.
    qova_ConfigData shipped;
    const struct {
        std::string key;
        int (qova_ConfigData::*read)();
        int fallback;
    } divisors[] = {
        {"grid_cnt", &qova_ConfigData::gridCount, shipped.gridCount()},
        {"drop_speed", &qova_ConfigData::dropSpeed, shipped.dropSpeed()},
        {"dropOther_speed", &qova_ConfigData::slideSpeed, shipped.slideSpeed()},
        {"recover_time", &qova_ConfigData::recoverTime, 300},
    };
    for (const auto& [key, read, fallback] : divisors) {
        // The four rows are an absent key, zero, a negative number and a text that reads as 0.
        for (const std::string& row : {std::string(), key + ",0", key + ",-5", key + ",fast"}) {
            SCOPED_TRACE(fmt::format("{}: {}", key, row));
            resources.write("CSV/config.csv", "header\n" + row);
            qova_ConfigData config;
            const test::LogCapture log;
            EXPECT_EQ((config.*read)(), fallback);
            // The second read gives the fallback again but must add no second entry to the log.
            EXPECT_EQ((config.*read)(), fallback);
            EXPECT_THAT(log.problems, ElementsAre(HasSubstr(key)));
        }
        // 1 is the smallest divisor that is taken as it is.
        resources.write("CSV/config.csv", "header\n" + key + ",1");
        qova_ConfigData config;
        const test::LogCapture log;
        EXPECT_EQ((config.*read)(), 1) << key;
        EXPECT_THAT(log.problems, IsEmpty());
    }
}

// More cells than a finger can tell apart, or than a board can hold and still settle after its win.
TEST_F(Settings, ACellCountAcrossThePlayAreaAboveTwelveFallsBackToNine) {
    // 12 is the last count accepted. 13 is not cut down to 12 but replaced by 9, as is the largest
    // int.
    for (const auto& [row, count, logged] : {std::tuple{"grid_cnt,12", 12, false},
                                             {"grid_cnt,13", 9, true},
                                             {"grid_cnt,32", 9, true},
                                             {"grid_cnt,2147483647", 9, true}}) {
        SCOPED_TRACE(row);
        resources.write("CSV/config.csv", fmt::format("header\n{}\n", row));
        qova_ConfigData config;
        const test::LogCapture log;
        EXPECT_EQ(config.gridCount(), count);
        if (logged) {
            EXPECT_THAT(log.problems,
                        ElementsAre(HasSubstr("\"grid_cnt\" is missing or not 1 to 12; using 9")));
        } else {
            EXPECT_THAT(log.problems, IsEmpty());
        }
    }
}

using LayoutTable = test::Stage;

TEST_F(LayoutTable, ANameHasItsFirstFileOrNone) {
    resources.write("CSV/layout.csv", "header\nWIN_LAYOUT,win.json\nWIN_LAYOUT,other.json\n");
    const qova_LayoutData layouts;
    EXPECT_EQ(layouts.getLayoutUrlByName("WIN_LAYOUT"), "win.json");
    EXPECT_EQ(layouts.getLayoutUrlByName("LOSE_LAYOUT"), "");
}

}  // namespace
