// A level's script on the play screen: the lock-out step that leaves one swap open, how the swap mode moves
// the script on, and what is left when the script ends, is skipped, or the level goes. With
// PELLIWICK_PICTURES set to a folder the pictures are saved there.
#include <cstdlib>

#include "Classes/app/Notes.h"
#include "Classes/app/Tags.h"
#include "Classes/board/qova_GameObj.h"
#include "Classes/data/UserData.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/core/Misses.h"
#include "tests/Classes/support/Play.h"
#include "tests/support/DrawnStage.h"
#include "tools/playtest/Player.h"

namespace test {
namespace {

using namespace engine;

constexpr int kLockOutTag = 99999;
constexpr int kFingerTag = 1234567;

// A swap of (1, 2) with (1, 3) lines up three of A in row 1; below, the Bs keep a move on the board.
const Drawing kBoard{.board = {"? ? ? ? ?", "A A ? A B", "? ? ? ? ?", "B B ? B ?", "? ? ? ? ?"}};

// The script's lock-out: only (1, 2) and (1, 3) move; (1, 0), (1, 1) and (1, 4) are lit, and row 4 is left
// alone.
constexpr const char* kLockOut = R"({
  "disabledGemsArray": ["xxxxx", "00110", "xxxxx", "xxxxx", "....."],
  "hintOverlay": {"panelPos": {"posX": 360, "posY": 250}, "tutorialText": "hint.on",
                  "showHero": {"heroType": "pelli", "heroPos": {"posX": 80, "posY": 250}}}
})";

// Runs a drawn level together with a tutorial script written by the test, and reads the result
// from the board, the screen and the tutorial manager.
class LockOut : public DrawnStage {
protected:
    static UserData& user() { return *UserData::sharedUserData(); }
    static qova_TutorialManager& tutorial() { return *qova_TutorialManager::getInstance(); }

    // The play screen of a drawn level whose script has these steps.
    std::unique_ptr<Play> playWith(const std::string& steps, const Drawing& drawing = kBoard) {
        // The index names only the selected level, and `Play` leaves an index that it finds in
        // place, so this script survives. Doubled braces in the text stand for single ones, as it
        // goes through `fmt::format`.
        const int level = user().GetSelectLevel();
        resources.write("JSON/tutorial.json", fmt::format(R"({{"tutorialLevelID": [{}], "dialogLevelID": [],
            "panelWidth": 500, "panelHeight": 120, "textColor": {{"R": 74, "G": 37, "B": 17}},
            "panelUrl": "UI/Tutorial/9sprite_panel.png", "sprite": {{"pelli": "UI/Tutorial/pelli.png"}}}})",
                                                          level));
        // Level 1 gives tutorial_0001.json. The steps are joined on outside the format call, so
        // their braces are written singly.
        resources.write(fmt::format("JSON/tutorial_{:04d}.json", level), R"({"steps": [)" + steps + "]}");
        // Dropped after both files are written and before the level starts, so that the new
        // manager finds them.
        qova_TutorialManager::destroyInstance();
        return std::make_unique<Play>(*this, drawing, Play::Host::PlayScene);
    }

    // Null once the lock-out has gone, which the tests use as the sign that a step is over.
    Node* lockOut(const Play& play) const { return play.level().findChild(kLockOutTag); }
    Node* finger(const Play& play) const { return play.level().findChild(kFingerTag); }
    Vec2 cell(const Play& play, Place at) const {
        return play.board().toWorld(play.board().positionOfItem(at));
    }
    static int brightness(Pixel pixel) { return pixel.r + pixel.g + pixel.b; }

    void save(const Image& picture, std::string_view name) {
        // Without the variable nothing is written, and the test checks the same things either way.
        if (const char* folder = std::getenv("PELLIWICK_PICTURES")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(picture.savePng(std::filesystem::path(folder) / fmt::format("lockout_{}.png", name)));
        }
    }

    // One text per row, with + for a piece that may move and - for a locked one. Each cell must
    // hold a piece, so boards with empty cells are checked piece by piece instead.
    std::vector<std::string> enabled(const Play& play) const {
        std::vector<std::string> rows;
        for (int row = 0; row < play.board().rows; ++row) {
            std::string marks;
            for (int col = 0; col < play.board().cols; ++col)
                marks += play.at({row, col})->getIsEnabeled() ? '+' : '-';
            rows.push_back(marks);
        }
        return rows;
    }
};

