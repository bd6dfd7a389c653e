/*
 * Checks how a level file is read, and what makes it refused. The tests take one small valid
 * level, swap a piece of its text, write it as level 900 and read it into the same level object,
 * so they also see what a later read replaces or leaves alone. The tables of cells, pieces and
 * actions have to be loaded first, as they give the known names and their order. A refused file
 * logs one problem and leaves the earlier level untouched.
 */
#include "Classes/data/qova_LevelData.h"

#include <limits>

#include "Classes/data/ActionData.h"
#include "Classes/data/qova_GameObjData.h"
#include "Classes/data/qova_GridData.h"
#include "Classes/tutorial/qova_GuideScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// This must match the text in kLevel character for character, since readWith searches for it
// there.
constexpr std::string_view kObjective = R"("targetType": 1, "target": 500)";
// A board of 3 by 2 positions. Its rows of tiles are uneven, four and two entries, because the
// lists are read one after the other and only their total counts. The unknown "nobody" and the
// keys out of table order are there to be dropped and sorted.
constexpr std::string_view kLevel = R"({
    "board": {
        "visibleSize": {"width": 3, "height": 2},
        "tiles": [["M#0#N#", "M2#0#N#", "X#0#N#", "X#0#N#"], ["C#1#N#", ""]],
        "pieces": [["Q#@#0#@#", "Q2#@#0#@#", "Q#@#0#@#"], [" ", "E", "E#@#0#@#"]],
        "subjoin": [["@", "@", "@"], ["@", "@", "I#0#0#"]]
    },
    "Objective": {"levelTpye": 2, "levelCondition": 60, "targetType": 1, "target": 500},
    "gemSpawnChance": {"K": 5, "nobody": "ignored", "B": 0, "A": 10},
    "colorObjChance": {"K": {"MIN": 4, "MAX": 6}, "H": {"MIN": 1, "MAX": 2}},
    "ActionChance": {"T": 3, "B": 2},
    "levelMasteryScore1": 100, "levelMasteryScore2": 200, "levelMasteryScore3": 300
})";

class LevelDataTest : public test::Stage {
protected:
    // Fills the shared tables that the level reader looks names up in.
    static void loadTables() {
        qova_GridData::SharedGridData()->initData();
        qova_GameObjData::SharedGameObjData()->initData();
        ActionData::SharedActionData()->initData();
    }

    // Starts from a fresh copy of kLevel each time, so changes do not add up. Only the first match
    // is replaced, and a part that does not occur makes replace throw. Two empty texts leave the
    // level as it is.
    bool readWith(std::string_view part, std::string_view replacement) {
        std::string text(kLevel);
        resources.write("Level/900.json", text.replace(text.find(part), part.size(), replacement));
        loadTables();
        return level.InitLveleData(900);
    }

    // Kept across several reads within a test, which is how leftovers of an earlier level would
    // show.
    qova_LevelData level;
};

TEST_F(LevelDataTest, ReadsEverythingInTheOrderOfTheTables) {
    ASSERT_TRUE(readWith("", ""));
    EXPECT_EQ(level.GetViewSize(), (engine::Size{3, 2}));
    EXPECT_THAT(level.GetGridTiles(), ElementsAre("M#0#N#", "M2#0#N#", "X#0#N#", "X#0#N#", "C#1#N#", ""));
    // A blank entry still takes up a position, so the one at index 3 opens the second row.
    EXPECT_EQ(level.GetGridPieces().at(3), " ");
    EXPECT_EQ(level.GetGridSubjoin().at(5), "I#0#0#");
    const auto [mode, limit, targetType, targetScore] = level.GetLevelTpye();
    EXPECT_EQ(std::tie(mode, limit, targetType, targetScore),
              std::tuple(LevelMode::Time, 60, TargetType::Score, 500));
    // The file lists K, B and A, the table A, B and K. The last number is the MAX from
    // colorObjChance, 6 for K, and 0 for kinds that have no range there.
    EXPECT_THAT(level.GetObjProb(), ElementsAre(ObjProb{"A", 10, 0}, ObjProb{"B", 0, 0}, ObjProb{"K", 5, 6}));
    EXPECT_THAT(level.GetColorObj(), ElementsAre(ColorObj{"H", 1, 2}, ColorObj{"K", 4, 6}));
    EXPECT_THAT(level.GetActionProb(), ElementsAre(ActionProb{"B", 2}, ActionProb{"T", 3}));
    EXPECT_THAT(level.GetStarScore(), ElementsAre(100, 200, 300));
}

