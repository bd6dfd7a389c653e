// The dialogs at the end of a level and the pause dialog, over a level that is really played.
#include "Classes/app/Tags.h"
#include "Classes/board/qova_GameHero.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/tutorial/qova_LoseLayer.h"
#include "Classes/tutorial/qova_WinLayer.h"
#include "engine/ui/CheckBox.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/Classes/support/Play.h"

namespace {

using namespace engine;
using test::Drawing;
using test::Play;
using testing::ElementsAre;
using testing::IsEmpty;

enum class End { Won, Lost, Paused };

// Not a real child tag: `isShown` and `playUntil` use it to tell the pause dialog from those found
// by tag.
constexpr int kPausedTag = -1;

// Plays level 1 up to one of its ends and leaves the dialog open, ready for taps. The helpers read
// `play`, so a level must have been emplaced before they are used.
struct LevelEndTest : test::MenuStage {
    // One swap lines up four berries: with a low target that wins level 1 with three stars, and with no move
    // left after it and a target out of reach it loses.
    static Drawing levelOne(End end) {
        // Swapping (1, 2) with (0, 2) lifts the A into the gap of the top row: AABA becomes AAAA.
        // The star marks 1, 2 and 3 lie below the winning target of 10, so a win brings all three
        // stars.
        Drawing drawing{.board = {"AABA?", "??A??", "?????", "?????", "?????"}};
        drawing.limit = end == End::Lost ? 1 : 5;
        drawing.target = end == End::Won ? "10" : "1000000";
        drawing.stars = {1, 2, 3};
        return drawing;
    }

    // The dialog lies on the running scene, the pause dialog on the play scene.
    bool isShown(int tag) {
        // The panel is looked up by name through the level's own scene, so this works only once
        // `play` holds a level.
        if (tag == kPausedTag) return playScene().findNode("pausePanel") != nullptr;
        return scene().findChild(tag) != nullptr;
    }

    void playUntil(End end) {
        user().SetUnlockLevel(1);
        // Chosen anew each time, because an earlier case may have left level 2 selected, and
        // `Play` draws over whichever level is selected.
        user().SetSelectLevel(1);
        play.emplace(*this, levelOne(end), Play::Host::PlayScene);
        if (end == End::Paused) {
            tap(named("PauseBtn"));
        } else {
            play->swap({1, 2}, {0, 2});
        }
        // A level without moves left first offers more of them, so a loss is awaited as the offer
        // and not as the loss dialog.
        const int tag = end == End::Won    ? dialogTag::kWin
                        : end == End::Lost ? dialogTag::kContinue
                                           : kPausedTag;
        ASSERT_TRUE(waitUntil([&] { return isShown(tag); }, 30));
        // The dialog is given time to finish coming in before a test taps its buttons.
        wait(kSettle);
    }

    // From the offer of more moves, which the player turns down.
    void loseForGood() {
        playUntil(End::Lost);
        tap(named("btn_end"));
        // Asked without any wait: the loss must be there as soon as the offer is turned down.
        ASSERT_TRUE(isShown(dialogTag::kLose));
        wait(kSettle);
    }

    qova_GameScene& playScene() { return *play->board().gameScene; }

