// Two specials swapped together, or a colour bomb with any piece: what they strike, from the cell where the
// dragged one lands.
#include "tests/Classes/rules/Removals.h"
#include "tests/Classes/support/GameStage.h"

namespace test {
namespace {

constexpr int kSide = 7;
constexpr Place kCentre{3, 3};
// Every blast of a combination strikes in the same frame, and lightning a little later.
constexpr int kSameBlast = 6;

using Reach = bool (*)(int rows, int cols);

bool inRow(int rows, int) {
    return rows == 0;
}
bool inColumn(int, int cols) {
    return cols == 0;
}
bool inCross(int rows, int cols) {
    return rows == 0 || cols == 0;
}
bool onDiagonals(int rows, int cols) {
    return std::abs(rows) == std::abs(cols);
}

struct Combination {
    const char* name;
    const char* dragged;
    const char* other;
    Reach reach;
};

// Rows and columns away from the centre.
const Combination kCombinations[] = {
    {"RowAndRow", "A-", "A-", inCross},
    {"RowAndColumn", "A-", "A|", inCross},
    {"ColumnAndRow", "A|", "A-", inCross},
    {"ColumnAndColumn", "A|", "A|", inCross},
    {"RowAndArea", "A-", "Ao", [](int rows, int) { return std::abs(rows) <= 1; }},
    {"AreaAndRow", "Ao", "A-", [](int rows, int) { return std::abs(rows) <= 1; }},
    {"ColumnAndArea", "A|", "Ao", [](int, int cols) { return std::abs(cols) <= 1; }},
    {"AreaAndColumn", "Ao", "A|", [](int, int cols) { return std::abs(cols) <= 1; }},
    {"RowAndDiagonals", "A-", "Ax",
     [](int rows, int cols) { return inRow(rows, cols) || onDiagonals(rows, cols); }},
    {"DiagonalsAndRow", "Ax", "A-",
     [](int rows, int cols) { return inRow(rows, cols) || onDiagonals(rows, cols); }},
    {"ColumnAndDiagonals", "A|", "Ax",
     [](int rows, int cols) { return inColumn(rows, cols) || onDiagonals(rows, cols); }},
    {"DiagonalsAndColumn", "Ax", "A|",
     [](int rows, int cols) { return inColumn(rows, cols) || onDiagonals(rows, cols); }},
    {"AreaAndDiagonals", "Ao", "Ax", [](int rows, int cols) { return std::abs(rows) + std::abs(cols) <= 3; }},
    {"DiagonalsAndArea", "Ax", "Ao", [](int rows, int cols) { return std::abs(rows) + std::abs(cols) <= 3; }},
    {"DiagonalsAndDiagonals", "Ax", "Ax",
     [](int rows, int cols) { return inCross(rows, cols) || onDiagonals(rows, cols); }},
    // The dragged one is kept for a second blast.
    {"AreaAndArea", "Ao", "Ao",
     [](int rows, int cols) { return std::abs(rows) + std::abs(cols) <= 2 && (rows != 0 || cols != 0); }},
    {"ColourBombs", "CQ", "CQ", [](int, int) { return true; }},
};

// The pair side by side in the middle row of a board of plain pieces, the dragged one on the left, and a
// move in the top row.
Drawing pairOf(const char* dragged, const char* other) {
    Drawing level;
    for (int row = 0; row < kSide; ++row) {
        std::string line;
        for (int col = 0; col < kSide; ++col) {
            const char* symbol = "?";
            if (row == kCentre.row && col == kCentre.col - 1) symbol = dragged;
            if (row == kCentre.row && col == kCentre.col) symbol = other;
            // A move of its own, so that the board is not dealt anew.
            if (row == 0 && col != 2 && col < 4) symbol = "A";
            line += std::string(col ? " " : "") + symbol;
        }
        level.board.push_back(line);
    }
    return level;
}

std::string nameOf(const ::testing::TestParamInfo<Combination>& info) {
    return info.param.name;
}

class Combinations : public GameStage, public ::testing::WithParamInterface<Combination> {};

TEST_P(Combinations, StrikeAroundTheCellWhereTheDraggedOneLands) {
    const Combination& pair = GetParam();
    Play play(*this, pairOf(pair.dragged, pair.other));
    play.rest();
    const Removals removals = dragAndWatch(*this, play, {kCentre.row, kCentre.col - 1}, kCentre);

    Places expected;
    for (const Place place : play.board().places()) {
        if (pair.reach(place.row - kCentre.row, place.col - kCentre.col)) expected.push_back(place);
    }
    EXPECT_THAT(removals.struckWithin(kSameBlast), ::testing::ElementsAreArray(sorted(expected)));
}

INSTANTIATE_TEST_SUITE_P(Pairs, Combinations, ::testing::ValuesIn(kCombinations), nameOf);

class Combining : public GameStage {};

// Neither of the pair fires its own pattern on top of the combination's.
TEST_F(Combining, LeavesBothPiecesPlainBeforeTheBlast) {
    Play play(*this, pairOf("A-", "A|"));
    play.rest();
    const engine::WeakPtr<qova_GameObj> dragged = play.at({3, 2});
    const engine::WeakPtr<qova_GameObj> other = play.at(kCentre);
    play.drag({3, 2}, kCentre);
    ASSERT_TRUE(waitUntil([&] { return dragged && dragged->getIsRemoveing(); }, 1));
    EXPECT_FALSE(dragged->isSpecial());
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->isSpecial());
}

TEST_F(Combining, KeepsTheDraggedAreaSpecialUntilTheBoardIsStillAndThenFiresItAgain) {
    Play play(*this, pairOf("Ao", "Ao"));
    play.rest();
    const engine::WeakPtr<qova_GameObj> kept = play.at({3, 2});
    RemovalWatch watch(play.board());
    play.drag({3, 2}, kCentre);
    ASSERT_TRUE(waitUntil(
        [&] {
            watch.look();
            return !play.board().objMatrix[{4, 3}] || play.board().objMatrix[{4, 3}]->getIsRemoveing();
        },
        1));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->getProtect());
    EXPECT_EQ(kept->getObjSkillType(), SkillType::Area);

