/*
 * Checks what is kept about the player: progress, gold, lives, volumes, switches and daily
 * sign-ins. Numbers go through a scrambler into the text store, while the switches are stored
 * plain. Tests of what outlives a run start child processes that share a save folder, since the
 * user data is one object per process. The others use the game stage, whose clock, settings,
 * network state and recorded platform calls they set or read.
 */
#include "Classes/data/UserData.h"

#include "Classes/app/ReleaseSettings.h"
#include "Classes/data/EncrytionUtil.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using UserDataTest = test::GameStage;

TEST(ScramblerTest, RepeatsItsKeyFromTheStartOfTheRangeAndUndoesItself) {
    // The expected texts agree with an exclusive or of text and key: '0' is 0x30 and 'a' is 0x61,
    // which gives 0x51, 'Q'. A character equal to its key character would become zero and is left
    // alone, so "a0c" turns into "aRc".
    const struct {
        std::string text;
        // Both ends belong to the range: 3 to 4 changes two characters, and the key starts with
        // its first letter at position 3.
        int from, to;
        const char* key;
        const char* scrambled;  // null when it is refused
    } cases[] = {
        {"000000000000", 0, 11, "abcde", "QRSTUQRSTUQR"},
        {"000000", 3, 4, "abcde", "000QR0"},
        {"a0c", 0, 2, "abcde", "aRc"},
        {"", 0, -1, "abcde", nullptr},
        {"000", 2, 1, "abcde", nullptr},
        {"000", -1, 1, "abcde", nullptr},
        {"000", 0, 3, "abcde", nullptr},
        {"000", 0, 2, "", nullptr},
    };
    for (const auto& [original, from, to, key, scrambled] : cases) {
        std::string text = original;
        EXPECT_EQ(EncrytionUtil::Encryt(text, from, to, key), scrambled ? 0 : -1);
        EXPECT_EQ(text, scrambled ? scrambled : original);
        // Undoing takes the same range and key. For a refused case the text was not changed, and
        // it has to stay so here too.
        EncrytionUtil::Decrpt(text, from, to, key);
        EXPECT_EQ(text, original);
    }
}

// Saves that exist depend on these keys, so they are spelt out once more.
TEST(UserDataSaveTest, EveryNumberIsUnderItsKeyAndSurvivesAKillRightAfterItsSetter) {
    using U = UserData;
    // ROW wraps each setter and getter call in a lambda without captures, which converts to the
    // plain function pointer held here. The values are 64 bits wide because 4102444800 does not
    // fit into a signed int of 32 bits.
    const struct {
        const char* key;
        std::int64_t atFirst, later;
        void (*set)(U&);
        std::int64_t (*get)(U&);
    } numbers[] = {
#define ROW(key, atFirst, later, setter, getter)                \
    {                                                           \
        key, atFirst, later, [](U& user) { user.setter; },      \
            [](U& user) -> std::int64_t { return user.getter; } \
    }
        ROW("UNLOCK_LEVEL", 1, 8, SetUnlockLevel(8), GetUnlockLevel()),
        ROW("LEVEL_STAR_3", 0, 2, SetLevelStarNum(3, 2), GetLevelStarNum(3)),
        ROW("LEVEL_SCORE_3", 0, 900, SetLevelScore(3, 900), GetLevelScore(3)),
        ROW("LEVEL_HIGH_SCORE_4", 0, 700, SetLevelScore(4, 700), GetLevelHighScore(4)),
        ROW("LOSE_LEVEL_3", 0, 1, SetLevelLoseCount(3), GetLevelLoseCount(3)),
        ROW("ANIM_UNLOCK_LEVEL", 0, 6, setAnimUnlockLevel(6), getAnimUnlockLevel()),
        ROW("USER_RATE_BOOL", 0, 20, SetUserRate(20), GetUserRate()),
        ROW("SetIsNewbie", 0, 1000, SetIsNewbie(), GetIsNewbie() * 1000),
        ROW("USER_GOLD", 50, -120, SetUserGold(-120), GetUserGold()),
        ROW("USER_LIVES", 100, 37, SetUserLives(37), GetUserLives()),
        ROW("LAST_USE_LIVES_TIME", 0, 4102444800, SetLastUseLifeTime(4102444800), GetLastUseLifeTime()),
        ROW("PROP_2_CNT", 0, 5, SetPropCnt(2, 5), GetPropCnt(2)),
        ROW("PROP_2", 0, 1, setPropLevel(2, 1), getIsPropLevel(2)),
        ROW("PET_1003", 0, 3, setPetLevel(1003, 3), getPetLevel(1003)),
        ROW("LOOT_1", 0, 14, setLootItemCnt(1, 14), getLootItemCnt(1)),
        ROW("USED_STARS", 0, 40, setUsedStars(40), getUsedStars()),
        ROW("SOUND_VALUE", 50, 30, SetSoundValue(30), GetSoundValue()),
        ROW("MUSIC_VALUE", 50, 90, SetMusicValue(90), GetMusicValue()),
        ROW("GET_AWARDS_DAY", 0, 20250314, setGetAwardsDay(20250314), getGetAwardsDayData()),
        ROW("GET_AWARDS_DAYNUM", 0, 4, setGetAwardsDayNum(4), getGetAwardsDayNum()),
        ROW("AskMessageTime_77", 0, 20161, SetAskMessageTime("77"), GetLastAskMessageTime("77")),
#undef ROW
    };
    // All the children share this folder, so each one starts with what the earlier ones saved.
    const test::TempFolder save;
    for (const auto& number : numbers) {
        test::runInChild(
            [&] {
                const test::Rig rig({.saveFolder = &save});
                EXPECT_EQ(number.get(*U::sharedUserData()), number.atFirst) << number.key;
                // Asked after the getter has run, this shows two things: no earlier setter wrote
                // this key, and reading a first value does not store it.
                EXPECT_FALSE(store().contains(number.key));
                number.set(*U::sharedUserData());
                // The process dies without any orderly end, so a number that its setter had only
                // kept in memory would be lost.
                test::killThisChild();
            },
            test::ChildEnd::IsKilled);
    }
    // A new process has nothing in memory, so these values can come only from the saved file.
    test::runInChild([&] {
        const test::Rig rig({.saveFolder = &save});
        for (const auto& number : numbers) {
            EXPECT_EQ(number.get(*U::sharedUserData()), number.later) << number.key;
            std::string stored = store().getText(number.key);
            // Unscrambled, the stored text must be the plain decimal number.
            EncrytionUtil::Decrpt(stored, scrambleKey);
            EXPECT_EQ(stored, std::to_string(number.later)) << number.key;
        }
        // The lives and the time of their last use are stored a second time without scrambling,
        // under keys of their own.
        EXPECT_EQ(store().getText("CLEAR_USER_LIVES"), "37");
        EXPECT_EQ(store().getText("CLEAR_LAST_USE_LIVES_TIME"), "4102444800");
    });
}

