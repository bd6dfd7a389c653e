/*
 * Checks the bar over the map: lives and their timer, unlimited lives, free coins, gold and the
 * shop button. The tests put lives, times and levels into the stored data and then open the map.
 * From there they move the clock, tap or post notifications, and compare what the screen shows
 * with the expected text.
 */
#include "Classes/economy/qova_PromotionData.h"
#include "tests/Classes/support/MenuStage.h"

namespace {

using namespace engine;
using test::IsNear;
using testing::Contains;
using testing::ElementsAre;

struct TopBarTest : test::MenuStage {
    // A negative secondsSinceUse puts the last use in the future, as when a device's clock has
    // been turned back.
    void openWith(int lives, int secondsSinceUse) {
        user().SetUserLives(lives);
        user().SetLastUseLifeTime(clock.seconds() - secondsSinceUse);
        openMap();
    }

    // As "lives timer percent", then a plus while more lives can be bought.
    std::string bar() {
        const auto shown = [this](const char* label) { return named(label).isVisible() ? text(label) : "-"; };
        return fmt::format("{} {} {}%{}", shown("lives"), shown("life_timer"),
                           named<Slider>("life_bar").percent(),
                           named<MenuItem>("add_lives").isEnabled() ? " +" : "");
    }
};

// 750 seconds away at 300 a life give 2 lives and 150 seconds towards the next: 97 becomes 99,
// with 02:30 left and the bar at 50%. A last use in the future counts as no time away, and 110
// lives are cut to 100.
TEST_F(TopBarTest, LivesComeBackWhileThePlayerIsAway) {
    configure("max_life,100\nrecover_time,300");
    for (const auto& [lives, away, expected] : {std::tuple(97, 750, "99 02:30 50% +"),
                                                {97, 0, "97 05:00 0% +"},
                                                {97, -5000, "97 05:00 0% +"},
                                                {0, 1'000'000'000, "100 - 100%"},
                                                {110, 10, "100 - 100%"}}) {
        openWith(lives, away);
        EXPECT_EQ(bar(), expected);
        EXPECT_EQ(std::to_string(user().GetUserLives()), text("lives"));
    }
}

TEST_F(TopBarTest, LivesComeBackOnTheClockAndAfterTheBackground) {
    configure("max_life,100\nrecover_time,60");
    openWith(95, 58);
    listenFor({"life_is_full"});
    for (const char* expected : {"95 00:02 96% +", "95 00:01 98% +", "96 00:00 100% +", "96 00:59 1% +"}) {
        EXPECT_EQ(bar(), expected);
        wait(1);
    }
    // The bar is two seconds into a life here, so 130 more and the one waited make 133: two lives
    // and 13 seconds. The first reading still shows the arrival; the second has 14 of 60 seconds,
    // 23%.
    clock.advance(130);
    for (const char* expected : {"98 00:00 100% +", "98 00:46 23% +"}) {
        wait(1);
        EXPECT_EQ(bar(), expected);
    }
    EXPECT_THAT(takeHeard(), ElementsAre());

    clock.advance(3600);
    wait(2);
    EXPECT_EQ(bar(), "100 - 100%");
    EXPECT_THAT(takeHeard(), ElementsAre("life_is_full", "life_is_full"));
}

TEST_F(TopBarTest, UnlimitedLivesShowTheirTimeLeftAndThenGiveWayToTheClock) {
    configure("max_life,100\nrecover_time,300");
    qova_PromotionData::SharedPromotionData()->setUnlimitedLifeStartTime();
    clock.advance(30);
    openWith(10, 0);
    EXPECT_EQ(bar(), "- 1:59:30 100%");
    EXPECT_TRUE(scene().findNode("_unlimitedLifeIcon"));

    // Unlimited lives last two hours: 30 + 3260 + 1 seconds gone leave 3909, which is 1:05:09.
    clock.advance(3260);
    wait(1);
    EXPECT_EQ(bar(), "- 1:05:09 100%");
    EXPECT_EQ(user().GetUserLives(), 10);
    EXPECT_TRUE(store().getBool("IS_TIME_OUT_UNLIMIT_LIFE"));

    // Now 7260 seconds after the start and 7230 after the last use. Lives are counted from the
    // last use, unlimited time included: 24 come back, 10 becomes 34, and 30 seconds of 300 make
    // 10%.
    clock.advance(3967);
    wait(2);
    EXPECT_EQ(bar(), "34 04:30 10% +");
    EXPECT_FALSE(scene().findNode("_unlimitedLifeIcon"));
    EXPECT_FALSE(store().getBool("IS_TIME_OUT_UNLIMIT_LIFE"));
}

TEST_F(TopBarTest, FreeCoinsAreOfferedTwiceADayFromLevelEleven) {
    for (const auto& [unlocked, watched, ready, offered] :
         {std::tuple(10, 0, true, false), {11, 0, false, false}, {11, 2, true, false}, {11, 1, true, true}}) {
        user().SetUnlockLevel(unlocked);
        store().setInt("NUMBER", watched);
        activity.videoReady = ready;
        openMap();
        tap(named("free_coins"));
        EXPECT_EQ(named("free_coins").isShown(), offered);
        EXPECT_THAT(java.takeCalls(), Contains("callVideoPlay()").Times(offered ? 1 : 0));
    }
}

TEST_F(TopBarTest, HugsTheTopCornersAndFollowsTheGold) {
    director().view().setFrameSize({960, 1600});
    openMap();
    EXPECT_THAT(user().getlifeHeartPos(), IsNear(Vec2(142, 1538)));
    EXPECT_THAT(user().getcoinPos(), IsNear(Vec2(657, 1538)));
    user().SetUserGold(1234);
    notifications().post("notify_gold_modify");
    EXPECT_EQ(text("gold"), "1234");
}

TEST_F(TopBarTest, AShopButtonIgnoresASecondTapForHalfASecond) {
    openMap();
    listenFor({"notify_shop_opened"});
    tap(named("add_gold"));
    tap(named("add_gold"));
    // Both taps and this request carrying -1 must together give a single opening.
    notifications().post("notify_open_shop", -1);
    EXPECT_EQ(takeHeard().size(), 1);
    EXPECT_TRUE(sounded("btnClick2"));
    notifications().post("notify_open_shop");
    EXPECT_EQ(takeHeard().size(), 1);
}

}  // namespace
