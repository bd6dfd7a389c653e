// The gold shop and the life shop, as a player meets them: short of lives or gold on the map or in a level,
// through real touches, with the recording activity standing in for the store and the videos. Gold and lives
// add up exactly, and the back key still works when the shops are gone.
#include "Classes/app/NativeEntries.h"
#include "Classes/app/Notes.h"
#include "Classes/app/StoreKeys.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/menus/qova_MainScene.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"
#include "engine/ui/Menu.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/Player.h"

namespace test {
namespace {

using namespace engine;
using playtest::currentScreen;
using playtest::Player;
using playtest::playScene;
using playtest::Screen;
using testing::Contains;

// The price of a refill in gold, and the number of lives that a refill fills up to.
constexpr int kRefillPrice = 20;
constexpr int kCap = 100;
constexpr const char* kFirstPack = "com.larvisto.free.1";
constexpr const char* kThirdPack = "com.larvisto.free.3";

class Shops : public MenuStage {
protected:
    void SetUp() override { keepShippedTutorialsOut(*this, {1, 2, 11}); }
    // Runs after every test in this class, while player still exists, since members are destroyed
    // after this body. It uses EXPECT because a fatal assertion returns from its function, which a
    // destructor does not allow.
    ~Shops() override { EXPECT_THAT(player.broken(), testing::IsEmpty()); }

    // The life clock has just been started, so no life comes back meanwhile.
    void openMapWith(int lives, int gold) {
        // The map comes first and the numbers after it. They are set behind the map's back, so the
        // two notifications must follow for the top bar to show them.
        openMap();
        ASSERT_TRUE(player.waitFor(Screen::Map));
        user().SetLastUseLifeTime(UserData::getCurrentTime());
        user().SetUserLives(lives);
        user().SetUserGold(gold);
        notifications().post(note::kLifeModify);
        notifications().post(note::kGoldModify);
        // The next tick of the life clock lets the add-lives button work.
        wait(1);
    }

    // Taps a pack's button and has the store complete it.
    void buy(int pack, const char* productId) {
        // Earlier calls are dropped, so that the launch found below can only come from this tap.
        // The gold shop must already be open. Contains is used so that other calls made by the
        // same tap do not matter.
        java.takeCalls();
        ASSERT_TRUE(player.tapButton(fmt::format("shop_btn_buy_{}", pack)));
        ASSERT_THAT(java.takeCalls(), Contains(fmt::format(R"(callLaunchPurchaseFlow("{}"))", productId)));
        native::paySucc(productId);
    }

    // Tells whether a node of this name is in the scene at all, even a hidden one. shows() asks
    // instead whether the player can see it. A dialog that steps aside for another is still in the
    // scene but not shown.
    bool isOpen(std::string_view dialog) { return scene().findNode(dialog) != nullptr; }
    int openDialogs() { return static_cast<int>(user().openDialogStack.size()); }
    bool shows(std::string_view name) { return named(name).isShown(); }

    // The map answers the back key only when nothing counts as open, and then leaves for the title.
    void expectBackKeyLeavesTheMap() {
        // An entry left on the stack would make the back key dead, so the count is checked first
        // to tell that cause from others.
        EXPECT_EQ(openDialogs(), 0);
        pressKey(Key::Back);
        EXPECT_TRUE(player.waitFor(Screen::Title)) << "the back key is dead";
    }