TEST_F(UserDataTest, SwitchesStartOnAndAreStoredPlain) {
    // A lambda, so that the four switches are read anew at each call.
    const auto switches = [] {
        return std::vector{user().GetIsSoundOn(), user().GetIsMusicOn(), user().getIsTips(),
                           user().getIsPropTutorial(3)};
    };
    EXPECT_THAT(switches(), testing::Each(true));
    user().SetSoundValue(10);
    user().SetMusicValue(30);
    user().SetIsSoundOn(false);
    user().SetIsMusicOn(false);
    user().setIsTips(false);
    user().setIsPropTutorial(3, false);
    EXPECT_THAT(switches(), testing::Each(false));
    for (const char* key : {"SOUND_ON", "MUSIC_ON", "IS_TIPS", "IS_PROP_3_TUTORIAL"}) {
        // The default is true, so a switch that was never written would fail here.
        EXPECT_FALSE(store().getBool(key, true)) << key;
    }

    // Switching off leaves the volume as it was. Switching on again raises the sound from 10 to
    // 50, but leaves the music at 30.
    EXPECT_EQ(user().GetSoundValue(), 10);
    user().SetIsSoundOn(true);
    user().SetIsMusicOn(true);
    EXPECT_EQ(std::pair(user().GetSoundValue(), user().GetMusicValue()), std::pair(50, 30));
}

TEST_F(UserDataTest, ANumberThatWasTypedIntoTheSaveReadsAsZero) {
    // The getter unscrambles whatever it finds, and plain digits do not survive that. The answer
    // is 0, not the 50 that a new player starts with.
    store().setText("USER_GOLD", "42");
    EXPECT_EQ(user().GetUserGold(), 0);
}

TEST_F(UserDataTest, UnlimitedGoldHidesTheBalanceWithoutLosingIt) {
    configure("gold_unlimited,1\nprop_selected_offset,12;-30");
    user().SetUserGold(7);
    EXPECT_EQ(user().GetUserGold(), 99999);
    // The real balance is still saved beneath the 99999 that is shown.
    EXPECT_EQ(user().GetValueByKey("USER_GOLD", "0"), 7);
    EXPECT_EQ(user().getPropSelectedPosOffset(), Vec2(12, -30));
}

