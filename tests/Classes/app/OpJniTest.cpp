/*
 * Checks the calls that the game makes to its Android activity by reading back a log of them, each
 * written as text with its arguments. Taking the log also empties it, so a test takes it once to
 * discard what came before and again to see what its own steps added. Other tests cover the level
 * at which ads begin, the answers given with no activity, and the daily count that depends on the
 * web time.
 */
#include "Classes/app/OpJni.h"

#include "Classes/app/NativeEntries.h"
#include "Classes/app/NetTime.h"
#include "Classes/menus/qova_MainScene.h"
#include "Classes/play/qova_GameScene.h"
#include "engine/core/Language.h"
#include "engine/java/Java.h"
#include "tests/Classes/support/MenuStage.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using OpJniTest = test::GameStage;

TEST_F(OpJniTest, CallsTheActivityForANewPlayer) {
    // Does not fit in 32 bits: the low half, 0x80000001, is kept and reads as -0x7fffffff in a
    // signed int.
    activity.webTime = 0x1'8000'0001;
    EXPECT_EQ(OpJni::getTime(), -0x7fff'ffff);
    EXPECT_TRUE(OpJni::toConnect());
    OpJni::callOnBackPressed();
    OpJni::callBegin();
    OpJni::callToMarket();
    OpJni::callLaunchPurchaseFlow("pack");
    OpJni::callVideoPlay();
    OpJni::onEvent("level_win", "level_id", 7);
    EXPECT_THAT(java.takeCalls(), ElementsAre("getWebsiteDatetime()", "callOnBackPressed()", "showLaunchAd()",
                                              "callViewInMarket()", R"(callLaunchPurchaseFlow("pack"))",
                                              "callVideoPlay()", R"(onEvent("level_win", "level_id", 7))"));
}

TEST_F(OpJniTest, AdsWaitUntilLevelElevenIsUnlocked) {
    // Asks every ad function at the given unlocked level and returns the calls that reached Java.
    // At 10 there are none, at 11 all five.
    const auto askForAdsAt = [&](int level) {
        user().SetUnlockLevel(level);
        java.takeCalls();
        EXPECT_EQ(OpJni::callIsVideoReady(), level > 10);
        EXPECT_EQ(OpJni::isNativeAdsAvailable("PAGE_FAIL"), level > 10);
        OpJni::showBanner();
        OpJni::hiddenNativeAd();
        OpJni::gameResultAd("PAGE_PAUSE", 0.25f, 1);
        return java.takeCalls();
    };
    EXPECT_THAT(askForAdsAt(10), IsEmpty());
    EXPECT_THAT(askForAdsAt(11),
                ElementsAre("callIsVideoReady()", R"(isNativeAdsAvailable("PAGE_FAIL"))", "showBanner()",
                            "hiddenNativeAd()", R"(gameResultAd("PAGE_PAUSE", 0.25f, 1))"));
}

TEST_F(OpJniTest, WithoutAnActivityEveryAnswerIsNo) {
    engine::java().setBridge(nullptr);
    // Well past the level at which ads begin, so that the "no" below comes from the missing
    // activity alone.
    user().SetUnlockLevel(20);
    EXPECT_EQ(OpJni::getTime(), 0);
    EXPECT_FALSE(OpJni::toConnect() || OpJni::callIsVideoReady());
}

TEST_F(OpJniTest, TheCountOfVideosStartsAgainWhenTheDayTurns) {
    // Order matters: each row is compared with the day that the row before it stored. The day
    // number counts from 1 January, so 28 February is 31 + 28 = 59. In English the day turns at
    // 8:00, so 1 March at 7:30 is still 59; in Chinese it has already turned at 0:10.
    const struct {
        std::string_view language;
        LocalTime time;
        int dayNumber;
        bool startsAgain;
    } moments[] = {
        {kEnglish, {2023, 2, 28, 12}, 59, true},    {kEnglish, {2023, 3, 1, 7, 30}, 59, false},
        {kEnglish, {2023, 3, 1, 8}, 60, true},      {kEnglish, {2023, 3, 1, 23}, 60, false},
        {kChinese, {2023, 3, 2, 0, 10}, 61, true},  {kEnglish, {2024, 2, 29, 9}, 60, true},
        {kEnglish, {2024, 3, 1, 7, 30}, 60, false}, {kEnglish, {2024, 12, 31, 9}, 366, true},
        {kEnglish, {2025, 1, 1, 9}, 1, true},
    };
    const VirtualClock farEast({}, 8 * 3600);
    setWallClock(&farEast);
    for (const auto& [language, time, dayNumber, startsAgain] : moments) {
        store().setInt("NUMBER", 0);
        // Two rewards bring the count from 0 to 2, so a 0 afterwards can only mean that it was
        // started again.
        native::coinsReward();
        native::coinsReward();
        setDeviceLanguage(language);
        activity.webTime = farEast.fromLocal(time);
        NetTime::getInstance()->onRequestTime();
        EXPECT_EQ(store().getInt("TODAY"), dayNumber);
        EXPECT_EQ(store().getInt("NUMBER"), startsAgain ? 0 : 2) << time.dateNumber();
    }
    // The clock above lives only as long as this test, so the stage's own is put back. The loop
    // uses EXPECT alone, so no failed check can skip this.
    setWallClock(&clock);
}

using LevelEventsTest = test::MenuStage;

TEST_F(LevelEventsTest, ALevelIsReportedOnceWhenItIsEnteredAndNotWhenItIsRefused) {
    constexpr const char* kEntered = R"(onEvent("level_into", "level_id", 1))";
    director().replaceScene(qova_MainScene::scene());
    wait(2);
    tap(named("btn_play"));
    wait(3);
    ASSERT_EQ(screen(), "play");
    EXPECT_THAT(java.takeCalls(), Contains(kEntered).Times(1));

    // Entering is now refused, so asking for the play scene ends on the map, and the emptied log
    // must show no new report.
    refuseLevel(1);
    director().replaceScene(qova_GameScene::scene());
    wait(3);
    EXPECT_EQ(screen(), "map");
    EXPECT_THAT(java.takeCalls(), Not(Contains(kEntered)));
}

}  // namespace