TEST_F(LockOut, LeavesOneSwapOpenAndMovesOnOnceItIsMadeAndTheBoardIsStill) {
    const auto play = playWith(std::string(kLockOut) + R"(, {"disabledGemsArray": ["xxxxx", "xxxxx", "xxxxx",
        "xx11x", "xxxxx"]})");
    ASSERT_TRUE(tutorial().getIsTutorial());
    // Row 1 is marked 00110: 1 is open, 0 is lit but locked. An x is dark and locked, and the dots
    // of row 4 leave its pieces free.
    EXPECT_THAT(enabled(*play), testing::ElementsAre("-----", "--++-", "-----", "-----", "+++++"));

    // Dark all round, lit on the cells the script names, whether they move or not.
    const Image shown = screenshot();
    save(shown, "step1");
    const int litLocked = brightness(pixelAt(cell(*play, {1, 4})));
    // Both cells hold a B and both are locked, so the difference in brightness comes from the
    // darkness over (3, 0).
    const int dark = brightness(pixelAt(cell(*play, {3, 0})));
    EXPECT_GT(litLocked, dark * 2);
    ASSERT_TRUE(finger(*play));
    // The finger starts on the first open cell and 0.4 seconds later has reached the other one.
    EXPECT_THAT(finger(*play)->position(), IsNear(cell(*play, {1, 2})));
    wait(0.4f);
    EXPECT_THAT(finger(*play)->position(), IsNear(cell(*play, {1, 3})));

    // A locked piece refuses, and so does a swap of an open piece with a locked one.
    play->drag({1, 0}, {1, 1});
    play->drag({1, 3}, {0, 3});
    play->rest();
    // The drawing's 20 moves are untouched, so neither refused swap was counted, and the step is
    // still waiting.
    EXPECT_EQ(play->level().movesLeft, 20);
    EXPECT_TRUE(lockOut(*play));

    play->drag({1, 2}, {1, 3});
    // The darkness goes once the swap has made its line, while the board is still busy with it.
    ASSERT_TRUE(waitUntil([&] { return !lockOut(*play); }, 1));
    EXPECT_FALSE(finger(*play));
    EXPECT_TRUE(play->rules().isMoveUnfinished());
    EXPECT_FALSE(play->at({0, 0})->getIsEnabeled()) << "the pieces stay locked until the board is still";
    play->rest();
    // The script moves on only in the frames after the board has come to rest.
    tick(2);
    EXPECT_EQ(play->level().movesLeft, 19);
    ASSERT_TRUE(lockOut(*play)) << "the next step";
    EXPECT_THAT(enabled(*play), testing::ElementsAre("-----", "-----", "-----", "--++-", "-----"));

    // Brings the B from (3, 3) next to those in (3, 0) and (3, 1), which is the one swap that the
    // second step allows.
    play->drag({3, 2}, {3, 3});
    play->rest();
    tick(2);
    EXPECT_FALSE(tutorial().getIsTutorial());
    EXPECT_TRUE(tutorial().isTutorialEnd());
    EXPECT_FALSE(lockOut(*play));
    EXPECT_THAT(enabled(*play), testing::Each(testing::Eq("+++++")));
}

TEST_F(LockOut, SkipEndsTheScript) {
    const auto play = playWith(std::string(kLockOut) + R"(, {"disabledGemsArray": ["11xxx"]})");
    bool hasEnded = false;
    // Set only now, because `playWith` replaces the manager and a callback given earlier would go
    // with the old one.
    tutorial().setEndTutorialCallBack([&] { hasEnded = true; });
    tap(*lockOut(*play)->findNode("tutorial_skip"));
    tick();
    EXPECT_TRUE(hasEnded);
    EXPECT_FALSE(tutorial().getIsTutorial());
    // The second step must not appear either: skipping ends the whole script, not just the step on
    // show.
    EXPECT_FALSE(lockOut(*play));
    EXPECT_FALSE(finger(*play));
    EXPECT_THAT(enabled(*play), testing::Each(testing::Eq("+++++")));

    // The board is the player's again.
    play->swap({1, 2}, {1, 3});
    EXPECT_EQ(play->level().movesLeft, 19);
}

