/*
 * Checks the virtual clock's calendar, the system clock's summer time and the random numbers that
 * recorded runs rely on. The clock in use and the generators are shared by the whole process, so a
 * test that changes them has to set or restore what it needs.
 */
#include <cstdlib>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Generator.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;

TEST(ClockTest, TheVirtualClockKnowsItsCalendarAndTimeZone) {
    VirtualClock clock({.year = 2024, .month = 2, .day = 28, .hour = 23, .minute = 59, .second = 59},
                       8 * 3600);
    setWallClock(&clock);
    // 23:59:59 at eight hours ahead is 15:59:59 in universal time.
    EXPECT_EQ(wallClock().seconds(), 1'709'135'999);
    for (int frame = 0; frame < 60; ++frame) clock.advance(test::kFrame);
    // Sixty frames must add up to exactly one second, with no loss from rounding, to reach
    // midnight. 2024 is a leap year, so that is the 29th.
    EXPECT_EQ(wallClock().localNow(), (LocalTime{2024, 2, 29}));
    EXPECT_EQ(clock.fromLocal({2024, 12, 32}), clock.fromLocal({2025, 1, 1}));
    // One second before local 1970, where plain division would round toward zero and give a wrong
    // day.
    EXPECT_EQ(clock.toLocal(-8 * 3600 - 1), (LocalTime{1969, 12, 31, 23, 59, 59}));
    EXPECT_EQ(clock.toLocal(INT64_MAX).year, 9999);
    // The clock is a local variable, so it must be taken out of use before it ends.
    setWallClock(nullptr);
}

TEST(ClockTest, TheSystemClockFollowsSummerTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // The C library takes up a changed TZ here.
    tzset();
    const Clock& clock = wallClock();
    // Clocks go forward on the last Sunday of March, so the 30th has 23 hours.
    EXPECT_EQ(clock.fromLocal({2025, 3, 31}) - clock.fromLocal({2025, 3, 30}), 23 * 3600);
    const LocalTime justBefore{2025, 3, 30, 1, 30};
    EXPECT_EQ(clock.toLocal(clock.fromLocal(justBefore)), justBefore);
}

TEST(GeneratorTest, ASeedGivesTheSameRunWhateverTheEffectsDraw) {
    const auto play = [](int effectsPerDraw) {
        generator().seed(7);
        std::vector<int> draws;
        for (int i = 0; i < 5; ++i) {
            // With 3 this takes 15 numbers from the other generator in between, and the draws must
            // not notice.
            for (int effect = 0; effect < effectsPerDraw; ++effect) effectsGenerator().next();
            draws.push_back(generator().below(100));
        }
        return draws;
    };
    // Written out, because recorded runs must also replay after a change of compiler.
    EXPECT_THAT(play(0), testing::ElementsAre(7, 22, 77, 31, 43));
    EXPECT_EQ(play(3), play(0));
}

}  // namespace