TEST_F(UserDataTest, ProgressOnlyRisesAndIsReported) {
    plugin.loggedIn = true;
    // An id beyond the range of 32 bits, which has to reach the reports below unshortened.
    qova_FacebookMgr::GetInstance()->m_myselfInfo.m_llUserID = 5'000'000'000;
    qova_FacebookMgr::GetInstance()->IsLogin();
    // Drops the calls made so far, so that the lists below hold only what the setters cause.
    java.takeCalls();

    // Equalling the best score is reported again, a lower one is not. The 300 still becomes the
    // level's latest score, which is what the unlock reports send, while the high score stays at
    // 800.
    for (const int score : {800, 800, 300}) user().SetLevelScore(6, score);
    EXPECT_THAT(java.takeCalls(),
                std::vector<std::string>(2, R"(setUserLevelAndScore(6, "800", "5000000000"))"));
    EXPECT_EQ(user().GetLevelHighScore(6), 800);

    user().SetUnlockLevel(7);
    // Going back to level 5 reports nothing and leaves level 7 unlocked.
    user().SetUnlockLevel(5);
    EXPECT_THAT(java.takeCalls(), ElementsAre(R"(onEvent("level_unlock", "level_unlock", 7))",
                                              R"(setUserUnlockLevel(6, "300", "5000000000"))",
                                              R"(setUserLevelAndScore(6, "300", "5000000000"))"));

    // Level 8 is still locked, so its three stars are left out and the total is 3 + 3 = 6.
    for (const int level : {1, 7, 8}) user().SetLevelStarNum(level, 3);
    EXPECT_EQ(user().getTotalStars(), 6);
}

TEST_F(UserDataTest, TheLossesThatMakeALevelKinderStopAtEleven) {
    for (int loss = 0; loss < 12; ++loss) {
        user().SetLevelLoseCount(4);
        // Both counters rise with each loss. The twelfth round asks for 11 + 1 = 12, and 11 stays
        // stored, while the plain count of losses goes on to 12.
        user().setLevelLoseTimes(4, user().getLevelLoseTimes(4) + 1);
    }
    EXPECT_EQ(store().getInt("LEVEL_4_LOSE_TIMES"), 11);
    EXPECT_EQ(user().GetLevelLoseCount(4), 12);
}

TEST_F(UserDataTest, SpendingLivesKeepsTheCountdownsSecondsAndStartsItsMinutesAgain) {
    configure("max_life,150\nrecover_time,300");
    // The setting asks for 150, but the most lives stay at 100.
    EXPECT_EQ(user().GetMaxLives(), 100);
    for (const auto& [before, after] :
         {std::pair(250, 250), {130, 250}, {0, 240}, {59, 299}, {-30, 210}, {-75, 225}}) {
        // Sets the last use so that the countdown of 300 seconds has "before" seconds left; a
        // negative number means that it is overdue.
        user().SetLastUseLifeTime(clock.seconds() + before - 300);
        user().reduceLives(user().getPlayCostLife());
        // The result is 240 plus the remainder of before / 60. 130 seconds are 2:10 and become
        // 4:10, which is 250; -75 leaves a remainder of -15 and gives 225.
        EXPECT_EQ(user().GetLastUseLifeTime() + 300 - clock.seconds(), after) << before;
    }
    EXPECT_EQ(user().GetUserLives(), 90);
    EXPECT_EQ(store().getText("CLEAR_RECOVER_TIME_2"), "300");
    // With true as the default, this holds only when false has really been stored.
    EXPECT_FALSE(store().getBool("HAS_PUSH_LIFE_RECOVER_MSG1", true));

    // The gains add up from row to row: two stars give 5 lives, three give 10, other counts none.
    // The bonus may lift the lives above the maximum of 100.
    for (const auto& [stars, lives] : {std::pair(0, 90), {1, 90}, {2, 95}, {3, 105}, {4, 105}}) {
        user().lifeBonusByStarCnt(stars);
        EXPECT_EQ(user().GetUserLives(), lives);
    }
}

TEST_F(UserDataTest, TheRecoveryPeriodIsNeverZero) {
    configure("recover_time,0");
    test::LogCapture log;
    const int period = user().GetLifeRecoverTime();
    EXPECT_GT(period, 0);
    EXPECT_EQ(store().getText("CLEAR_RECOVER_TIME_2"), std::to_string(period));
    // A saved period that is not positive is passed over too, and the one from before is used.
    user().SetValueByKey("LIFE_RECOVER_TIME", "-5");
    // Reading twice checks that the bad value is logged once and not at each read.
    EXPECT_EQ(user().GetLifeRecoverTime() + user().GetLifeRecoverTime(), 2 * period);
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("recover_time"), HasSubstr("LIFE_RECOVER_TIME")));
}

