// Which drags swap, which count a move, and which the board refuses.
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

// A line of three waits for a swap in the middle row, and a crate stands in the corner.
const Rows kBoard = {"G?????", "??????", "AA?A??", "??????", "??????"};

struct Drag {
    const char* name;
    Place from;
    Place to;
    bool counts;
};

const Drag kDrags[] = {
    {"MakesALine", {2, 3}, {2, 2}, true},      {"MakesALineThroughTheNeighbour", {2, 2}, {2, 3}, true},
    {"MakesNoLine", {3, 3}, {3, 4}, false},    {"SkipsACell", {2, 1}, {2, 3}, false},
    {"GoesDiagonally", {1, 2}, {2, 3}, false}, {"BumpsIntoACrate", {0, 1}, {0, 0}, false},
    {"StartsOnACrate", {0, 0}, {0, 1}, false},
};

std::string nameOf(const ::testing::TestParamInfo<Drag>& info) {
    return info.param.name;
}

class Swaps : public GameStage, public ::testing::WithParamInterface<Drag> {};

TEST_P(Swaps, StandAndCountOnlyWhenTheyMakeALine) {
    const Drag& drag = GetParam();
    Play play(*this, {.board = kBoard}, Play::Host::PlayScene);
    play.rest();
    const int moves = play.level().movesLeft;
    const Rows before = play.pieces();
    play.swap(drag.from, drag.to);

    EXPECT_EQ(play.level().movesLeft, drag.counts ? moves - 1 : moves);
    if (!drag.counts) {
        EXPECT_EQ(play.pieces(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, Swaps, ::testing::ValuesIn(kDrags), nameOf);

class Swapping : public GameStage {};

TEST_F(Swapping, TakesNoSecondDragWhileTheFirstIsUnderWay) {
    Play play(*this, {.board = kBoard}, Play::Host::PlayScene);
    play.rest();
    const int moves = play.level().movesLeft;
    play.drag({2, 3}, {2, 2});
    const qova_GameObj* far = play.at({4, 4});
    play.drag({4, 4}, {4, 5});
    EXPECT_EQ(play.at({4, 4}), far);
    play.rest();
    EXPECT_EQ(play.level().movesLeft, moves - 1);
}

// The finger stays down through a swap back, and may try again once the pieces are home.
TEST_F(Swapping, TriesAgainWithTheSameFingerAfterASwapBack) {
    Play play(*this, {.board = kBoard}, Play::Host::PlayScene);
    play.rest();
    const int moves = play.level().movesLeft;
    press(play.board().positionOfItem({2, 3}));
    moveFinger(play.board().positionOfItem({1, 3}));
    wait(1);
    moveFinger(play.board().positionOfItem({2, 3}));
    moveFinger(play.board().positionOfItem({2, 2}));
    lift();
    play.rest();
    EXPECT_EQ(play.level().movesLeft, moves - 1);
}

// A held piece that a blast takes leaves nothing behind for the finger to drag.
TEST_F(Swapping, ForgetsAHeldPieceThatIsBlastedAway) {
    Play play(*this, {.board = kBoard}, Play::Host::PlayScene);
    play.rest();
    const int moves = play.level().movesLeft;
    press(play.board().positionOfItem({4, 2}));
    moveFinger(play.board().positionOfItem({4, 3}));
    wait(1);
    play.rules().ExplodeObjH(4, 0);
    ASSERT_TRUE(waitUntil([&] { return !play.rules().swapFirst; }, 3));
    ASSERT_TRUE(playtest::waitForRest(*this, play.board()));
    moveFinger(play.board().positionOfItem({4, 2}));
    moveFinger(play.board().positionOfItem({4, 3}));
    lift();
    play.rest();
    EXPECT_EQ(play.level().movesLeft, moves);
}

// The switch for trying out levels: every swap stands, none costs a move, and no line is taken until it is
// off.
TEST_F(Swapping, WithFreeSwapEverySwapStandsForFreeAndLinesWait) {
    Play play(*this, {.board = kBoard}, Play::Host::PlayScene);
    play.rest();
    const int moves = play.level().movesLeft;
    play.board().isFreeSwap = true;

    qova_GameObj* const moved = play.at({3, 3});
    play.drag({3, 3}, {3, 4});
    ASSERT_TRUE(playtest::waitForRest(*this, play.board()));
    const engine::WeakPtr<qova_GameObj> closing = play.at({2, 3});
    play.drag({2, 3}, {2, 2});
    ASSERT_TRUE(playtest::waitForRest(*this, play.board()));
    wait(1);
    EXPECT_EQ(play.at({3, 4}), moved);
    EXPECT_EQ(play.at({2, 2}), closing) << "the line of three still stands";
    EXPECT_EQ(play.level().movesLeft, moves);

    play.board().isFreeSwap = false;
    play.rest();
    EXPECT_TRUE(!closing || !closing->isOnBoard());
    EXPECT_EQ(play.level().movesLeft, moves);
}

}  // namespace
}  // namespace test