// A swap needs two open cells. With one or none the player could do nothing, so the step is
// reported as a miss and the next one is shown.
TEST_F(LockOut, AStepThatWouldLockTheBoardIsSkipped) {
    struct Case {
        const char* name;
        std::string steps;
        std::vector<std::string> misses;
    };
    const Case cases[] = {
        {"one cell to swap",
         R"({"disabledGemsArray": ["1xxxx"]}, )" + std::string(kLockOut),
         {"tutorial step JSON/tutorial_0001.json step 1"}},
        {"no cell at all",
         R"({"disabledGemsArray": []}, )" + std::string(kLockOut),
         {"tutorial step JSON/tutorial_0001.json step 1"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The expected misses name level 1's script file, so the level is fixed for each case.
        user().SetSelectLevel(1);
        const auto play = playWith(row.steps);
        EXPECT_EQ(claimMisses(), row.misses);
        EXPECT_TRUE(lockOut(*play)) << "the next step is shown";
        // These are the marks of `kLockOut`, the second step of each script, which shows that the
        // first was passed over.
        EXPECT_THAT(enabled(*play), testing::ElementsAre("-----", "--++-", "-----", "-----", "+++++"));
    }
}

// Two lit cells that make no swap are shown all the same, finger and all, and only skipping goes on from
// there: a cell without a piece locks nothing and still gives the finger its point.
TEST_F(LockOut, LitCellsThatMakeNoSwapAreShownWithTheFingerBetweenThem) {
    struct Case {
        const char* name;
        Drawing drawing;
        const char* marks;
        Place from;
        Place to;
    };
    const Case cases[] = {
        {"a cell without a piece",
         {.board = {"# # # # #", "0 A ? A B", "? ? ? ? ?", "B B ? B ?", "? ? ? ? ?"}},
         "11xxx",
         {1, 0},
         {1, 1}},
        {"two pieces apart", kBoard, "1x1xx", {1, 0}, {1, 2}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const auto play =
            playWith(fmt::format(R"({{"disabledGemsArray": ["xxxxx", "{}"]}})", row.marks), row.drawing);
        // Unlike a step with fewer than two open cells, this one is not reported.
        EXPECT_THAT(claimMisses(), testing::IsEmpty());
        ASSERT_TRUE(lockOut(*play));
        // Only `to` is asked, because in the first case `from` has no piece that could be enabled.
        EXPECT_TRUE(play->at(row.to)->getIsEnabeled());
        EXPECT_FALSE(play->at({1, 3})->getIsEnabeled());
        ASSERT_TRUE(finger(*play));
        EXPECT_THAT(finger(*play)->position(), IsNear(cell(*play, row.from)));
        wait(0.4f);
        EXPECT_THAT(finger(*play)->position(), IsNear(cell(*play, row.to)));

        tap(*lockOut(*play)->findNode("tutorial_skip"));
        tick();
        EXPECT_FALSE(lockOut(*play));
        EXPECT_TRUE(tutorial().isTutorialEnd());
    }
}

// The scripts are an empty file, JSON that breaks off, a list without steps, and steps that are no
// list. Each must give exactly one miss.
TEST_F(LockOut, ABrokenScriptIsRefusedAndTheLevelPlaysOn) {
    const char* const scripts[] = {"", "{", R"({"steps": []})", R"({"steps": {}})"};
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        resources.write("JSON/tutorial.json", R"({"tutorialLevelID": [1], "dialogLevelID": []})");
        resources.write("JSON/tutorial_0001.json", script);
        qova_TutorialManager::destroyInstance();
        user().SetSelectLevel(1);
        Play play(*this, kBoard, Play::Host::PlayScene);
        EXPECT_THAT(claimMisses(), testing::ElementsAre(testing::StartsWith("tutorial script")));
        EXPECT_FALSE(tutorial().getIsTutorial());
        // The swap is taken at once, with nothing to skip beforehand.
        play.swap({1, 2}, {1, 3});
        EXPECT_EQ(play.level().movesLeft, 19);
    }
}

TEST_F(LockOut, ALevelLeftInTheMiddleLeavesNothingBehind) {
    const auto play = playWith(kLockOut);
    // Both are set by hand so that there is something to clear when the level goes.
    tutorial().setIsPropTutorial(true);
    tutorial().setPropTargetPos({3});
    director().replaceScene(Scene::create());
    tick(2);
    // `play` still holds the board here, so the manager must let go of scene and board by itself,
    // not because they were destroyed.
    EXPECT_FALSE(playtest::playScene());
    EXPECT_FALSE(tutorial().getIsTutorial());
    EXPECT_FALSE(tutorial().getIsPropTutorial());
    EXPECT_TRUE(tutorial().getPropTargetPos().empty());
    EXPECT_FALSE(tutorial().getgameScene());
    EXPECT_FALSE(tutorial().getqova_MapLayer());
    EXPECT_FALSE(user().getIgnoreTutorial());
}

TEST_F(LockOut, ALevelWonOrLostInTheMiddleTakesItsTutorialWithIt) {
    // The step after the lock-out, a panel that waits for a tap. It would be due just as the level
    // ends.
    const std::string panel = R"({"tapLayer": {"tapToContinue": true, "tutorialText": ["hint.on"],
        "panelPos": {"posX": 360, "posY": 640}, "panelSize": {"width": 400, "height": 120}}})";
    struct Case {
        const char* name;
        Drawing drawing;
        int dialog;
    };
    Drawing won = kBoard;
    // Low enough for the one line of three to win. The other case has a single move, which the
    // same swap uses up.
    won.target = "10";
    Drawing lost = kBoard;
    lost.limit = 1;
    const Case cases[] = {{"won", won, dialogTag::kWin}, {"out of moves", lost, dialogTag::kContinue}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const auto play = playWith(std::string(kLockOut) + ", " + panel + ", " + kLockOut, row.drawing);
        // This swap completes the first step and ends the level as well, so the script's next step
        // and the result dialog compete.
        play->drag({1, 2}, {1, 3});
        ASSERT_TRUE(waitUntil([&] { return scene().findChild(row.dialog) != nullptr; }, 30));
        EXPECT_FALSE(scene().findChild(dialogTag::kTutorial)) << "no panel over the level's end";
        EXPECT_FALSE(lockOut(*play));
        EXPECT_FALSE(tutorial().getIsTutorial());
        // The last lock-out in the script must not have locked the pieces again behind the dialog.
        EXPECT_THAT(enabled(*play), testing::Each(testing::Eq("+++++")));
    }
}

}  // namespace
}  // namespace test
