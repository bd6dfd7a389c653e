// The road that a player takes: from the title into the shipped levels and back to the map, through real
// touches on the real buttons, with the playtest bot making the moves.
#include <fstream>

#include "Classes/menus/qova_MainScene.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "engine/ui/CheckBox.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/Player.h"

namespace {

using namespace engine;
using playtest::currentScreen;
using playtest::Player;
using playtest::playScene;
using playtest::Result;
using playtest::Screen;
using testing::IsEmpty;

// A target that no bot meets in the moves of level 1.
constexpr const char* kOutOfReach = R"("targetType":2,"target":{"A":999})";

struct RoadTest : test::MenuStage {
    // The bot checks the board and the player's state at every rest.
    ~RoadTest() override { EXPECT_THAT(player.broken(), IsEmpty()); }

    void openTitle() {
        director().replaceScene(qova_MainScene::scene());
        ASSERT_TRUE(player.waitFor(Screen::Title));
    }

    // Through the level's button and the pre-level dialog, until the board takes moves.
    void startFromMap(int level) {
        ASSERT_TRUE(player.waitFor(Screen::Map));
        ASSERT_TRUE(player.tapLevel(level));
        ASSERT_TRUE(player.waitFor(Screen::PreLevel));
        ASSERT_EQ(text("label_level"), std::to_string(level));
        const int lives = user().GetUserLives();
        ASSERT_TRUE(player.tapButton("btn_play"));
        ASSERT_TRUE(player.waitFor(Screen::Play));
        ASSERT_TRUE(waitUntil([] { return playScene()->takesMoves(); }, 10));
        EXPECT_EQ(user().GetUserLives(), lives - user().getPlayCostLife()) << "level " << level;
        EXPECT_EQ(user().GetSelectLevel(), level);
    }

    // The bot's moves until the board takes no more, which leaves the offer of more moves on the screen.
    void playUntilOutOfMoves() {
        while (player.makeMove()) {
        }
        ASSERT_TRUE(player.waitFor(Screen::Offer));
        EXPECT_EQ(level().movesLeft, 0);
    }

    void loseForGood() {
        ASSERT_NO_FATAL_FAILURE(playUntilOutOfMoves());
        ASSERT_TRUE(player.tapButton("btn_end"));
        ASSERT_TRUE(player.waitFor(Screen::Lost));
    }

    // Taps the top dialog's button and waits for the screen that it leads to.
    void leaveBy(std::string_view button, Screen to) {
        ASSERT_TRUE(player.tapButton(button)) << button;
        ASSERT_TRUE(player.waitFor(to)) << button;
    }

    static qova_GameLayer& level() { return *playScene()->getGameLayer(); }

    // The top bar's lives and time to the next one, as "lives mm:ss".
    std::string livesBar() {
        return text("lives") + " " + (named("life_timer").isVisible() ? text("life_timer") : "-");
    }