    const Removals removals = watch.untilRest(*this);
    EXPECT_FALSE(kept);
    // The second blast is an area of its own around wherever it had fallen to.
    ASSERT_GE(removals.rounds.size(), 2u);
    EXPECT_TRUE(std::ranges::any_of(removals.rounds, [](const Round& round) { return round.size() >= 5; }));
}

TEST_F(Combining, StrikesEveryPieceOfThePartnersColourWithTheColourBomb) {
    for (const bool isBombDragged : {true, false}) {
        SCOPED_TRACE(isBombDragged ? "bomb dragged" : "partner dragged");
        Play play(*this, isBombDragged ? pairOf("CQ", "B") : pairOf("B", "CQ"));
        play.rest();
        std::vector<engine::WeakPtr<qova_GameObj>> partners;
        for (qova_GameObj& piece : play.board().objMatrix) {
            if (piece.kindKey() == "B") partners.emplace_back(&piece);
        }
        play.drag({3, 2}, kCentre);
        EXPECT_TRUE(waitUntil(
            [&] {
                return std::ranges::all_of(
                    partners, [](const auto& piece) { return !piece || piece->getIsRemoveing(); });
            },
            5));
        play.rest();
    }
}

// A special beside a plain piece makes no combination, and neither does a colour bomb beside a pebble: each
// needs a line.
TEST_F(Combining, NeedsALineWithoutASecondSpecial) {
    for (const char* plain : {"X", "?"}) {
        for (const char* special : {"CQ", "A-", "Ao", "Ax"}) {
            if (std::string_view(plain) == "?" && std::string_view(special) == "CQ") continue;
            SCOPED_TRACE(std::string(special) + " with " + plain);
            Play play(*this, pairOf(special, plain));
            play.rest();
            const Rows before = play.pieces();
            play.swap({3, 2}, kCentre);
            EXPECT_EQ(play.pieces(), before);
        }
    }
}

}  // namespace
}  // namespace test
