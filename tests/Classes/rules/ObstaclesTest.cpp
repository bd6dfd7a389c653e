// What the obstacles do when a move has come to rest, and on every still frame, through real swaps.
#include <limits>

#include "engine/core/Generator.h"
#include "tests/Classes/rules/Boards.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

// The swap that `withMoveOnTop` leaves, and the rest that follows it, climbers' retries included.
void moveOnce(Play& play, Rig& rig) {
    play.swap({0, 1}, {1, 1});
    rig.wait(0.5f);
    play.rest();
}

// Turns a place in a drawing into its place on the board, where the rows added for the move come
// first. The column stays the same.
constexpr Place below(int row, int col) {
    return {row + kRowsOnTop, col};
}

class Obstacles : public GameStage {};

// The expected rows are those of the drawing alone; fits() is told to skip the rows on top.
struct Turn {
    const char* name;
    Drawing drawing;
    Rows expected;
};

TEST_F(Obstacles, EachTakesItsTurnAfterAMove) {
    // In the third case the column reads X, Ib, Id from the top. Ib trades with X, which brings X
    // down to Id, and Id trades with it in turn: Ib, Id, X. Both snails climb one cell and keep
    // their order.
    const Turn cases[] = {
        {"a snail trades places with the piece above it",
         {.board = {"B D B", "C X E", "D Ic F"}},
         {"B D B", "C Ic E", "D X F"}},
        {"a snail passes over a crate to the piece above it",
         {.board = {"B X D", "C G E", "D Ic F"}},
         {"B Ic D", "C G E", "D X F"}},
        {"the lower of two snails waits for the upper one",
         {.board = {"B X D", "C Ib E", "D Id F"}},
         {"B Ib D", "C Id E", "D X F"}},
        {"a frog with nothing to land on stays",
         {.board = {"G G G", "G J G", "G B- G"}},
         {"G G G", "G J G", "G B- G"}},
    };
    for (const Turn& each : cases) {
        SCOPED_TRACE(each.name);
        Play play(*this, withMoveOnTop(each.drawing));
        moveOnce(play, *this);
        EXPECT_TRUE(fits(each.expected, play.pieces(), kRowsOnTop))
            << ::testing::PrintToString(play.pieces());
    }
}

TEST_F(Obstacles, AFrogTakesTheCellOfAPlainNeighbourWhichLeavesTheBoard) {
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the board is built, so that both the building and the turn draw from a
        // known sequence. With a single cell fit to land on, each seed must give the same result.
        engine::generator().seed(seed);
        // Only the leaf below it is plain; the others are crates or under ice.
        Play play(*this, withMoveOnTop({.board = {"G G G", "B J C", "G D G"},
                                        .attachments = {". . .", "I . I", ". . ."}}));
        qova_GameObj* frog = play.at(below(1, 1));
        // This piece leaves the board during the move and has to be kept alive for the checks on
        // it below. The frog stays on the board, so a plain pointer will do for it.
        engine::RefPtr<qova_GameObj> landing = play.at(below(2, 1));
        moveOnce(play, *this);
        EXPECT_EQ(frog->place(), below(2, 1));
        EXPECT_EQ(play.at(below(2, 1)), frog);
        EXPECT_EQ(landing->parent(), nullptr);
        // A place of -1,-1 marks a piece that stands on no cell.
        EXPECT_EQ(landing->place(), (Place{-1, -1}));
    }
}

TEST_F(Obstacles, AFluffBallJumpsOntoAMovableNeighbourOrStays) {
    struct Case {
        const char* name;
        Rows board;
        bool jumps;
    };
    const Case cases[] = {
        {"with a piece beside it", {"G G G", "G C G", "G D G"}, true},
        {"among crates", {"G G G", "G C G", "G G G"}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Play play(*this, withMoveOnTop({.board = each.board, .attachments = {". . .", ". J .", ". . ."}}));
        qova_GameSubjoin* fluff = play.board().subjoinMatrix[below(1, 1)];
        ASSERT_TRUE(fluff);
        moveOnce(play, *this);
        // The D below is the only neighbour that is not a crate, so the jump can end in just one
        // place.
        const Place landing = each.jumps ? below(2, 1) : below(1, 1);
        EXPECT_EQ(fluff->place(), landing);
        // The ball's own place and the board's table of attachments have to agree, and the cell it
        // left must be empty, or it would be found twice.
        EXPECT_EQ(play.board().subjoinMatrix[landing], fluff);
        EXPECT_EQ(play.board().subjoinMatrix[below(1, 1)] != nullptr, !each.jumps);
    }
}

TEST_F(Obstacles, ADandelionCountsDownEachMove) {
    // With both ends of the range at 3 the count can start from one value only, which makes 2 the
    // sure result after one move.
    Play play(*this, withMoveOnTop({.board = {"B K D", "C E F"}, .ranges = {{"K", {3, 3}}}}));
    qova_GameObj* dandelion = play.at(below(0, 1));
    ASSERT_TRUE(dandelion);
    EXPECT_EQ(dandelion->getdeathclockNum(), 3);
    moveOnce(play, *this);
    EXPECT_EQ(dandelion->getdeathclockNum(), 2);
}

TEST_F(Obstacles, SnailsAreToppedUpOnTheirMarkedCells) {
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        engine::generator().seed(seed);
        // The least is 3 and the most 5: one on the board wants two or three more.
        // Crates between them, so that no two new ones of a colour make a line.
        Play play(*this, withMoveOnTop({.board = {"G G G G G G", "C G D G E Ib"},
                                        .cells = {". . . . . .", "+I . +I . +I ."},
                                        .ranges = {{"I", {3, 5}}}}));
        // The first top-up comes with the board.
        EXPECT_THAT(play.board().countPieces("I"), ::testing::AnyOf(3, 4));
        moveOnce(play, *this);
        EXPECT_THAT(play.board().countPieces("I"), ::testing::AnyOf(3, 4));
    }
}

