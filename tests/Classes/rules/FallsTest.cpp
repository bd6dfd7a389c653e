// Gravity through the real engine: straight falls, holes, slides past obstacles, burrows and the refill.
#include "Classes/data/qova_ConfigData.h"
#include "Classes/rules/qova_MoveLogic.h"
#include "engine/core/Generator.h"
#include "tests/Classes/rules/Boards.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using ::testing::AnyOf;
using ::testing::Eq;

// Slack for each coordinate when a piece is compared with a computed place, in the same units as
// `cellSize` and `position()`.
constexpr float kTolerance = 2.0f;

// Sizes, places and speeds are read from the live board and the config, so the waits below follow
// a change of either speed and need no numbers of their own.
class Falls : public GameStage {
protected:
    float cell(Play& play) const { return play.board().cellSize; }
    engine::Vec2 centre(Play& play, Place at) const { return play.board().positionOfItem(at); }
    static float dropSpeed() { return static_cast<float>(qova_ConfigData::SharedConfigData()->dropSpeed()); }
    static float slideSpeed() {
        return static_cast<float>(qova_ConfigData::SharedConfigData()->slideSpeed());
    }
};

// `expected` is a pattern for `fits`, matched from the top row down. The two rows that `withMove`
// puts underneath lie below it and are not compared.
struct Settling {
    const char* name;
    Drawing drawing;
    Rows expected;
};

// A "*" marks a cell whose piece depends on chance or on the refill, but it still demands a piece.
// Under the hole that stops pieces, {2, 1} may be filled by C from {1, 0} or D from {1, 2}.
// Whichever goes, its column closes up behind it, so the upper two cells of both side columns are
// left open in the pattern.
TEST_F(Falls, EachGapTakesWhatTheRulesLetReachIt) {
    const Settling cases[] = {
        {"a column closes up from the bottom",
         {.board = {"B A C D", "C X D E", "D 0 E F", "E 0 F B"}},
         {"B * C D", "C * D E", "D A E F", "E X F B"}},
        {"a hole that lets pieces through is fallen through",
         {.board = {"B A C D", "C _ D E", "D 0 E F", "E X F B"}},
         {"B * C D", "C _ D E", "D A E F", "E X F B"}},
        {"a hole that stops them leaves the cell under it to a slide",
         {.board = {"B A C D", "C # D E", "D 0 E F", "E X F B"}},
         {"* A * D", "* _ * E", "D * E F", "E X F B"}},
        {"a crate holds the column above it",
         {.board = {"B A C D", "C G D E", "D 0 E F", "E X F B"}},
         {"* A * D", "* G * E", "D * E F", "E X F B"}},
        {"ice holds its piece and the column above it",
         {.board = {"B A C D", "C X D E", "D 0 E F", "E X F B"},
          .attachments = {". . . .", ". I . .", ". . . .", ". . . ."}},
         {"* A * D", "* X * E", "D * E F", "E X F B"}},
        {"a burrow's exit takes nothing from above",
         {.board = {"B A C D", "C X D E", "D 0 E F", "E X F B"},
          .attachments = {". . . .", ". . . .", ". o1 . .", ". . . i1"}},
         {"B A C *", "C X D *", "D B E *", "E X F *"}},
    };
    for (const Settling& each : cases) {
        SCOPED_TRACE(each.name);
        Play play(*this, withMove(each.drawing));
        // The pattern describes the settled board, after the refill and any slides that follow
        // from the first falls, so one tick would be too early.
        play.rest();
        EXPECT_TRUE(fits(each.expected, play.pieces())) << ::testing::PrintToString(play.pieces());
    }
}

TEST_F(Falls, AFallLastsItsDistanceAndOneCellMore) {
    Play play(*this, withMove({.board = {"B A C", "C 0 D", "D 0 E"}}));
    tick();
    // The matrix already holds the piece in its final cell while its node is still travelling, so
    // it can be looked up by its destination at once.
    qova_GameObj* fallen = play.at({2, 1});
    ASSERT_TRUE(fallen);
    ASSERT_EQ(fallen->kindKey(), "A");
    // Two cells down, and a third for the time.
    const float time = 3 * cell(play) / dropSpeed();
    // The landing is caught in a window of four frames: still moving two frames before the
    // computed time, at rest two frames after it.
    wait(time - 2 * frameTime);
    EXPECT_TRUE(fallen->isOnItsWay());
    wait(4 * frameTime);
    EXPECT_FALSE(fallen->isOnItsWay());
    EXPECT_THAT(fallen->position(), IsNear(centre(play, {2, 1})));
}

