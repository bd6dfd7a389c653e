// The daily sign-in, played through touches on the map, a day at a time on the virtual clock, with the web's
// date arriving through the social plugin as it does online.
#include "Classes/economy/qova_EverySignLayer.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/social/SocialCodes.h"
#include "engine/ui/CheckBox.h"
#include "tests/Classes/support/MenuStage.h"

namespace test {
namespace {

using namespace engine;

struct SignInTest : MenuStage {
    void SetUp() override {
        user().SetUnlockLevel(8, true);
        user().SetUserGold(100);
    }

    qova_EverySignLayer* dialog() {
        return all<qova_EverySignLayer>().empty() ? nullptr : all<qova_EverySignLayer>()[0];
    }
    // As the map's rewards entry would.
    qova_EverySignLayer& open() {
        auto* opened = qova_EverySignLayer::create();
        scene().addChild(opened, qova_EverySignLayer::kZ);
        wait(1);
        return *opened;
    }
    void webDate() {
        const LocalTime today = clock.localNow();
        plugin.answer(social::kWebDate, fmt::format("{}/{}/{}", today.year, today.month, today.day));
        tick(2);
    }
    bool isShown(std::string_view name) { return named(name).isVisible(); }
    bool isTicked(int day) {
        return named(fmt::format("FileNode_{}", day)).findNode("ok_share")->isVisible();
    }
    int ticks() {
        int ticked = 0;
        for (int day = 1; day <= qova_EverySignLayer::kDays; ++day) ticked += isTicked(day);
        return ticked;
    }
    std::vector<int> stock() {
        return {user().GetUserGold(), user().GetPropCnt(1), user().GetPropCnt(2), user().GetPropCnt(3),
                user().GetPropCnt(4)};
    }
    void closeAndExpectTheMapFree() {
        tap(named("Button_Close"));
        wait(kSettle);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(user().openDialogStack.empty());
        pressKey(Key::Back);
        wait(kSettle);
        EXPECT_EQ(screen(), "title");
    }
};

TEST_F(SignInTest, TheNextRewardIsTheFirstRowThatTheCountHasNotReached) {
    resources.write("CSV/SignRewards.csv", "day,code,amount\n1,G,50\n3,C,2\n7,A,1\n");
    const qova_EverySignData& table = *qova_EverySignData::SharedConfigData();
    ASSERT_EQ(table.DataSize(), 3);
    for (const auto& [count, index, days] : {std::tuple(0, 0, 1), {1, 1, 2}, {6, 2, 1}, {7, 3, 10000}})
        EXPECT_EQ(
            std::pair(table.nextRewardIndex(count), table.daysToReward(table.nextRewardIndex(count), count)),
            std::pair(index, days))
            << count;
    EXPECT_EQ(table.getValueByKey(3).day, 0);
    EXPECT_EQ(table.getValueByKey(-1).rewardCode, "");
}

// Every day but one of April, then the first of May. Reward days wait for the claim, the others count as the
// calendar opens, and the count stops at the last reward until the month turns.
TEST_F(SignInTest, AMonthOfSignIns) {
    clock.set({2025, 4, 1, 10});
    openMap();
    const std::vector<int> before = stock();
    const std::vector<int> rewardDays = {1, 3, 5, 7, 9, 11, 14, 16, 18, 21};
    std::vector<int> claimed;
    for (int date = 1; date <= 31; ++date) {
        SCOPED_TRACE(date);
        if (date == 31) clock.set({2025, 5, 1, 10});
        if (date == 6) {
            clock.advance(24 * 3600);
            continue;
        }
        const int count = user().getGetAwardsDayNum();
        open();
        webDate();
        if (isShown("btn_cp")) {
            EXPECT_TRUE(isShown("today_Panel"));
            // A new month tells how far its first reward is, not that the last one has gone.
            if (date == 31) {
                EXPECT_EQ(text("daily_Label"), "sign in 1 day");
            }
            tap(named("btn_cp"));
            EXPECT_NE(scene().findNode("awardsNode"), nullptr);
            EXPECT_EQ(user().openDialogStack.size(), 2);
            claimed.push_back(user().getGetAwardsDayNum());
            wait(2.2f);
            EXPECT_EQ(scene().findNode("awardsNode"), nullptr);
        } else if (count < 21) {
            EXPECT_TRUE(isShown("next_Panel"));
            EXPECT_TRUE(isShown("Panel_5"));
        }
        EXPECT_EQ(ticks(), user().getGetAwardsDayNum());
        if (date == 20) {
            EXPECT_EQ(user().getGetAwardsDayNum(), 19);
            EXPECT_EQ(text("daily_Label"), "sign in 2 days");
        }
        if (date == 22) {
            EXPECT_EQ(text("daily_Label"), "sign in 1 day");
        }
        if (date == 30) {
            EXPECT_EQ(user().getGetAwardsDayNum(), 21);
            EXPECT_EQ(text("daily_Label"), "sign in will reset \n   next month.");
        }
        tap(named("Button_Close"));
        wait(kSettle);
        EXPECT_TRUE(user().openDialogStack.empty());
        clock.advance(24 * 3600);
    }
    EXPECT_EQ(claimed, std::vector<int>({1, 3, 5, 7, 9, 11, 14, 16, 18, 21, 1}));
    // April's 200 gold, 3 mallets, 3 bottles and a wand, and May's first 10 gold.
    EXPECT_EQ(stock(),
              std::vector<int>({before[0] + 210, before[1] + 3, before[2], before[3] + 3, before[4] + 1}));
    EXPECT_EQ(user().getGetAwardsDayNum(), 1);
    open();
    EXPECT_EQ(ticks(), 1);
    EXPECT_EQ(text("daily_Label"), "sign in 2 days");
    closeAndExpectTheMapFree();
}

// A player who does not come on the 1st: the month's first visit starts the count again, with the first
// reward to claim, however long the player was away.
TEST_F(SignInTest, AMonthWhoseFirstDayIsMissedStartsAgainAtItsFirstVisit) {
    struct Case {
        int lastSignIn;
        int count;
        LocalTime visit;
    };
    for (const auto& [lastSignIn, count, visit] :
         {Case{20250330, 21, {2025, 4, 3, 10}}, Case{20250120, 12, {2025, 2, 10, 10}},
          Case{20241231, 5, {2025, 4, 28, 10}}}) {
        SCOPED_TRACE(lastSignIn);
        user().setGetAwardsDay(lastSignIn);
        user().setGetAwardsDayNum(count);
        clock.set(visit);
        openMap();
        const int gold = user().GetUserGold();
        open();
        webDate();
        ASSERT_TRUE(isShown("btn_cp"));
        EXPECT_EQ(ticks(), 0);
        EXPECT_EQ(text("daily_Label"), "sign in 1 day");
        tap(named("btn_cp"));
        wait(2.2f);
        EXPECT_EQ(user().getGetAwardsDayNum(), 1);
        EXPECT_EQ(user().GetUserGold(), gold + 10);
        closeAndExpectTheMapFree();
    }
}

// Taps on the claim, shared answers that come twice, a close while the award shows: one reward, and the count
// of open dialogs back at nothing.
TEST_F(SignInTest, TheClaimIsPaidOnceHoweverOftenItIsTappedOrTheShareAnswers) {
    user().setGetAwardsDayNum(2);
    user().setGetAwardsDay(20250313);
    openMap();
    open();
    webDate();
    ASSERT_TRUE(isShown("btn_cp"));
    EXPECT_EQ(text("daily_Label"), "sign in 1 day");
    plugin.loggedIn = true;
    tick(2);
    named<CheckBox>("CheckBox_1").setSelected(true);
    // The network is slow to answer, and then answers each share twice.
    int shares = 0;
    java.on({"org/Plugin/Facebook/FacebookPlugin", "shareAwards", "(I)V"}, [&](JavaArguments) { ++shares; });
    const std::vector<int> before = stock();

    tap(named("btn_cp"));
    tap(named("btn_cp"));
    tick(2);
    EXPECT_EQ(shares, 2);
    EXPECT_EQ(user().getGetAwardsDayNum(), 2) << "waits for the share";
    for (int answer = 0; answer < 4; ++answer) notifications().post("Sign_Share_Response");
    EXPECT_EQ(user().getGetAwardsDayNum(), 3);
    EXPECT_TRUE(isTicked(3));
    EXPECT_EQ(stock(), std::vector<int>({before[0], before[1] + 1, before[2], before[3], before[4]}));
    EXPECT_EQ(dialog()->nextRewardIndex(), 2);
    EXPECT_EQ(dialog()->daysToNextReward(), 2);
    EXPECT_EQ(text("next_label_coins"), "x20");

    // The back key while the award still shows.
    ASSERT_NE(scene().findNode("awardsNode"), nullptr);
    pressKey(Key::Back);
    tap(named("btn_cp"));
    wait(kSettle);
    EXPECT_EQ(user().getGetAwardsDayNum(), 3);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(user().openDialogStack.empty());

    // The same day again counts nothing.
    open();
    webDate();
    EXPECT_FALSE(isShown("btn_cp"));
    EXPECT_EQ(user().getGetAwardsDayNum(), 3);
    EXPECT_EQ(stock(), std::vector<int>({before[0], before[1] + 1, before[2], before[3], before[4]}));
    closeAndExpectTheMapFree();
}

TEST_F(SignInTest, OfflineNothingIsClaimedAndAShareWithoutANetworkClosesTheCalendar) {
    user().setGetAwardsDayNum(2);
    user().setGetAwardsDay(20250313);
    openMap();
    activity.online = false;
    // The map's clock checks the sign-in by the device's date while offline.
    open();
    EXPECT_TRUE(isShown("today_Panel"));
    EXPECT_TRUE(isShown("Panel_4"));
    EXPECT_FALSE(isShown("btn_cp"));

    activity.online = true;
    webDate();
    ASSERT_TRUE(isShown("btn_cp"));
    notifications().post("no_internet");
    notifications().post("no_internet");
    wait(kSettle);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(user().getGetAwardsDayNum(), 2);
    EXPECT_TRUE(user().openDialogStack.empty());
    pressKey(Key::Back);
    wait(kSettle);
    EXPECT_EQ(screen(), "title");
}

TEST_F(SignInTest, AskingForTodaysSaleMovesTheDailySaleOnOnceADay) {
    qova_EverySignLayer& calendar = open();
    calendar.GetBtnCallBack();
    const std::string firstAsked = store().getText("lastSalesPromotionTime");
    clock.advance(60);
    calendar.GetBtnCallBack();
    EXPECT_EQ(store().getText("lastSalesPromotionTime"), firstAsked);
    clock.advance(24 * 3600);
    calendar.GetBtnCallBack();
    EXPECT_EQ(store().getText("lastSalesPromotionTime"), qova_PromotionData::GetTime());
}

}  // namespace
}  // namespace test
