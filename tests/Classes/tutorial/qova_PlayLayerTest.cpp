/*
 * Opens the dialog that a tap on a map level brings up and checks what it shows, what Play costs
 * and how it closes. The fixture goes to the map, taps a level and waits; each test then taps
 * named nodes, presses keys or posts notifications and reads back the lives, the selected level,
 * the screen and the stack of open dialogs. Level content has to be written or refused before
 * openDialog runs. Lives are compared with a full stock of 100 and a price of 10 per play.
 */
#include "Classes/economy/qova_PromotionData.h"
#include "engine/ui/CheckBox.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct PreLevelTest : test::MenuStage {
    void openDialog(int level) {
        user().SetUnlockLevel(3);
        openMap();
        tapLevel(level);
        wait(kSettle);
    }

    bool isOpen() { return !all<qova_PlayLayer>().empty(); }

    // Each as "movement count x", with x from the middle of the row.
    std::vector<std::string> targets() {
        const Node& row = *named("panel_target_pos").findChild(100);
        std::vector<std::string> shown;
        for (Node* child : row.children()) {
            // A target is an armature whose first child is the label with its count; a node of
            // another type makes the reference cast throw, which fails the test. Measuring x from
            // the middle keeps the numbers independent of the row's width: targets stand 120
            // apart, so three read -120, 0 and 120, and two read -60 and 60.
            shown.push_back(fmt::format("{} {} {}", dynamic_cast<Armature&>(*child).movement(),
                                        dynamic_cast<Label&>(*child->children().at(0)).text(),
                                        child->position().x - row.size().width / 2));
        }
        return shown;
    }
};

TEST_F(PreLevelTest, ShowsTheLevelsStarsAndTargets) {
    user().SetLevelStarNum(2, 2);
    writeLevel(2, R"("targetType":2,"target":{"A":12,"G":4,"I":3})");
    openDialog(2);
    EXPECT_EQ(text("label_level"), "2");
    for (const int star : {1, 2, 3})
        EXPECT_EQ(named<CheckBox>(fmt::format("level_star_{}", star)).isSelected(), star <= 2);
    EXPECT_THAT(targets(), ElementsAre("berry_Static 12 -120", "crate_Static 4 0", "snail_7_Static 3 120"));

    // M is written before C and is expected first, so a row that sorted its letters would fail
    // here.
    writeLevel(2, R"("targetType":3,"target":{"M":9,"C":5})");
    openDialog(2);
    EXPECT_THAT(targets(), ElementsAre("moss_Static 9 -60", "flowerbed_Target 5 60"));

    // Type 1 has a plain number as its target, so it goes to the score label and the row stays
    // empty.
    writeLevel(2, R"("targetType":1,"target":4500)");
    openDialog(2);
    EXPECT_THAT(targets(), IsEmpty());
    EXPECT_TRUE(named("label_score").isShown());
    EXPECT_EQ(text("label_score"), "4500");
}

TEST_F(PreLevelTest, PlaySpendsTheLivesOnceAndCannotBeTakenBack) {
    user().SetUserLives(10);
    // Stamping the last use as now leaves no elapsed time to count towards new lives, so the ten
    // lives are exactly one play's price.
    user().SetLastUseLifeTime(clock.seconds());
    openDialog(1);
    listenFor({"notify_life_modify"});
    // Everything after the first Play must be ignored: a second charge would add another
    // notification, and a close would keep the play screen from coming.
    for (const char* name : {"btn_play", "btn_play", "common_btn_close", "back"}) tap(named(name));
    pressKey(Key::Back);
    EXPECT_THAT(takeHeard(), ElementsAre("notify_life_modify:10"));
    EXPECT_EQ(text("lives"), "0");
    EXPECT_TRUE(sounded("lifeuse"));

    // The heart is looked at while the dialog is still up; the next wait runs on into the play
    // screen.
    wait(0.7f);
    const auto& heart = *all<qova_PlayLayer>().at(0)->findChild<Armature>(1000);
    EXPECT_THAT(heart.worldPosition(), test::IsNear(named("heart_socket").worldPosition()));
    wait(1);
    EXPECT_EQ(screen(), "play");
    EXPECT_EQ(user().GetSelectLevel(), 1);
    EXPECT_EQ(user().GetUserLives(), 0);
    EXPECT_THAT(user().openDialogStack, IsEmpty());
}

TEST_F(PreLevelTest, APlayFromFullLivesCostsAllTenHoweverLongTheMapWasIdle) {
    openDialog(1);
    // Idle time at full lives must not be saved up and credited after the spending: 100 - 10 has
    // to read 90, not more.
    wait(75);
    tap(named("btn_play"));
    wait(2);
    openMap();
    EXPECT_EQ(text("lives"), "90");
}