    Player player{*this, 1};
};

TEST_F(RoadTest, ANewPlayerWinsLevelOneAndThenLevelTwoFromTheMap) {
    openTitle();
    ASSERT_TRUE(player.tapButton("btn_play"));
    ASSERT_TRUE(player.waitFor(Screen::Play));
    EXPECT_EQ(user().GetSelectLevel(), 1);
    EXPECT_EQ(user().GetUserLives(), 100);
    ASSERT_EQ(player.playOut(), Result::Won);
    EXPECT_EQ(user().GetUnlockLevel(), 2);
    const int firstStars = user().GetLevelStarNum(1);
    EXPECT_GT(firstStars, 0);

    leaveBy("close", Screen::Map);
    EXPECT_EQ(text("lives"), std::to_string(user().GetUserLives()));
    ASSERT_TRUE(player.tapLevel(3));
    wait(kSettle);
    EXPECT_EQ(currentScreen(), Screen::Map) << "level 3 is still locked";

    ASSERT_NO_FATAL_FAILURE(startFromMap(2));
    ASSERT_EQ(player.playOut(), Result::Won);
    EXPECT_EQ(user().GetUnlockLevel(), 3);
    leaveBy("close", Screen::Map);
    EXPECT_EQ(text("lives"), std::to_string(user().GetUserLives()));

    // The map shows what was won: level 2's stars in its dialog, and level 3 open.
    ASSERT_TRUE(player.tapLevel(2));
    ASSERT_TRUE(player.waitFor(Screen::PreLevel));
    EXPECT_EQ(text("label_level"), "2");
    for (const int star : {1, 2, 3}) {
        EXPECT_EQ(named<CheckBox>(fmt::format("level_star_{}", star)).isSelected(),
                  star <= user().GetLevelStarNum(2));
    }
    leaveBy("common_btn_close", Screen::Map);
    ASSERT_NO_FATAL_FAILURE(startFromMap(3));
    EXPECT_EQ(user().getTotalStars(), firstStars + user().GetLevelStarNum(2));
}

TEST_F(RoadTest, ALossSellsMovesForGoldAndARetryPlaysTheLevelAgain) {
    writeLevel(2, kOutOfReach);
    user().SetUnlockLevel(2);
    openTitle();
    ASSERT_TRUE(player.tapButton("btn_play"));
    ASSERT_NO_FATAL_FAILURE(startFromMap(2));
    ASSERT_NO_FATAL_FAILURE(playUntilOutOfMoves());

    const int gold = user().GetUserGold();
    const int score = level().score;
    ASSERT_GE(gold, 10) << "a new player can buy moves once";
    ASSERT_TRUE(player.tapButton("btn_add_moves"));
    ASSERT_TRUE(player.waitFor(Screen::Play));
    EXPECT_EQ(user().GetUserGold(), gold - 10);
    EXPECT_EQ(level().movesLeft, 5);
    EXPECT_EQ(level().score, score);
    ASSERT_TRUE(player.makeMove()) << "the bought moves can be played";
    EXPECT_EQ(level().movesLeft, 4);

    ASSERT_NO_FATAL_FAILURE(loseForGood());
    EXPECT_EQ(user().GetLevelLoseCount(2), 1);
    EXPECT_EQ(user().GetUnlockLevel(), 2);

    const int lives = user().GetUserLives();
    leaveBy("btn_retry", Screen::PreLevel);
    EXPECT_EQ(text("label_level"), "2");
    ASSERT_TRUE(player.tapButton("btn_play"));
    ASSERT_TRUE(player.waitFor(Screen::Play));
    ASSERT_TRUE(waitUntil([] { return playScene()->takesMoves(); }, 10));
    EXPECT_EQ(level().movesLeft, 15);
    EXPECT_EQ(level().score, 0);
    EXPECT_LE(user().GetUserLives(), lives - 10 + 1);
}

TEST_F(RoadTest, PauseResumesRestartsTheLevelFromItsDialogAndQuitsToTheMap) {
    keepShippedTutorialsOut(*this, {1, 2});
    user().SetUnlockLevel(2);
    openTitle();
    ASSERT_TRUE(player.tapButton("btn_play"));
    ASSERT_NO_FATAL_FAILURE(startFromMap(2));
    const int allowed = level().movesLeft;
    ASSERT_TRUE(player.makeMove());
    const int movesLeft = level().movesLeft;

    ASSERT_TRUE(player.tapButton("PauseBtn"));
    ASSERT_TRUE(player.waitFor(Screen::Pause));
    leaveBy("btn_resume", Screen::Play);
    EXPECT_EQ(level().movesLeft, movesLeft);
    ASSERT_TRUE(player.makeMove()) << "the board takes moves again";

    ASSERT_TRUE(player.tapButton("PauseBtn"));
    ASSERT_TRUE(player.waitFor(Screen::Pause));
    leaveBy("btn_restart", Screen::PreLevel);
    EXPECT_EQ(text("label_level"), "2");
    EXPECT_EQ(user().GetLevelLoseCount(2), 0);
    leaveBy("btn_play", Screen::Play);
    ASSERT_TRUE(waitUntil([] { return playScene()->takesMoves(); }, 10));
    EXPECT_EQ(level().movesLeft, allowed);

    const int lives = user().GetUserLives();
    ASSERT_TRUE(player.tapButton("PauseBtn"));
    ASSERT_TRUE(player.waitFor(Screen::Pause));
    leaveBy("btn_quit", Screen::Map);
    EXPECT_THAT(all<qova_PlayLayer>(), IsEmpty());
    EXPECT_THAT(user().openDialogStack, IsEmpty());
    EXPECT_EQ(user().GetUserLives(), lives);
    EXPECT_EQ(text("lives"), std::to_string(lives));
    EXPECT_EQ(user().GetUnlockLevel(), 2);
}

// A long sitting of starting a level and quitting it from the pause dialog: once the first trips have loaded
// what stays loaded, each trip leaves exactly as many nodes alive as it found.
TEST_F(RoadTest, TwoHundredTripsToALevelAndBackLeaveNoNodeBehind) {
    keepShippedTutorialsOut(*this, {1, 2});
    user().SetUnlockLevel(2);
    openTitle();
    ASSERT_TRUE(player.tapButton("btn_play"));
    int nodesAfterSecondTrip = 0;
    for (int trip = 1; trip <= 200; ++trip) {
        // Lives come back on the clock while the trips go on, so each starts with all of them.
        user().SetUserLives(user().GetMaxLives());
        ASSERT_TRUE(player.waitFor(Screen::Map));
        ASSERT_TRUE(player.tapLevel(2));
        ASSERT_TRUE(player.waitFor(Screen::PreLevel));
        leaveBy("btn_play", Screen::Play);
        ASSERT_TRUE(waitUntil([] { return playScene()->takesMoves(); }, 10)) << "trip " << trip;
        ASSERT_TRUE(player.tapButton("PauseBtn"));
        ASSERT_TRUE(player.waitFor(Screen::Pause));
        leaveBy("btn_quit", Screen::Map);
        wait(kSettle);
        if (trip == 2) nodesAfterSecondTrip = Node::liveCount();
    }
    EXPECT_EQ(Node::liveCount(), nodesAfterSecondTrip);
}

TEST_F(RoadTest, LivesRunOutAfterLossesAndComeBackOnTheClock) {
    writeLevel(1, kOutOfReach);
    user().SetUnlockLevel(2);
    openTitle();
    ASSERT_TRUE(player.tapButton("btn_play"));

    int losses = 0;
    for (; user().GetUserLives() >= user().getPlayCostLife() && losses < 20; ++losses) {
        ASSERT_NO_FATAL_FAILURE(startFromMap(1));
        ASSERT_NO_FATAL_FAILURE(loseForGood());
        leaveBy("btn_close", Screen::Map);
    }
    EXPECT_EQ(user().GetLevelLoseCount(1), losses);
    const int lives = user().GetUserLives();
    ASSERT_LT(lives, 10);
    EXPECT_EQ(text("lives"), std::to_string(lives));

    // Play no longer starts the level, and takes nothing.
    ASSERT_TRUE(player.tapLevel(1));
    ASSERT_TRUE(player.waitFor(Screen::PreLevel));
    ASSERT_TRUE(player.tapButton("btn_play"));
    wait(5);
    EXPECT_FALSE(playScene());
    EXPECT_EQ(user().GetUserLives(), lives);
    while (currentScreen() != Screen::Map && player.tapButton("common_btn_close")) wait(kSettle);
    ASSERT_EQ(currentScreen(), Screen::Map);

    // The countdown and the lives follow the clock. After a jump the next tick credits what came due, and
    // the countdown goes on where it was.
    ASSERT_TRUE(waitUntil([&] { return text("life_timer") == "00:30"; }, 61));
    EXPECT_EQ(livesBar(), fmt::format("{} 00:30", lives));
    clock.advance(3 * 60);
    ASSERT_TRUE(waitUntil([&] { return text("lives") == std::to_string(lives + 3); }, 1.1f));
    EXPECT_EQ(user().GetUserLives(), lives + 3);
    wait(1);
    EXPECT_EQ(livesBar(), fmt::format("{} 00:28", lives + 3));

    clock.advance(10 * 60);
    ASSERT_TRUE(waitUntil([&] { return text("lives") == std::to_string(lives + 13); }, 1.1f));
    wait(1);
    EXPECT_EQ(livesBar(), fmt::format("{} 00:26", lives + 13));
    ASSERT_NO_FATAL_FAILURE(startFromMap(1));
}

// Each part runs in a process of its own, on the same save.
TEST(RoadAcrossRestarts, ProgressIsThereWhenTheGameStartsAgain) {
    struct Game : test::Rig {
        explicit Game(const test::TempFolder& save) : Rig({.saveFolder = &save}) {
            director().replaceScene(qova_MainScene::scene());
        }
        ~Game() {
            EXPECT_THAT(player.broken(), IsEmpty());
            runtime.reset();
        }

        static std::string progress() {
            const UserData& user = *UserData::sharedUserData();
            return fmt::format("unlocked {} stars {} gold {} lives {}", user.GetUnlockLevel(),
                               user.getTotalStars(), user.GetUserGold(), user.GetUserLives());
        }

        test::JavaSide java;
        test::RecordingActivity activity{java};
        test::ScriptedPlugin plugin{java};
        Player player{*this, 1};
    };
    const test::TempFolder save;
    const test::TempFolder notes;

    test::runInChild([&] {
        Game game(save);
        ASSERT_TRUE(game.player.waitFor(Screen::Title));
        ASSERT_TRUE(game.player.tapButton("btn_play"));
        ASSERT_TRUE(game.player.waitFor(Screen::Play));
        ASSERT_EQ(game.player.playOut(), Result::Won);
        ASSERT_TRUE(game.player.tapButton("close"));
        ASSERT_TRUE(game.player.waitFor(Screen::Map));
        EXPECT_EQ(UserData::sharedUserData()->GetUnlockLevel(), 2);
        notes.write("progress", Game::progress());
    });
    test::runInChild([&] {
        Game game(save);
        ASSERT_TRUE(game.player.waitFor(Screen::Title));
        std::ifstream written(notes.path() / "progress");
        EXPECT_EQ(Game::progress(), std::string(std::istreambuf_iterator<char>(written), {}));
        // Not level 1 for a new player, but the map, where level 2 is open.
        ASSERT_TRUE(game.player.tapButton("btn_play"));
        ASSERT_TRUE(game.player.waitFor(Screen::Map));
        ASSERT_TRUE(game.player.tapLevel(2));
        EXPECT_TRUE(game.player.waitFor(Screen::PreLevel));
    });
}

}  // namespace