    // Empty until a test has set up the user data that the level starts from. Emplacing again
    // destroys the previous `Play` first.
    std::optional<Play> play;
};

// In each row, `opens` is the level whose dialog should be open on the map, and 0 stands for no
// dialog.
TEST_F(LevelEndTest, EachWayOutLeadsOnceToTheMapWhichMayOpenTheLevelToPlayNext) {
    // The way out by "next" opens level 2, which gets level 1's board here.
    writeLevel(2);
    // Must come before the first `Play`. That one would write an index for level 1 alone, and
    // level 2's shipped script would stay in.
    keepShippedTutorialsOut(*this, {1, 2});
    for (const auto& [end, button, opens] : {std::tuple(End::Won, "next", 2),
                                             {End::Won, "close", 0},
                                             {End::Lost, "btn_retry", 1},
                                             {End::Lost, "btn_close", 0},
                                             {End::Paused, "btn_restart", 1},
                                             {End::Paused, "btn_quit", 0}}) {
        if (end == End::Lost) {
            // The retry and close buttons belong to the loss dialog, which comes only after the
            // offer has been turned down.
            loseForGood();
        } else {
            playUntil(end);
        }
        // Read before leaving, since a way out that opens no dialog must keep the selection as it
        // was.
        const int selected = user().GetSelectLevel();
        tap(named(button));
        // A second tap on the same button must not start a second transition, hence the single
        // cover below.
        tap(named(button));
        EXPECT_EQ(covers(), 1) << button;
        wait(2 * kSettle);
        ASSERT_EQ(screen(), "map") << button;

        const auto dialogs = all<qova_PlayLayer>();
        ASSERT_EQ(dialogs.size(), opens == 0 ? 0 : 1) << button;
        if (opens != 0) {
            EXPECT_EQ(text("label_level"), std::to_string(opens)) << button;
        }
        EXPECT_EQ(user().GetSelectLevel(), opens == 0 ? selected : opens) << button;
        // The dialog that was left must be off the stack: one entry if the map opened a dialog,
        // otherwise none.
        EXPECT_EQ(user().openDialogStack.size(), dialogs.size()) << button;
        EXPECT_EQ(user().GetUserLives(), 100) << button;
    }
}

TEST_F(LevelEndTest, AWinKeepsTheLivesThatCameDueDuringTheLevel) {
    configure("max_life,100\nrecover_time,300");
    user().SetUserLives(40);
    user().SetLastUseLifeTime(clock.seconds());
    // Set up by hand instead of through `playUntil`, because the clock has to advance between the
    // start of the level and the winning swap.
    play.emplace(*this, levelOne(End::Won), Play::Host::PlayScene);
    clock.advance(610);
    play->swap({1, 2}, {0, 2});
    ASSERT_TRUE(waitUntil([&] { return isShown(dialogTag::kWin); }, 30));
    EXPECT_EQ(user().getLevelStars(), 3);
    // Of the 610 seconds, 600 make two full spans of 300, so two lives are due and 10 seconds are
    // left over. The other 10 lives are there once the win is shown, which makes 52.
    EXPECT_EQ(user().GetUserLives(), 40 + 2 + 10);

    tap(named("close"));
    wait(2 * kSettle);
    EXPECT_EQ(text("lives"), "52");
}

TEST_F(LevelEndTest, TheWinCountsTheSavedScoreUpAndThenShowsItsStars) {
    user().SetUnlockLevel(1);
    play.emplace(*this, levelOne(End::Won), Play::Host::PlayScene);
    play->swap({1, 2}, {0, 2});
    // `playUntil` would wait on after the dialog appears, and the score label would no longer read
    // 0.
    ASSERT_TRUE(waitUntil([&] { return isShown(dialogTag::kWin); }, 30));
    EXPECT_EQ(text("label_level"), "1");
    EXPECT_EQ(text("label_score"), "0");
    EXPECT_TRUE(sounded("win"));

    wait(2);
    EXPECT_EQ(text("label_score"), std::to_string(user().GetLevelScore(1)));
    EXPECT_TRUE(sounded("reward"));
    // The stars are taken to be the panel's last child. The cast throws if anything else lies on
    // top.
    const auto& stars = dynamic_cast<Armature&>(*named("win_panel").children().back());
    EXPECT_EQ(stars.movement(), "qova_UIwin_star_3");
}

// No screen asks for the hero, but each result dialog has a stage for it.
TEST_F(LevelEndTest, TheHeroCheersAWinAndStandsDowncastBesideALoss) {
    for (const End end : {End::Won, End::Lost}) {
        SCOPED_TRACE(end == End::Won ? "won" : "lost");
        if (end == End::Won) {
            playUntil(end);
            dynamic_cast<qova_WinLayer&>(*scene().findChild(dialogTag::kWin)).addRole();
        } else {
            loseForGood();
            dynamic_cast<qova_LoseLayer&>(*scene().findChild(dialogTag::kLose)).addRole();
        }
        Node& stage = named("stage");
        // A pointer cast, so that a stage without a hero fails the assertion below instead of
        // throwing.
        auto* hero = dynamic_cast<qova_GameHero*>(stage.children().back());
        ASSERT_NE(hero, nullptr);
        const Hero& record = hero->GetHero();
        EXPECT_EQ(hero->position(),
                  Vec2(stage.size().width / 2, end == End::Won ? 80 : stage.size().height / 2 + 10));
        EXPECT_EQ(hero->armature()->movement(), end == End::Won ? record.winMovement : record.idleMovement);
        EXPECT_TRUE(hero->armature()->isPlaying());
        // Leaves for the map, so the loop's next level does not start under an open dialog.
        tap(named(end == End::Won ? "close" : "btn_close"));
        wait(2 * kSettle);
    }
}

TEST_F(LevelEndTest, TheOfferSellsFiveMovesForItsPriceOrSendsThePlayerToTheShop) {
    // One short of the price of 10, so the tap opens the shop and takes nothing.
    user().SetUserGold(9);
    playUntil(End::Lost);
    listenFor({"notify_open_shop", "notify_gold_modify"});
    tap(named("btn_add_moves"));
    EXPECT_THAT(takeHeard(), ElementsAre("notify_open_shop"));
    EXPECT_EQ(user().GetUserGold(), 9);
    EXPECT_TRUE(isShown(dialogTag::kContinue));
    // The refused tap leaves the price at a scale of 0.4, between the 0.3 of a pressed button and
    // the 0.5 of one let go.
    EXPECT_EQ(named("label_cost").scale(), Vec2(0.4f));
    EXPECT_EQ(named("label_cost").opacity(), 210);

    // The gold shop has opened over it.
    EXPECT_FALSE(named("btn_add_moves").isShown());
    // One entry with the shop open and one again after Back has closed it, so the two dialogs are
    // not counted together.
    EXPECT_EQ(user().openDialogStack.size(), 1);
    user().SetUserGold(10);
    wait(kSettle);
    pressKey(Key::Back);
    wait(kSettle);
    EXPECT_TRUE(named("btn_add_moves").isShown());
    EXPECT_EQ(user().openDialogStack.size(), 1);

    tap(named("btn_add_moves"));
    // The list holds everything heard since the shop opened, so neither setting the gold nor
    // closing the shop may have sent either note.
    EXPECT_THAT(takeHeard(), ElementsAre("notify_gold_modify:10"));
    EXPECT_EQ(user().GetUserGold(), 0);
    EXPECT_TRUE(sounded("buy"));
    wait(kSettle);
    EXPECT_FALSE(isShown(dialogTag::kContinue));
    EXPECT_THAT(user().openDialogStack, IsEmpty());
    // The one move was spent on the swap, so the five bought are all there are.
    EXPECT_EQ(playScene().getGameLayer()->movesLeft, 5);
    EXPECT_TRUE(waitUntil([&] { return playScene().takesMoves(); }, 5));
}

TEST_F(LevelEndTest, ThePriceSinksWhilePressedAndComesBackWhenTheFingerSlidesOff) {
    playUntil(End::Lost);
    Node& price = named("label_cost");
    press(named("btn_add_moves").worldPosition());
    EXPECT_EQ(price.scale(), Vec2(0.3f));
    EXPECT_EQ(price.opacity(), 210);
    // Far from the button, so lifting there buys nothing and the offer stays.
    moveFinger({10, 10});
    lift();
    EXPECT_EQ(price.scale(), Vec2(0.5f));
    EXPECT_EQ(price.opacity(), 250);
    EXPECT_TRUE(isShown(dialogTag::kContinue));
}

TEST_F(LevelEndTest, EndingTheLevelShowsTheLossBeforeTheOfferLeaves) {
    playUntil(End::Lost);
    tap(named("btn_end"));
    // Both dialogs may be present at this moment; the offer is gone only after the wait.
    EXPECT_TRUE(isShown(dialogTag::kLose));
    EXPECT_TRUE(sounded("lose"));
    EXPECT_EQ(text("label_level"), "1");
    EXPECT_EQ(user().GetLevelLoseCount(1), 1);
    wait(kSettle);
    EXPECT_FALSE(isShown(dialogTag::kContinue));
    // The loss dialog is still open here, yet it holds no entry on the stack.
    EXPECT_THAT(user().openDialogStack, IsEmpty());
}

// No widget opens it, so the play layer's handler is called as a button would call it.
TEST_F(LevelEndTest, TheQuitDialogKeepsPlayingOnAKeyOrLeavesWithoutALossForTheLevelsDialog) {
    keepShippedTutorialsOut(*this, {1});
    user().SetUnlockLevel(1);
    user().SetSelectLevel(1);
    play.emplace(*this, levelOne(End::Won), Play::Host::PlayScene);
    qova_GameLayer& layer = *playScene().getGameLayer();
    auto& menuButton = dynamic_cast<Widget&>(named("PauseBtn"));
    const auto openDialog = [&] {
        layer.onMenu(menuButton, TouchPhase::Ended);
        ASSERT_NE(layer.findNode("exitPanel"), nullptr);
        wait(kSettle);
    };

    // The level is paused beforehand to show that closing the dialog also resumes it: the pause
    // box is cleared afterwards.
    layer.doPause();
    wait(kSettle);
    ASSERT_TRUE(named<CheckBox>("pause").isSelected());
    openDialog();
    pressKey(Key::Back);
    wait(kSettle);
    EXPECT_EQ(layer.findNode("exitPanel"), nullptr);
    EXPECT_FALSE(named<CheckBox>("pause").isSelected());
    EXPECT_EQ(screen(), "play");

    openDialog();
    tap(named("btn_quit"));
    wait(2 * kSettle);
    ASSERT_EQ(screen(), "map");
    ASSERT_EQ(all<qova_PlayLayer>().size(), 1);
    EXPECT_EQ(text("label_level"), "1");
    // Quitting this way counts no loss and costs no life.
    EXPECT_EQ(user().GetLevelLoseCount(1), 0);
    EXPECT_EQ(user().GetUserLives(), 100);
}

TEST_F(LevelEndTest, PauseKeepsTouchesFromTheBoardUntilResumeAndItsSwitchesWriteAtOnce) {
    playUntil(End::Paused);
    EXPECT_FALSE(playScene().isTouchEnabled());
    EXPECT_EQ(user().openDialogStack.size(), 1);

    // The first round switches both off, the second on again. User data and music are checked with
    // no wait in between.
    for (const char* name : {"CheckBox_music", "CheckBox_sound"}) tap(named(name));
    EXPECT_FALSE(user().GetIsMusicOn());
    EXPECT_FALSE(user().GetIsSoundOn());
    EXPECT_EQ(speaker.audibleMusic(), "");
    for (const char* name : {"CheckBox_music", "CheckBox_sound"}) tap(named(name));
    EXPECT_TRUE(user().GetIsMusicOn());
    EXPECT_TRUE(user().GetIsSoundOn());
    EXPECT_NE(speaker.audibleMusic(), "");

    tap(named("btn_resume"));
    // The second tap comes while the dialog is leaving and must change nothing.
    tap(named("btn_resume"));
    wait(kSettle);
    EXPECT_FALSE(isShown(kPausedTag));
    EXPECT_TRUE(playScene().isTouchEnabled());
    EXPECT_THAT(user().openDialogStack, IsEmpty());
    EXPECT_EQ(screen(), "play");
}

}  // namespace