TEST_F(PreLevelTest, TooFewLivesAskForMoreAndUnlimitedOnesCostNothing) {
    // Nine is one short of the price, so Play asks for lives and spends none.
    user().SetUserLives(9);
    user().SetLastUseLifeTime(clock.seconds());
    openDialog(1);
    listenFor({"notify_open_life_layout", "notify_life_modify"});
    tap(named("btn_play"));
    wait(2);
    EXPECT_THAT(takeHeard(), ElementsAre("notify_open_life_layout"));
    // The life shop that the map opened goes again.
    pressKey(Key::Back);
    wait(kSettle);

    // The dialog has stayed open, so the same button is tapped again. The notification still
    // carries 10, but the nine lives remain.
    qova_PromotionData::SharedPromotionData()->setUnlimitedLifeStartTime();
    tap(named("btn_play"));
    EXPECT_THAT(takeHeard(), ElementsAre("notify_life_modify:10"));
    wait(2);
    EXPECT_EQ(screen(), "play");
    EXPECT_EQ(user().GetUserLives(), 9);
}

TEST_F(PreLevelTest, ARefusedLevelCostsNothingAndShowsNoOtherLevelsTargets) {
    // Level 1 is opened first so that its targets would be there to show up wrongly under level 3.
    openDialog(1);
    refuseLevel(3);
    test::LogCapture log;
    openDialog(3);
    EXPECT_THAT(targets(), IsEmpty());
    EXPECT_TRUE(named("goal_none").isShown());
    tap(named("btn_play"));
    wait(2);
    EXPECT_EQ(screen(), "map");
    // One line only, although the level was both opened and tried with Play.
    EXPECT_THAT(log.problems, ElementsAre("Level/3.json: board.visibleSize.width: missing"));
    EXPECT_EQ(user().GetUserLives(), 100);
    tap(named("common_btn_close"));
    wait(kSettle);
    EXPECT_FALSE(isOpen());
}

TEST_F(PreLevelTest, ClosingLeavesThePlayerOnTheMapWithNothingSelected) {
    for (const bool onMap : {false, true}) {
        user().SetSelectLevel(1);
        // Both ways in are covered: the map opening the stored level by itself, and a tap on the
        // level.
        onMap ? openMap(qova_LevelScene::autoSelectScene()) : openDialog(1);
        pressKey(Key::Back);
        // The first key press already closes the dialog, so this one, the close button and Play
        // come too late and must neither charge nor start the level.
        pressKey(Key::Back);
        for (const char* name : {"common_btn_close", "btn_play"}) tap(named(name));
        wait(2);
        EXPECT_EQ(screen(), "map");
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(user().GetSelectLevel(), 0);
        EXPECT_EQ(user().GetUserLives(), 100);
        EXPECT_THAT(user().openDialogStack, IsEmpty());
    }
}

TEST_F(PreLevelTest, HidesUnderOtherDialogsAndCountsAsOpenOnlyWhileItShows) {
    openDialog(1);
    for (const auto& [hide, show] : {std::pair("notify_life_layout_opened", "notify_life_layout_closed"),
                                     {"notify_pet_opened", "notify_pet_closed"},
                                     {"show_scene_dialog", "end_scene_dialog"}}) {
        // Posting each name twice shows that a repeated hide or show does not unbalance the stack:
        // its size goes 0, 0, 1, 1. Comparing name with show compares pointers, which works
        // because this list copies the very pointers of the pair.
        for (const char* name : {hide, hide, show, show}) {
            notifications().post(name);
            EXPECT_EQ(named("btn_play").isShown(), name == show) << name;
            EXPECT_EQ(user().openDialogStack.size(), name == show ? 1 : 0) << name;
        }
    }
}

TEST_F(PreLevelTest, TutorialsHoldTheBackKeyAndTouchingPlayEndsTheirs) {
    writeLevel(2);
    // While PLAY_TUTORIAL is false, level 2 holds the back key but level 1 does not; the two pet
    // flags hold it while they are true.
    for (const auto& [level, flag, value, stays] : {std::tuple(2, "PLAY_TUTORIAL", false, true),
                                                    {1, "PLAY_TUTORIAL", false, false},
                                                    {1, "PET_TUTORIAL", true, true},
                                                    {1, "pet_tutorial_last_step", true, true}}) {
        store().setBool(flag, value);
        openDialog(level);
        pressKey(Key::Back);
        wait(kSettle);
        EXPECT_EQ(isOpen(), stays) << flag << level;
        // Turning the flag round again keeps one row's tutorial from holding the key in the next.
        store().setBool(flag, !value);
    }
    store().setBool("PLAY_TUTORIAL", false);
    // A press without a release is enough to mark the tutorial as done.
    press(named("btn_play").worldPosition());
    EXPECT_TRUE(store().getBool("PLAY_TUTORIAL"));
}

}  // namespace