TEST_F(Falls, NewPiecesComeStackedAboveTheTopAndLandTogether) {
    Play play(*this, withMove({.board = {"B 0 C", "C 0 D", "D 0 E", "E 0 F"}}));
    tick();
    const engine::Vec2 top = centre(play, {0, 1});
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(play.at({row, 1}));
        // The lowest first, one and a half cells up.
        const float height = (4 - row + 0.5f) * cell(play);
        EXPECT_NEAR(play.at({row, 1})->position().y, top.y + height, kTolerance);
        EXPECT_NEAR(play.at({row, 1})->position().x, top.x, kTolerance);
    }
    // Here the time is the distance alone, without the extra cell that a piece already on the
    // board takes.
    wait(4.5f * cell(play) / dropSpeed() - 2 * frameTime);
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(play.at({row, 1})->isOnItsWay()) << row;
    wait(4 * frameTime);
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(play.at({row, 1})->isOnItsWay()) << row;
}

// The marked piece is in column 0 and the gap in column 1, so a hold there shows that the mark
// stops the whole board and not just its own column. Protection lifts that hold.
TEST_F(Falls, AMarkedPieceHoldsEveryFallUnlessItIsHeldBack) {
    for (const bool isProtected : {false, true}) {
        SCOPED_TRACE(isProtected);
        Play play(*this, withMove({.board = {"B A C", "C 0 D", "D E F"}}));
        qova_GameObj& marked = *play.at({2, 0});
        marked.setIsNeedRemove(true);
        marked.setProtect(isProtected);
        // Called by hand instead of through a tick, so that exactly one pass runs with the flags
        // as set here.
        play.board().moveLogic->CheckMove();
        EXPECT_EQ(play.at({1, 1}) != nullptr, isProtected);
        marked.setIsNeedRemove(false);
        marked.setProtect(false);
    }
}

// {1, 2} is a crate as well, so A at {1, 0} is the only piece that can slide into the gap.
TEST_F(Falls, ACellUnderAnObstacleTakesThePieceBesideItFromAbove) {
    Play play(*this, withMove({.board = {"C D E", "A G G", "D 0 E", "E D F"}}));
    tick();
    qova_GameObj* slid = play.at({2, 1});
    ASSERT_TRUE(slid);
    EXPECT_EQ(slid->kindKey(), "A");
    // Its own column has closed up in the same pass.
    ASSERT_TRUE(play.at({1, 0}));
    EXPECT_EQ(play.at({1, 0})->kindKey(), "C");
    EXPECT_TRUE(play.at({1, 0})->isOnItsWay());
    // One cell down, at the speed of slides.
    wait(cell(play) / slideSpeed() - 2 * frameTime);
    EXPECT_TRUE(slid->isOnItsWay());
    wait(4 * frameTime);
    EXPECT_FALSE(slid->isOnItsWay());
    play.rest();
    // The same object is expected, not merely the same kind: the piece that slid in must stay
    // there once everything has settled.
    EXPECT_EQ(play.at({2, 1}), slid);
}

TEST_F(Falls, EitherSideSuppliesTheSlideAboutHalfTheTime) {
    int fromLeft = 0;
    constexpr int kBoards = 40;
    for (int seed = 0; seed < kBoards; ++seed) {
        // Seeded before the board is built, so each of the forty runs repeats exactly and the
        // count below cannot vary between runs.
        engine::generator().seed(seed);
        Play play(*this, withMove({.board = {"A G X", "C 0 D", "D E F"}}));
        tick();
        ASSERT_TRUE(play.at({1, 1}));
        ASSERT_THAT(play.at({1, 1})->kindKey(), AnyOf(Eq("A"), Eq("X")));
        fromLeft += play.at({1, 1})->kindKey() == "A";
    }
    // Both bounds are exclusive: of 40 boards, 11 to 29 must take A from the left.
    EXPECT_GT(fromLeft, kBoards / 4);
    EXPECT_LT(fromLeft, kBoards * 3 / 4);
}

struct Passage {
    const char* name;
    Drawing drawing;
    Rows expected;
};

// In the first case A leaves {1, 1} for {3, 3}, and the entrance's own column is then filled from
// above. The second pattern has no "*", since a full exit must leave the whole drawing as it was.
TEST_F(Falls, BurrowsPassTheirPiecesToTheExit) {
    const Passage cases[] = {
        {"an empty exit takes the entrance's piece",
         {.board = {"B C D E", "C A E F", "D E F B", "E F B 0"},
          .attachments = {". . . .", ". i1 . .", ". . . .", ". . . o1"}},
         {"B * D E", "C * E F", "D E F B", "E F B A"}},
        {"an exit that holds a piece passes nothing",
         {.board = {"B C D E", "C A E F", "D E F B", "E F B C"},
          .attachments = {". . . .", ". i1 . .", ". . . .", ". . . o1"}},
         {"B C D E", "C A E F", "D E F B", "E F B C"}},
    };
    for (const Passage& each : cases) {
        SCOPED_TRACE(each.name);
        Play play(*this, withMove(each.drawing));
        play.rest();
        EXPECT_TRUE(fits(each.expected, play.pieces())) << ::testing::PrintToString(play.pieces());
    }
}