TEST_F(LevelDataTest, ALimitFromOneToTheMostIsTakenInMovesAndInSeconds) {
    // Mode 1 counts moves and mode 2 seconds, and both share the limits 1 and 999.
    for (const int mode : {1, 2}) {
        for (const int limit : {1, 999}) {
            ASSERT_TRUE(readWith(R"("levelTpye": 2, "levelCondition": 60)",
                                 fmt::format(R"("levelTpye": {}, "levelCondition": {})", mode, limit)))
                << mode << " " << limit;
            EXPECT_EQ(level.GetLevelTpye().limit, limit);
        }
    }
}

// Only a count has to start at 1: a kind that is kept on the board may be asked to keep none.
TEST_F(LevelDataTest, ARangeIsTakenWhenEachCountDrawnFromItIsOneOrMore) {
    // The smallest range that a count can be drawn from, with 1 at both ends.
    ASSERT_TRUE(readWith(R"("K": {"MIN": 4, "MAX": 6})", R"("K": {"MIN": 1, "MAX": 1})"));
    // This part occurs in the range of H, which is not a countdown, so even the full range of int
    // is taken. K is back at 4 to 6, since the text starts afresh.
    ASSERT_TRUE(readWith(R"("MIN": 1, "MAX": 2)", R"("MIN": -2147483648, "MAX": 2147483647)"));
    EXPECT_THAT(level.GetColorObj(),
                ElementsAre(ColorObj{"H", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
                            ColorObj{"K", 4, 6}));
}

TEST_F(LevelDataTest, EachSortOfTargetReplacesTheLast) {
    ASSERT_TRUE(readWith("", ""));

    // The bare "E" is also the key of a hole, and so is not counted.
    ASSERT_TRUE(
        readWith(kObjective, R"("targetType": 2, "target": {"Q": -1, "Q2": -1, "E": -1, "B": 0, "A": -2})"));
    // -1 asks for as many as the board holds: Q finds two of its own and one Q2, which makes 3
    // under one name. E finds 1, B with 0 is dropped, and the -2 of A is kept as it is.
    EXPECT_THAT(
        level.GetTargetObjNum(),
        ElementsAre(targetNum{"A", "berry", -2}, targetNum{"E", "dewdrop", 1}, targetNum{"Q", "bramble", 3}));
    // A target of pieces does not touch the score, which still has its value from the first read.
    EXPECT_EQ(level.GetLevelTpye().targetScore, 500);

    ASSERT_TRUE(readWith(kObjective, R"("targetType": 3, "target": {"C": 4, "M": -1, "M2": -1})"));
    // M and M2 occur once each among the tiles and are counted together as 2. The order is again
    // that of the table, not of the file.
    EXPECT_THAT(level.GetTargetGridNum(),
                ElementsAre(targetNum{"M", "moss", 2}, targetNum{"C", "flowerbed", 4}));
    EXPECT_THAT(level.GetTargetObjNum(), IsEmpty());

    ASSERT_TRUE(readWith(kObjective, R"("targetType": 4, "target": {"B": 0})"));
    // A boss with 0 stays a target, unlike a piece with 0.
    EXPECT_THAT(level.GetTargetBoss(), ElementsAre(targetNum{"B", "boar", 0}));
    EXPECT_THAT(level.GetTargetGridNum(), IsEmpty());

    ASSERT_TRUE(readWith(kObjective, R"("targetType": 1, "target": 700)"));
    EXPECT_THAT(level.GetTargetBoss(), IsEmpty());
    EXPECT_EQ(level.GetLevelTpye().targetScore, 700);
}

TEST_F(LevelDataTest, AFaultyFileIsRefusedWholeAndNamed) {
    const struct {
        std::string_view part, replacement, fault;
    } cases[] = {
        {kLevel, "", "it is empty"},
        {kLevel, "[]", "expected an object"},
        {"300", "300,", "line 13"},
        {R"("board")", R"("bored")", "board.visibleSize.width: missing"},
        // The play area holds nine cells across its shorter side, whichever way the screen is turned.
        {R"("width": 3)", R"("width": 0)", "board.visibleSize.width: expected 1 to 9"},
        {R"("width": 3)", R"("width": 10)", "board.visibleSize.width: expected 1 to 9"},
        {R"("height": 2)", R"("height": 10)", "board.visibleSize.height: expected 1 to 9"},
        {R"("height": 2)", R"("height": 2000000000)", "board.visibleSize.height: expected 1 to 9"},
        {R"("height": 2)", R"("height": 3)", "board.tiles: fills only 6 of the board's 9 positions"},
        {R"(" ", )", "", "board.pieces: fills only 5"},
        {R"("I#0#0#")", "7", "board.subjoin[1][2]: expected a text"},
        {R"("subjoin": )", R"("subjoin": {}, "old": )", "board.subjoin: expected a list"},
        {"60", R"("60")", "Objective.levelCondition: expected a whole number"},
        {kObjective, R"("targetType": 2, "target": 5)", "Objective.target: expected an object"},
        {kObjective, R"("targetType": 3, "target": {"M": 1.5})",
         "Objective.target.M: expected a whole number"},
        {kObjective, R"("targetType": 4, "target": {"Z": 9})", "Objective.target: names no known boss"},
        // What could never end, or would be won before the first move.
        {R"("levelTpye": 2)", R"("levelTpye": 0)", "Objective.levelTpye: expected 1 (moves) or 2 (seconds)"},
        {R"("levelCondition": 60)", R"("levelCondition": 0)", "Objective.levelCondition: expected 1 to 999"},
        {R"("levelCondition": 60)", R"("levelCondition": -5)", "Objective.levelCondition: expected 1 to 999"},
        {R"("levelTpye": 2, "levelCondition": 60)", R"("levelTpye": 1, "levelCondition": 1000)",
         "Objective.levelCondition: expected 1 to 999"},
        {R"("levelCondition": 60)", R"("levelCondition": 2147483647)",
         "Objective.levelCondition: expected 1 to 999"},
        {kObjective, R"("targetType": 5, "target": 500)", "Objective.targetType: expected 1 to 4"},
        {kObjective, R"("targetType": 1, "target": 0)", "Objective.target: expected a score above 0"},
        {kObjective, R"("targetType": 2, "target": {"nobody": 4, "A": 0, "B": -1, "E": -2})",
         "Objective.target: names nothing to collect"},
        {kObjective, R"("targetType": 3, "target": {"nobody": 4, "M": 0})",
         "Objective.target: names nothing to collect"},
        // Boards on which nothing can ever be swapped into a line.
        {R"([["M#0#N#", "M2#0#N#", "X#0#N#", "X#0#N#"], ["C#1#N#", ""]])",
         R"([["E", "W", "E#0#N#"], ["W", "E", "E"]])", "board.tiles: every cell is a hole"},
        {R"([" ", "E", "E#@#0#@#"])", R"(["G", "X", "CQ"])",
         "board.pieces: nothing on the board can be matched"},
        {"Q2#@#0#@#", "Q7#@#0#@#", R"(board.pieces: no kind of piece is called "Q7")"},
        // A colour bomb is a lantern, and a lantern is always one.
        {"E#@#0#@#", "E#@#0#C#", R"(board.pieces: only "CQ" can be a colour bomb, not "E#@#0#C#")"},
        {"E#@#0#@#", "@#@#0#C#", R"(board.pieces: only "CQ" can be a colour bomb, not "@#@#0#C#")"},
        {"E#@#0#@#", "K#@#3#C#", R"(board.pieces: only "CQ" can be a colour bomb, not "K#@#3#C#")"},
        {"E#@#0#@#", "CQ#@#0#@#", R"(board.pieces: "CQ" is always a colour bomb, not "CQ#@#0#@#")"},
        {"E#@#0#@#", "CQ#@#0#O#", R"(board.pieces: "CQ" is always a colour bomb, not "CQ#@#0#O#")"},
        {R"("B": 0)", R"("B": 0, "CQ": 0)", "gemSpawnChance.CQ: a colour bomb is never dealt"},
        {R"("MAX": 6)", R"("max": 6)", "colorObjChance.K.MAX: missing"},
        // A dandelion that would be dealt with its count run out, and lose the level on the first move.
        {R"("MIN": 4)", R"("MIN": 0)", "colorObjChance.K.MIN: expected a count of 1 or more"},
        {R"("MIN": 4, "MAX": 6)", R"("MIN": -2147483648, "MAX": 2147483647)",
         "colorObjChance.K.MIN: expected a count of 1 or more"},
        {R"("MIN": 4, "MAX": 6)", R"("MIN": 4, "MAX": 0)",
         "colorObjChance.K.MAX: expected a count of 1 or more"},
        {"ActionChance", "Actions", "ActionChance: missing"},
        {"300", "null", "levelMasteryScore3: expected a whole number"},
    };
    loadTables();
    // A good level is read first, so that there is something for the refused files to spoil.
    ASSERT_TRUE(level.InitLveleData(1));
    // Takes copies of the pieces, the targets and the star scores, parts from the beginning to the
    // end of the file, so that a half-read level would show.
    const auto state = [this] {
        return std::tuple(level.GetGridPieces(), level.GetTargetObjNum(), level.GetStarScore());
    };
    const auto before = state();

    for (const auto& [part, replacement, fault] : cases) {
        // A new capture for each case, so that the list holds the one problem of this file and
        // none from the case before.
        test::LogCapture log;
        EXPECT_FALSE(readWith(part, replacement)) << fault;
        // Exactly one entry is allowed: reading stops at the first fault, and the message starts
        // with the file's name.
        EXPECT_THAT(log.problems, ElementsAre(StartsWith("Level/900.json: " + std::string(fault))));
    }
    test::LogCapture log;
    EXPECT_FALSE(level.InitLveleData(901));
    EXPECT_THAT(log.problems, ElementsAre("Level/901.json: not found"));
    // Compared once after all the refusals, the missing file included.
    EXPECT_EQ(state(), before);
}

// What a kind can wear, and letters that it cannot and so leaves off.
TEST_F(LevelDataTest, ASpecialIsTakenOnAnyPieceThatCanWearIt) {
    for (const std::string_view code :
         {"CQ#@#0#C#", "@#@#0#X#", "K#@#3#H#", "I#@#0#O#", "E#@#0#Q#", "G#@#0#C#", "Q#@#0#V#"}) {
        ASSERT_TRUE(readWith("E#@#0#@#", code)) << code;
        // The code is kept just as it was written, letters that do not suit the piece included.
        EXPECT_EQ(level.GetGridPieces().at(5), code);
    }
}

// The settings give the cells that go across the play area, and so the longest side that a screen shows.
TEST_F(LevelDataTest, NoSideIsLongerThanTheCellsSetAcrossThePlayArea) {
    // With two cells across, the usual width of 3 is too long, though it passes in the other
    // tests.
    resources.write("CSV/config.csv", "key,value\ngrid_cnt,2\n");
    test::LogCapture log;
    EXPECT_FALSE(readWith("", ""));
    // The lists still hold six entries for 2 * 2 = 4 positions: a surplus is accepted, while too
    // few entries are refused.
    EXPECT_TRUE(readWith(R"("width": 3)", R"("width": 2)"));
    EXPECT_EQ(level.GetViewSize(), (engine::Size{2, 2}));
    EXPECT_THAT(log.problems, ElementsAre("Level/900.json: board.visibleSize.width: expected 1 to 2"));
}

// The campaign's levels and the pets' demonstration board pass all that a faulty file is refused for.
TEST_F(LevelDataTest, EveryShippedLevelIsAccepted) {
    constexpr int kShippedLevels = 75;
    loadTables();
    // One capture spans all the loads, so a problem logged by any of these levels fails the test
    // at the end.
    test::LogCapture log;
    for (int number = 1; number <= kShippedLevels; ++number)
        EXPECT_TRUE(level.InitLveleData(number)) << number;
    EXPECT_TRUE(level.InitLveleData(qova_GuideScene::kLevel));
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(LevelDataTest, TheFirstLevelOpensWithBerriesToSwapInTheMiddle) {
    loadTables();
    ASSERT_TRUE(level.InitLveleData(1));
    const auto pieceAt = [this](int row, int col) {
        // Pieces lie row after row in one list, so row 3 and column 2 are at 3 * width + 2. The
        // width is cast because the index has to be a whole number.
        return level.GetGridPieces().at(row * static_cast<int>(level.GetViewSize().width) + col);
    };
    // The three surround the cell in row 3, column 3. Swapping the piece at row 2, column 3 into
    // it makes a line across columns 2 to 4.
    EXPECT_THAT((std::array{pieceAt(3, 2), pieceAt(2, 3), pieceAt(3, 4)}), testing::Each("A#@#0#@#"));
    EXPECT_THAT(level.GetGridPieces(), testing::Not(testing::Contains(StartsWith("@"))));
    EXPECT_EQ(level.GetLevelTpye().mode, LevelMode::Moves);
    // Berries are the level's single target, so the opening swap already counts towards it.
    EXPECT_THAT(level.GetTargetObjNum(), ElementsAre(testing::Field(&targetNum::name, "berry")));
}

}  // namespace