TEST_F(Obstacles, SnailsAreToppedUpOnlyToTheLeastOfARangeAtTheEndsOfTheWholeNumbers) {
    // The distance between these two does not fit in an int, so the least and the most cannot
    // simply be subtracted to get the width of the range.
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        std::pair<int, int> range;
        std::vector<int> counts;
    } cases[] = {
        {{kLeast, kMost}, {1}},  // the one on the board is more than the least
        {{3, kLeast}, {3}},      // a most below the least adds nothing to it
        {{3, kMost}, {3, 4}},    // as many as the marked cells hold
    };
    // Both ends reach the level as they stand, even when the most is below the least. The count is
    // checked once as the board is dealt and again after a move.
    for (const auto& [range, counts] : cases) {
        SCOPED_TRACE(::testing::PrintToString(range));
        for (int seed = 0; seed < 4; ++seed) {
            engine::generator().seed(seed);
            Play play(*this, withMoveOnTop({.board = {"G G G G G G", "C G D G E Ib"},
                                            .cells = {". . . . . .", "+I . +I . +I ."},
                                            .ranges = {{"I", range}}}));
            EXPECT_THAT(play.board().countPieces("I"), ::testing::AnyOfArray(counts));
            moveOnce(play, *this);
            EXPECT_THAT(play.board().countPieces("I"), ::testing::AnyOfArray(counts));
        }
    }
}

TEST_F(Obstacles, CollectorsTakeWhatIsTheirsOnStillFrames) {
    struct Case {
        const char* name;
        Drawing drawing;
        // Counts M and H together. A row draws only one of the two, so the sum is 1 if that piece
        // is still there and 0 if it has gone.
        int piecesLeft;
    };
    const Case cases[] = {
        {"a jar eats the acorn that falls onto it", {.board = {"C B D", "C 0 E", "D Mb F"}}, 0},
        {"a jar in the top row eats nothing", {.board = {"C Mb D", "B C E", "D B F"}}, 1},
        {"a basket takes a pine cone",
         {.board = {"B C D", "C H E", "D E F"}, .attachments = {". . .", ". T .", ". . ."}},
         0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Play play(*this, withMove(each.drawing));
        play.rest();
        EXPECT_EQ(play.board().countPieces("M") + play.board().countPieces("H"), each.piecesLeft);
    }
}

TEST_F(Obstacles, AJarThatWouldEatAtOnceIsGivenAnotherColourAtTheStart) {
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        engine::generator().seed(seed);
        Play play(*this, withMove({.board = {"C B D", "B Mb E", "D C F"}}));
        // withMove keeps the rows of the drawing where they are, so {1, 1} is the drawn jar and
        // below() is not needed. The checks come before rest(), so the colour must have changed
        // while the board was being set up.
        ASSERT_TRUE(play.at({1, 1}));
        EXPECT_EQ(play.at({1, 1})->kindKey(), "M");
        EXPECT_NE(play.at({1, 1})->GetOBJ().colourNumber, 2);
        play.rest();
    }
}

TEST_F(Obstacles, AJarStartsEvenWhenTheLevelDealsNoOtherColour) {
    // With B as the only colour dealt there is nothing to change to, and a search that went on
    // until it found another would never end. The test asks only that the jar is there and the
    // board comes to rest, not which colour it has.
    Play play(*this, withMove({.board = {"C B D", "B Mb E", "D C F"}, .spawn = {{"B", 100}}}));
    ASSERT_TRUE(play.at({1, 1}));
    EXPECT_EQ(play.at({1, 1})->kindKey(), "M");
    play.rest();
}

}  // namespace
}  // namespace test