// The piece belongs to the exit's cell at once, but its node starts one row higher, at {2, 3}, and
// shows itself only later on the way.
TEST_F(Falls, APassedPieceTravelsHiddenFromTheRowAboveTheExit) {
    Play play(*this, withMove({.board = {"B C D E", "C A E F", "D E F B", "E F B 0"},
                               .attachments = {". . . .", ". i1 . .", ". . . .", ". . . o1"}}));
    tick();
    qova_GameObj* passed = play.at({3, 3});
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->kindKey(), "A");
    EXPECT_EQ(passed->place(), (Place{3, 3}));
    EXPECT_FALSE(passed->isVisible());
    EXPECT_NEAR(passed->position().x, centre(play, {3, 3}).x, kTolerance);
    EXPECT_NEAR(passed->position().y, centre(play, {2, 3}).y, kTolerance);
    play.rest();
    EXPECT_TRUE(passed->isVisible());
}

TEST_F(Falls, TwoEntrancesOnOneExitSendItOnePiece) {
    Play play(*this, withMove({.board = {"B C D E", "C A E X", "D E F B", "E F B 0"},
                               .attachments = {". . . .", ". i1 . i1", ". . . .", ". . . o1"}}));
    tick();
    ASSERT_TRUE(play.at({3, 3}));
    const std::string passed = play.at({3, 3})->kindKey();
    // Either entrance may win. This check must come first, because the choice of `other` below
    // takes anything but A to be X.
    ASSERT_THAT(passed, AnyOf(Eq("A"), Eq("X")));
    // The other keeps its piece, which nothing else could take.
    const Place other = passed == "A" ? Place{1, 3} : Place{1, 1};
    ASSERT_TRUE(play.at(other));
    EXPECT_EQ(play.at(other)->kindKey(), passed == "A" ? "X" : "A");
    play.rest();
}

// One row of the table: with `onBoard` pieces of the kind already there, the number of boards that
// refill the cell with it must lie from `least` to `most`, both included.
struct CountedRefill {
    int onBoard;
    // Out of `kBoards`.
    int least;
    int most;
};

// Below the least the refill is always H, and from the most upwards never. With 2 or 3 on the
// board it is left to chance, so 8 to 22 of the 30 boards are accepted.
TEST_F(Falls, AMarkedCellIsRefilledWithItsKindWithinTheLevelsRange) {
    constexpr int kBoards = 30;
    // The least is 2 and the most 4.
    const CountedRefill cases[] = {
        {0, kBoards, kBoards}, {1, kBoards, kBoards}, {2, 8, 22}, {3, 8, 22}, {4, 0, 0}, {5, 0, 0}};
    for (const CountedRefill& each : cases) {
        SCOPED_TRACE(each.onBoard);
        int made = 0;
        for (int seed = 0; seed < kBoards; ++seed) {
            engine::generator().seed(seed);
            Drawing drawing{.board = {"0 C D E F B", "C D E F B C", "D E F B C D"},
                            .cells = {"+H . . . . .", ". . . . . .", ". . . . . ."},
                            .ranges = {{"H", {2, 4}}}};
            // Symbols are one character wide with a space between, so column `col` starts at
            // character 2 * col. With `onBoard` 2 the bottom row becomes "H H F B C D", and {0, 0}
            // stays the only gap.
            for (int col = 0; col < each.onBoard; ++col) drawing.board[2].replace(2 * col, 1, "H");
            Play play(*this, drawing);
            tick();
            ASSERT_TRUE(play.at({0, 0}));
            made += play.at({0, 0})->kindKey() == "H";
        }
        EXPECT_GE(made, each.least);
        EXPECT_LE(made, each.most);
    }
}

// The gap lies between two Bs, so a B there would complete a line of three. The first map offers
// nothing but B and the second gives even B a zero, yet the cell must still be filled, and with
// another kind.
TEST_F(Falls, ARefillMakesNoLineEvenWhenTheLevelDealsOnlyOneColour) {
    for (const auto& spawn : {std::map<std::string, int>{{"B", 100}}, std::map<std::string, int>{{"B", 0}}}) {
        Play play(*this, withMove({.board = {"B 0 B C", "C D C D", "D C D C"}, .spawn = spawn}));
        play.rest();
        ASSERT_TRUE(play.at({0, 1}));
        EXPECT_NE(play.at({0, 1})->kindKey(), "B");
    }
}

}  // namespace
}  // namespace test