TEST_F(UserDataTest, OfflineTheDevicesDateOpensTheSignInAndANewMonthStartsTheCountAgain) {
    listenFor({"every_sign"});
    activity.online = false;
    user().setGetAwardsDay(20250331);
    user().setGetAwardsDayNum(9);
    clock.set({2025, 3, 31, 23, 59, 59});
    // One second before midnight the day is the one already signed for, which is announced without
    // the ":1" of a new day, and the count stays at 9.
    user().getGetAwardsDay();
    EXPECT_EQ(user().getGetAwardsDayNum(), 9);
    // This second leads into 1 April, so the next check finds both a new day and a new month.
    clock.advance(1);
    user().getGetAwardsDay();
    EXPECT_THAT(takeHeard(), ElementsAre("every_sign", "every_sign:1"));
    EXPECT_EQ(user().getGetAwardsDayNum(), 0);
    EXPECT_EQ(user().getGetTime(), 20250401);
}

TEST_F(UserDataTest, OnlineOnlyTheWebsDateCounts) {
    listenFor({"every_sign"});
    // Without a date from the web this check stays silent; the announcement comes with initTime.
    user().getGetAwardsDay();
    EXPECT_THAT(takeHeard(), IsEmpty());
    user().initTime({"2024", "3", "7"});
    EXPECT_THAT(takeHeard(), ElementsAre("every_sign:1"));
    // The date is packed as year * 10000 + month * 100 + day.
    EXPECT_EQ(user().getGetTime(), 20240307);
}

// Last month's count goes at the month's first check, whichever day that is; today's sign-in stays.
TEST(UserDataSaveTest, ASignInOnTheMonthsFirstVisitSurvivesARestart) {
    // The first visit of the month falls on its first day or on a later one, and both must clear
    // the old count just once.
    for (const int day : {1, 3}) {
        SCOPED_TRACE(day);
        const test::TempFolder save;
        // Each run is a process of its own on the same save, which makes the daily check before
        // anything else, as the sign-in depends on it.
        const auto run = [&](engine::LocalTime start, void (*then)(UserData&)) {
            test::runInChild([&] {
                const test::Rig rig({.saveFolder = &save, .clockStart = start});
                UserData::sharedUserData()->getGetAwardsDay();
                then(*UserData::sharedUserData());
            });
        };
        // A sign-in stores today's date and then raises the count by one.
        const auto signIn = [](UserData& user) {
            user.setGetAwardsDay(user.getGetTime());
            user.setGetAwardsDayNum(user.getGetAwardsDayNum() + 1);
        };
        run({2025, 3, 20, 9}, signIn);
        run({2025, 4, day, 9}, signIn);
        // The April run cleared March's count and signed in once. This restart on the same day
        // must not clear it again, so 1 is left.
        run({2025, 4, day, 9}, [](UserData& user) { EXPECT_EQ(user.getGetAwardsDayNum(), 1); });
    }
}

TEST_F(UserDataTest, DaysForFriendsTurnAtMidnightUtc) {
    // The clock is eight hours ahead of UTC: 07:59:59 there is 23:59:59 UTC of the day before. The
    // next second turns the UTC day while the local date stays the same.
    VirtualClock farEast({2025, 3, 14, 7, 59, 59}, 8 * 3600);
    setWallClock(&farEast);
    const int day = UserData::GetDayTime();
    farEast.advance(1);
    EXPECT_EQ(UserData::GetDayTime(), day + 1);
    // The other clock is a local variable, so the stage's clock must be back in place before it
    // goes.
    setWallClock(&clock);
}

TEST_F(UserDataTest, ARunStartsOnLevelOneWithItsSoundsAndAdStripAndGivesCopiesOfWhatItHolds) {
    EXPECT_EQ(user().GetSelectLevel(), 1);
    EXPECT_TRUE(user().isEffectSoundOn() && user().getIsBottomAds() && user().getIsLoadRes());
    EXPECT_EQ(user().getLaunchNum(), 1);
    EXPECT_FALSE(user().getIsTargetCompleted() || user().getisGameFinished());
    EXPECT_EQ(user().getBossPosition(), Vec2());

    user().setbirdSelectedObjPos({3, 4});
    auto cells = user().getbirdSelectedObjPos();
    // Adding to the returned list must not reach the one that the user data holds.
    cells.push_back(5);
    EXPECT_THAT(user().getbirdSelectedObjPos(), ElementsAre(3, 4));
}

}  // namespace