    Player player{*this, 1};
};

TEST_F(Shops, ShortOfLivesAndThenOfGoldThePreLevelDialogLeadsThroughBothShopsIntoTheLevel) {
    // A failed ASSERT inside a helper returns only from the helper, so the wrapper is needed to
    // stop the test itself. The numbers are too small on purpose: 5 lives do not pay for a level,
    // and 10 gold is less than the 20 of a refill.
    ASSERT_NO_FATAL_FAILURE(openMapWith(5, 10));
    ASSERT_TRUE(player.tapLevel(1));
    ASSERT_TRUE(player.waitFor(Screen::PreLevel));
    ASSERT_TRUE(player.tapButton("btn_play"));
    ASSERT_TRUE(player.waitFor(Screen::LifeShop));
    // The pre-level dialog is hidden, not removed, and comes back at the end. Meanwhile the count
    // of open dialogs stays at 1, because the shop in front stands in for the one behind it.
    EXPECT_FALSE(all<qova_PlayLayer>().at(0)->isVisible());
    EXPECT_EQ(openDialogs(), 1);

    ASSERT_TRUE(player.tapButton("buylife_btn_buy"));
    ASSERT_TRUE(player.waitFor(Screen::GoldShop));
    EXPECT_EQ(user().GetUserGold(), 10) << "nothing is charged";
    EXPECT_FALSE(named("Panel_buylife2").isShown()) << "the life shop steps aside";
    EXPECT_EQ(openDialogs(), 1);

    ASSERT_NO_FATAL_FAILURE(buy(1, kFirstPack));
    // 10 gold plus the 25 of the first pack. The label is read only after a tick, once the top bar
    // has caught up.
    EXPECT_EQ(user().GetUserGold(), 35);
    tick();
    EXPECT_EQ(text("gold"), "35");
    pressKey(Key::Back);
    ASSERT_TRUE(player.waitFor(Screen::LifeShop));
    EXPECT_EQ(openDialogs(), 1);

    ASSERT_TRUE(player.tapButton("buylife_btn_buy"));
    // 35 - 20 = 15. Gold and lives change at the tap, before the heart has moved, so leaving
    // during the flight cannot lose them.
    EXPECT_EQ(user().GetUserGold(), 35 - kRefillPrice);
    EXPECT_EQ(user().GetUserLives(), kCap) << "the lives are the player's as soon as they are paid for";
    tick();
    EXPECT_TRUE(scene().findNode("Nothing2")) << "the map is blocked while the heart flies";
    EXPECT_EQ(text("lives"), "5") << "the top bar shows them when the heart lands";
    // Long enough for the heart to land, which updates the label and lifts the block on the map.
    wait(1.1f);
    EXPECT_EQ(text("lives"), "100");
    EXPECT_FALSE(scene().findNode("Nothing2"));
    ASSERT_TRUE(player.waitFor(Screen::PreLevel));
    EXPECT_EQ(openDialogs(), 1);

    ASSERT_TRUE(player.tapButton("btn_play"));
    ASSERT_TRUE(player.waitFor(Screen::Play));
    // The level takes its price in lives from the full 100. Gold stays at the 15 left after the
    // refill.
    EXPECT_EQ(user().GetUserLives(), kCap - user().getPlayCostLife());
    EXPECT_EQ(user().GetUserGold(), 15);
}

TEST_F(Shops, OutOfMovesAndShortOfGoldTheOfferWaitsUnderTheGoldShopAndThenSellsTheMoves) {
    // Written before the map opens. A target of 999 is out of reach, so the level must end by
    // running out of moves.
    writeLevel(1, R"("targetType":2,"target":{"A":999})");
    ASSERT_NO_FATAL_FAILURE(openMapWith(kCap, 0));
    ASSERT_TRUE(player.tapLevel(1));
    ASSERT_TRUE(player.waitFor(Screen::PreLevel));
    ASSERT_TRUE(player.tapButton("btn_play"));
    ASSERT_TRUE(player.waitFor(Screen::Play));
    // Plays until no move can be made, which brings up the offer.
    while (player.makeMove()) {
    }
    ASSERT_TRUE(player.waitFor(Screen::Offer));
    // The number is remembered instead of assumed: the gold shop must take the offer's place in
    // the count without adding to it, and closing the shop must restore it.
    const int open = openDialogs();

    ASSERT_TRUE(player.tapButton("btn_add_moves"));
    ASSERT_TRUE(player.waitFor(Screen::GoldShop));
    EXPECT_EQ(openDialogs(), open);
    ASSERT_NO_FATAL_FAILURE(buy(1, kFirstPack));
    ASSERT_TRUE(player.tapButton("common_btn_close"));
    ASSERT_TRUE(player.waitFor(Screen::Offer));
    EXPECT_EQ(openDialogs(), open);
    ASSERT_TRUE(player.tapButton("btn_add_moves"));
    ASSERT_TRUE(player.waitFor(Screen::Play));
    // The pack's 25 gold less the 10 that the moves cost. The 5 moves are the whole balance, since
    // the offer came up with none left.
    EXPECT_EQ(user().GetUserGold(), 25 - 10);
    EXPECT_EQ(playScene()->getGameLayer()->movesLeft, 5);
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(Shops, TheBackKeyClosesEachShopInTurnAndTheCountOfOpenDialogsComesBackToNothing) {
    ASSERT_NO_FATAL_FAILURE(openMapWith(5, 0));
    ASSERT_TRUE(player.tapLevel(1));
    ASSERT_TRUE(player.waitFor(Screen::PreLevel));
    ASSERT_TRUE(player.tapButton("btn_play"));
    ASSERT_TRUE(player.waitFor(Screen::LifeShop));
    ASSERT_TRUE(player.tapButton("buylife_btn_buy"));
    ASSERT_TRUE(player.waitFor(Screen::GoldShop));

    // Each press closes only the topmost dialog. The count stays at 1 while one dialog gives way
    // to the next, and falls to 0 only on the map.
    for (const Screen next : {Screen::LifeShop, Screen::PreLevel, Screen::Map}) {
        pressKey(Key::Back);
        ASSERT_TRUE(player.waitFor(next));
        EXPECT_EQ(openDialogs(), next == Screen::Map ? 0 : 1);
    }
    EXPECT_EQ(user().GetUserLives(), 5);
    EXPECT_EQ(user().GetUserGold(), 0);
    expectBackKeyLeavesTheMap();
}

TEST_F(Shops, TheTopBarOpensBothShopsAndARefillWithLivesPastTheCapChargesNothing) {
    // 30 gold would pay for a refill, so when nothing is charged below, the reason is the number
    // of lives and not a lack of gold.
    ASSERT_NO_FATAL_FAILURE(openMapWith(40, 30));
    ASSERT_TRUE(player.tapButton("add_gold"));
    ASSERT_TRUE(player.waitFor(Screen::GoldShop));
    pressKey(Key::Back);
    ASSERT_TRUE(player.waitFor(Screen::Map));

    // A win's star bonus can leave more than the cap.
    user().SetUserLives(kCap + 5);
    notifications().post(note::kOpenLifeLayout);
    ASSERT_TRUE(player.waitFor(Screen::LifeShop));
    ASSERT_TRUE(player.tapButton("buylife_btn_buy"));
    wait(kSettle);
    EXPECT_EQ(user().GetUserGold(), 30);
    EXPECT_EQ(user().GetUserLives(), kCap + 5);
    EXPECT_FALSE(isOpen("buylife_btn_buy"));
    expectBackKeyLeavesTheMap();
}

TEST_F(Shops, ARefillOrAVideoIsPaidOnceWhenTheMapIsLeftWhileItFlies) {
    user().SetUnlockLevel(11, true);
    ASSERT_NO_FATAL_FAILURE(openMapWith(40, 30));
    ASSERT_TRUE(player.tapButton("add_lives"));
    ASSERT_TRUE(player.waitFor(Screen::LifeShop));
    ASSERT_TRUE(player.tapButton("buylife_btn_buy"));
    // The video's reward arrives while the heart of the refill is still flying, so two rewards are
    // under way when the map is left.
    native::coinsReward();
    wait(0.3f);
    // Caught in mid-flight: the lives label still shows 40, and the gold label already lacks the
    // 20 of the refill but does not show the video's 5 yet.
    EXPECT_EQ(text("lives"), "40");
    EXPECT_EQ(text("gold"), std::to_string(30 - kRefillPrice));
    expectBackKeyLeavesTheMap();
    // Leaves time for anything that would still be paid after the map is gone. The result must be
    // 100 lives and 30 - 20 + 5 = 15 gold, with neither reward lost or doubled.
    wait(3);
    EXPECT_EQ(user().GetUserLives(), kCap);
    EXPECT_EQ(user().GetUserGold(), 30 - kRefillPrice + 5);

    // And with no map at all, at once.
    native::coinsReward();
    // Without a map there is no coin to wait for, so the gold is 20 straight away. The second
    // look, 3 seconds later, shows that no late payment follows.
    EXPECT_EQ(user().GetUserGold(), 30 - kRefillPrice + 10);
    wait(3);
    EXPECT_EQ(user().GetUserGold(), 30 - kRefillPrice + 10);
    EXPECT_EQ(store().getInt(key::kVideosToday), 2);
}

TEST_F(Shops, TwoVideosADayBringFiveGoldEachAndThenTheButtonIsGone) {
    user().SetUnlockLevel(11, true);
    ASSERT_NO_FATAL_FAILURE(openMapWith(kCap, 30));
    // Gold goes from 30 to 35 and then to 40. The button must be visible at the start of both
    // rounds, so the first video alone does not use it up.
    for (const int video : {1, 2}) {
        ASSERT_TRUE(shows("free_coins")) << "video " << video;
        java.takeCalls();
        ASSERT_TRUE(player.tapButton("free_coins"));
        EXPECT_THAT(java.takeCalls(), Contains("callVideoPlay()"));
        native::coinsReward();
        tick();
        // Blocked until the coin lands.
        ASSERT_TRUE(player.tapButton("add_gold"));
        // The tap on add_gold reached nothing: the map is still the current screen and no shop
        // opened.
        EXPECT_EQ(currentScreen(), Screen::Map);
        EXPECT_EQ(user().GetUserGold(), 30 + 5 * video);
        // The gold itself was credited at once, but its label changes only when the coin arrives,
        // so the label is waited for.
        EXPECT_TRUE(waitUntil([&] { return text("gold") == std::to_string(30 + 5 * video); }, 4));
        wait(0.2f);
        EXPECT_FALSE(scene().findNode("Nothing2"));
    }
    EXPECT_FALSE(shows("free_coins"));
    EXPECT_EQ(text("gold"), "40");

    // Nor on the next visit that day.
    openMap();
    ASSERT_TRUE(player.waitFor(Screen::Map));
    EXPECT_FALSE(shows("free_coins"));
    ASSERT_TRUE(player.tapButton("add_gold"));
    ASSERT_TRUE(player.waitFor(Screen::GoldShop)) << "the map takes touches again";
    pressKey(Key::Back);
    ASSERT_TRUE(player.waitFor(Screen::Map));
    expectBackKeyLeavesTheMap();
}

TEST_F(Shops, APackOnTheOfferOfUnlimitedLivesGivesTwoHoursOfFreePlayOnceADay) {
    ASSERT_NO_FATAL_FAILURE(openMapWith(40, 30));
    ASSERT_TRUE(player.tapButton("add_gold"));
    ASSERT_TRUE(player.waitFor(Screen::GoldShop));
    // Panel_1 carries the offer of unlimited lives, and Panel_2 replaces it once the day's offer
    // is taken.
    EXPECT_TRUE(shows("Panel_1"));
    EXPECT_FALSE(shows("Panel_2"));
    ASSERT_NO_FATAL_FAILURE(buy(3, kThirdPack));
    EXPECT_EQ(user().GetUserGold(), 30 + 575);
    EXPECT_TRUE(qova_PromotionData::SharedPromotionData()->isUnderUnlimitedLifeStatus());
    EXPECT_TRUE(shows("Panel_2")) << "today's offer has been taken";
    pressKey(Key::Back);
    ASSERT_TRUE(player.waitFor(Screen::Map));
    wait(1);
    EXPECT_EQ(text("life_timer"), "1:59:59");
    EXPECT_FALSE(named<MenuItem>("add_lives").isEnabled());

    // Half way through, a level costs nothing.
    clock.advance(3600);
    wait(1);
    EXPECT_EQ(text("life_timer"), "0:59:58");
    ASSERT_TRUE(player.tapLevel(1));
    ASSERT_TRUE(player.waitFor(Screen::PreLevel));
    ASSERT_TRUE(player.tapButton("btn_play"));
    ASSERT_TRUE(player.waitFor(Screen::Play));
    EXPECT_EQ(user().GetUserLives(), 40);

    // Over on the clock; the same day brings no second period.
    openMap();
    ASSERT_TRUE(player.waitFor(Screen::Map));
    // The second hour brings the clock past the two hours, so the period ends while the player is
    // on the map.
    clock.advance(3600);
    wait(1.5f);
    EXPECT_FALSE(qova_PromotionData::SharedPromotionData()->isUnderUnlimitedLifeStatus());
    // The lives that came back meanwhile are there at once.
    EXPECT_TRUE(shows("lives"));
    EXPECT_EQ(text("lives"), "100");
    ASSERT_TRUE(player.tapButton("add_gold"));
    ASSERT_TRUE(player.waitFor(Screen::GoldShop));
    EXPECT_TRUE(shows("Panel_2"));
    ASSERT_NO_FATAL_FAILURE(buy(3, kThirdPack));
    // The second pack of the day still credits its 575 gold, which makes 1180 in all, but starts
    // no new period.
    EXPECT_EQ(user().GetUserGold(), 30 + 2 * 575);
    EXPECT_FALSE(qova_PromotionData::SharedPromotionData()->isUnderUnlimitedLifeStatus());
    pressKey(Key::Back);
    ASSERT_TRUE(player.waitFor(Screen::Map));
    expectBackKeyLeavesTheMap();
}

// The store may answer on the map, in a level or once the player has gone back to the title: the two hours
// come with the gold wherever it lands, and a shop that is open stops offering them at once. A second pack
// while they run brings its gold, and the two hours neither start again nor grow.
TEST_F(Shops, APackOnTheOfferOfUnlimitedLivesBringsItsTwoHoursWhereverTheStoreAnswers) {
    enum class Place { Map, Level, Title };
    // add_gold sits on the map's top bar, so a level opens the shop by notification. The title
    // case also starts on the map, because the purchase has to be begun in the shop before the
    // player leaves.
    const auto openShop = [this](Place place) {
        if (place == Place::Level) {
            notifications().post(note::kOpenShop);
        } else {
            ASSERT_TRUE(player.tapButton("add_gold"));
        }
        ASSERT_TRUE(player.waitFor(Screen::GoldShop));
    };
    for (const Place place : {Place::Map, Place::Level, Place::Title}) {
        SCOPED_TRACE(static_cast<int>(place));
        // A full day later the offer is available again and the period of the round before is
        // over, so every place starts alike.
        clock.advance(24 * 3600);
        ASSERT_NO_FATAL_FAILURE(openMapWith(kCap, 30));
        if (place == Place::Level) {
            ASSERT_TRUE(player.tapLevel(1));
            ASSERT_TRUE(player.waitFor(Screen::PreLevel));
            ASSERT_TRUE(player.tapButton("btn_play"));
            ASSERT_TRUE(player.waitFor(Screen::Play));
        }
        ASSERT_NO_FATAL_FAILURE(openShop(place));
        EXPECT_TRUE(shows("Panel_1"));
        ASSERT_TRUE(player.tapButton("shop_btn_buy_3"));
        if (place == Place::Title) {
            // The first press closes the shop and the second leaves the map, so the store's answer
            // finds neither of them.
            pressKey(Key::Back);
            ASSERT_TRUE(player.waitFor(Screen::Map));
            pressKey(Key::Back);
            ASSERT_TRUE(player.waitFor(Screen::Title));
        }
        // Listening starts only now, so that what the opening of the shop posted is not taken for
        // an effect of the answer.
        listenFor({note::kAdjustScrollView});
        native::paySucc(kThirdPack);
        // Read directly after the credit with no frame in between, so it is the same moment that
        // the credit wrote down.
        const std::string start = qova_PromotionData::GetTime();
        EXPECT_EQ(user().GetUserGold(), 30 + 575);
        EXPECT_TRUE(qova_PromotionData::SharedPromotionData()->isUnderUnlimitedLifeStatus());
        EXPECT_EQ(store().getText("UnlimitedLifeStartTime"), start);
        if (place == Place::Title) {
            // With no shop open nothing is told to rearrange itself. In the other two places the
            // notification comes exactly once.
            EXPECT_THAT(takeHeard(), testing::IsEmpty());
            openMap();
            ASSERT_TRUE(player.waitFor(Screen::Map));
            wait(1);
            // Only the hours and minutes are compared, because opening the map has used up some
            // seconds of the period.
            EXPECT_THAT(text("life_timer"), testing::StartsWith("1:59:"));
        } else {
            EXPECT_THAT(takeHeard(), testing::ElementsAre(note::kAdjustScrollView));
            EXPECT_TRUE(shows("Panel_2")) << "the offer has been taken";
            ASSERT_TRUE(player.tapButton("common_btn_close"));
            wait(kSettle);
        }

        // Ten minutes on, still well within the two hours, and far enough that a restarted period
        // would carry a different start time.
        clock.advance(600);
        ASSERT_NO_FATAL_FAILURE(openShop(place));
        EXPECT_TRUE(shows("Panel_2"));
        ASSERT_NO_FATAL_FAILURE(buy(3, kThirdPack));
        EXPECT_EQ(user().GetUserGold(), 30 + 2 * 575);
        // The running value and the saved one are both checked, since either could be overwritten
        // alone.
        EXPECT_EQ(qova_PromotionData::SharedPromotionData()->getUnlimitedLifeStartTime(), start);
        EXPECT_EQ(store().getText("UnlimitedLifeStartTime"), start);
        ASSERT_TRUE(player.tapButton("common_btn_close"));
        wait(kSettle);
        // Throws away what the second pack caused, so the next place begins with an empty list.
        takeHeard();
    }
}

// The game is killed while the heart or the video's coin is still on its way to the top bar, and started
// again on the same save: what was paid for is there, and what was paid is gone, each once.
TEST(RewardsAcrossAKill, WhatIsInFlightWhenTheGameIsKilledIsInTheSave) {
    // A whole game of its own on a given save folder, so two of them can follow each other on the
    // same save. It keeps only the folder's address, so the folder must outlive it.
    struct Game : test::Rig {
        explicit Game(const test::TempFolder& save) : Rig({.saveFolder = &save}) {
            keepShippedTutorialsOut(*this, {1, 2, 11});
        }
        // The runtime belongs to the base, which would be destroyed after the members here. Ending
        // it first means it is gone before the activity, the plugin and their Java side are.
        ~Game() { runtime.reset(); }

        static UserData& user() { return *UserData::sharedUserData(); }

        // Declared before the activity and the plugin, because both are built on it.
        test::JavaSide java;
        test::RecordingActivity activity{java};
        test::ScriptedPlugin plugin{java};
        Player player{*this, 1};
    };
    struct Case {
        const char* what;
        void (*start)(Game&);
        int gold;
        int lives;
        int videos;
    };
    // Both rows start with 5 lives and 30 gold. The refill must leave 10 gold, 100 lives and no
    // video counted; the video leaves 35 gold, the same 5 lives and one video.
    const Case cases[] = {
        {"a refill",
         [](Game& game) {
             ASSERT_TRUE(game.player.tapButton("add_lives"));
             ASSERT_TRUE(game.player.waitFor(Screen::LifeShop));
             ASSERT_TRUE(game.player.tapButton("buylife_btn_buy"));
         },
         30 - kRefillPrice, kCap, 0},
        {"a video", [](Game&) { native::coinsReward(); }, 30 + 5, 5, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // A new folder for each row, shared by its two child processes. It is the only thing that
        // passes from the killed game to the next one.
        const test::TempFolder save;
        test::runInChild(
            [&] {
                Game game(save);
                Game::user().SetUnlockLevel(11, true);
                Game::user().SetUserLives(5);
                Game::user().SetUserGold(30);
                // Starts the life clock now, so that no life comes back by itself and changes the
                // expected 5.
                Game::user().SetLastUseLifeTime(UserData::getCurrentTime());
                director().replaceScene(qova_MainScene::scene());
                ASSERT_TRUE(game.player.waitFor(Screen::Title));
                ASSERT_TRUE(game.player.tapButton("btn_play"));
                ASSERT_TRUE(game.player.waitFor(Screen::Map));
                ASSERT_NO_FATAL_FAILURE(row.start(game));
                game.wait(0.3f);
                // Shows that the reward really is in flight. If it had already landed, the kill
                // would come too late to test anything.
                ASSERT_TRUE(game.scene().findNode("Nothing2")) << "still on its way";
                // A killed process runs no destructors and gets no orderly end, so only what was
                // committed before this point can reach the next game.
                test::killThisChild();
            },
            test::ChildEnd::IsKilled);
        // The second game opens neither the map nor a shop before reading, so the numbers come
        // from the save and not from a screen that finishes the reward later.
        test::runInChild([&] {
            const Game game(save);
            EXPECT_EQ(Game::user().GetUserGold(), row.gold);
            EXPECT_EQ(Game::user().GetUserLives(), row.lives);
            EXPECT_EQ(store().getInt(key::kVideosToday), row.videos);
        });
    }
}

}  // namespace
}  // namespace test
