/*
 * Checks the dates and timers behind the promotions against a virtual clock. The fixture's tests
 * move one clock forward in steps, so an expected value depends on the steps before it. The last
 * test starts a new process for each time of day on one save folder, so only what was saved
 * carries over from run to run. All of them reach the shared object through promotion().
 */
#include "Classes/economy/qova_PromotionData.h"

#include "tests/Classes/support/GameStage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

qova_PromotionData& promotion() {
    return *qova_PromotionData::SharedPromotionData();
}

// Far from UTC, so that a midnight that is not the local one shows.
struct PromotionTest : test::GameStage {
    // 23:00 on 5 January here is already 06:00 on 6 January in UTC, so a date taken from UTC would
    // be a day ahead.
    PromotionTest() { clock = VirtualClock({2025, 1, 5, 23}, -7 * kHour); }
};

TEST_F(PromotionTest, CountsLocalMidnightsBetweenTwoTimes) {
    EXPECT_EQ(promotion().GetDayTime(), "20250105");
    const std::int64_t midnight = clock.fromLocal({2025, 1, 5});
    // The count rises at each local midnight, not after every 24 hours: one second before today's
    // midnight is 1 day ago, one second before yesterday's is 2. A time still to come counts as 0.
    for (const auto& [offset, days] : {std::pair(2 * kDay, 0), {0, 0}, {-1, 1}, {-kDay, 1}, {-kDay - 1, 2}}) {
        EXPECT_EQ(promotion().dayCompare(promotion().GetTime(), std::to_string(midnight + offset)), days)
            << offset;
    }
    EXPECT_EQ(promotion().dayCompare(promotion().GetTime(), ""), 0);
}

TEST_F(PromotionTest, AnOfferCountsAsShownUntilMidnight) {
    EXPECT_FALSE(promotion().getIsNoBuyShow());
    promotion().setIsNoBuyShow(true);
    clock.advance(kHour - 1);
    EXPECT_TRUE(promotion().getIsNoBuyShow());
    EXPECT_FALSE(promotion().getIsNoPowerShow());
    clock.advance(1);
    promotion().setIsNoPowerShow(true);
    EXPECT_FALSE(promotion().getIsNoBuyShow());
    EXPECT_TRUE(promotion().getIsNoPowerShow());
}

TEST_F(PromotionTest, SaleWindowsRunFromMidnightToMidnight) {
    configure("sale_Buy,2");
    // The window covers 5 and 6 January, which leaves one hour of today and the whole of tomorrow.
    EXPECT_EQ(promotion().getLeftTimeForShow(), kDay + kHour);
    EXPECT_FALSE(promotion().isBuyToday());
    clock.advance(kDay);
    EXPECT_EQ(promotion().getLeftTimeForShow(), kHour);
    clock.advance(2 * kHour);
    EXPECT_EQ(promotion().getLeftTimeForShow(), 2 * kDay - kHour);

    // A purchase starts a window of its own, on its day.
    clock.advance(kDay);
    promotion().setBuyTime();
    // Bought at 01:00 on 8 January, the window covers the 8th and 9th, and this is its last
    // second. isBuyToday() holds for the whole window, not just for the day of the purchase.
    clock.advance(2 * kDay - kHour - 1);
    EXPECT_TRUE(promotion().isBuyToday());
    EXPECT_EQ(promotion().getLeftTimeForShow(), 1);
    clock.advance(1);
    EXPECT_FALSE(promotion().isBuyToday());
    EXPECT_EQ(promotion().getLeftTimeForShow(), 2 * kDay);
}

TEST_F(PromotionTest, AClockThatWasSetBackGivesNoLongerWindow) {
    configure("sale_Buy,2");
    store().setText("no_BuyTime", std::to_string(clock.seconds() + 4 * kDay));
    EXPECT_EQ(promotion().getLeftTimeForShow(), kDay + kHour);
}

TEST_F(PromotionTest, NothingIsDividedByAnEmptyTableOrAWindowOfNoDays) {
    configure("");
    resources.write("CSV/SalesPromotion.csv", "header");
    test::LogCapture log;
    EXPECT_LE(promotion().getLeftTimeForShow(), 0);
    store().setText("no_BuyTime", std::to_string(clock.seconds() + 4 * kDay));
    EXPECT_EQ(promotion().getLeftTimeForShow(), kHour);
    clock.advance(kDay);
    EXPECT_EQ(promotion().getCurPromotionType(), 1);
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("sale_Buy"), HasSubstr("SalesPromotion.csv")));
}

TEST_F(PromotionTest, TheSaleChangesOnceADayByTheLastTypeAndTheDaysPassed) {
    resources.write("CSV/SalesPromotion.csv", "header\n0,3\n0,11\n0,12\n0,13\n0,14");
    std::vector<int> types;
    for (const int seconds : {0, kHour, kHour, 2 * kDay}) {
        clock.advance(seconds);
        types.push_back(promotion().getCurPromotionType());
    }
    // Type 3 is the first row and 13 the fourth: two days moved the sale on by three rows, so the
    // value of the last type counts as well as the days.
    EXPECT_THAT(types, ElementsAre(1, 3, 3, 13));
}

TEST_F(PromotionTest, TheShippedSalesAllComeRound) {
    std::vector<int> types;
    for (int day = 0; day < 4; ++day, clock.advance(kDay)) types.push_back(promotion().getCurPromotionType());
    EXPECT_THAT(types, testing::UnorderedElementsAre(1, 2, 3, 4));
}

TEST(PromotionSaveTest, UnlimitedLivesLastTwoHoursAcrossRestarts) {
    const test::TempFolder save;
    const auto runAt = [&](LocalTime time, void (*body)()) {
        test::runInChild([&] {
            const test::Rig rig({.saveFolder = &save, .clockStart = time});
            body();
        });
    };
    runAt({2025, 1, 5, 10}, [] {
        EXPECT_FALSE(promotion().isUnderUnlimitedLifeStatus());
        EXPECT_EQ(promotion().getUnlimitedLifeStartDay(), "00");
        promotion().setUnlimitedLifeStartTime();
        promotion().setFaceBookAward(true);
        promotion().setIsNoPowerShow(true);
        promotion().setBuyTime();
    });
    // The status is off before its start, but this run must leave the saved start alone, since the
    // next one still finds the two hours running.
    runAt({2025, 1, 5, 9, 59, 59}, [] { EXPECT_FALSE(promotion().isUnderUnlimitedLifeStatus()); });
    runAt({2025, 1, 5, 11, 59, 59}, [] {
        EXPECT_TRUE(promotion().isUnderUnlimitedLifeStatus());
        EXPECT_TRUE(promotion().isFaceBookAward() && promotion().getIsNoPowerShow() &&
                    promotion().isBuyToday());
    });
    runAt({2025, 1, 5, 12}, [] {
        EXPECT_FALSE(promotion().isUnderUnlimitedLifeStatus());
        promotion().clearUnlimitedLifeStartTime();
        EXPECT_NE(promotion().getUnlimitedLifeStartTime(), "");
    });
    runAt({2025, 1, 5, 13}, [] {
        EXPECT_EQ(promotion().getUnlimitedLifeStartTime(), "");
        EXPECT_EQ(promotion().getUnlimitedLifeStartDay(), "20250105");
    });
}

}  // namespace
