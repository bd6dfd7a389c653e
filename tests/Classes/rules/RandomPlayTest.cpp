// Random legal swaps on random boards that mix every kind. PELLIWICK_SWAPS asks for a longer run than the
// usual.
#include <cstdlib>
#include <random>

#include "Classes/app/StringUtil.h"
#include "engine/core/Generator.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

constexpr int kUsualSwaps = 250;
constexpr int kSwapsPerBoard = 25;

struct Pace {
    int framesPerSecond;
    // Moves as soon as the board lets it, without waiting for the rest.
    bool isHasty;
};

class RandomPlay : public GameStage, public ::testing::WithParamInterface<Pace> {
protected:
    int below(std::size_t count) { return static_cast<int>(dice() % count); }
    // One of the symbols, that many times in a hundred; otherwise ".".
    std::string sometimes(int percent, std::string_view symbols) {
        const std::vector<std::string> choices = StringUtil::split(symbols, " ");
        return below(100) < percent ? choices[below(choices.size())] : ".";
    }

    Drawing anyLevel() {
        const int rows = 5 + below(5);
        const int cols = 5 + below(5);
        const int clutter = 5 + below(25);
        Drawing level{.board = Rows(rows), .cells = Rows(rows), .attachments = Rows(rows)};
        for (int index = 0; index < rows * cols; ++index) {
            const int row = index / cols;
            level.board[row] +=
                sometimes(clutter, "_ _ # 0 G G1 G4 Q2 Q S2 S X H I J K M P P P P2 CQ CQ .- .| .o .o .x A*") +
                " ";
            // No baskets in the top row, where they would take cone after cone for ever.
            level.cells[row] += (row == 0 ? sometimes(30, "+H") : sometimes(30, "M M2 C +I")) + " ";
            level.attachments[row] +=
                burrowAt(row, index % cols, cols)
                    .value_or(sometimes(clutter, row == 0 ? "I J v" : "I I2 J T ^ v < >")) +
                " ";
        }
        level.spawn = {{"A", 100},       {"B", 100},      {"C", 100},      {"D", 100},     {"E", below(100)},
                       {"P", below(40)}, {"M", below(8)}, {"K", below(8)}, {"X", below(8)}};
        level.ranges = {{"H", {1, 2}}, {"I", {1, 3}}};
        level.actions = {{"B", below(4)}, {"T", below(4)}};
        return level;
    }

    // They lead downwards, since a passage back to its own entrance would carry pieces round for ever.
    std::optional<std::string> burrowAt(int row, int col, int cols) {
        if (below(3) == 0) return {};
        if (row == 1 && (col == 0 || col == 2)) return "i1";
        if (row == 3 && col == cols - 1) return "o1";
        return {};
    }

    int playOn(Play& play) {
        int swaps = 0;
        for (; swaps < kSwapsPerBoard && !HasFailure(); ++swaps) {
            if (GetParam().isHasty && below(4) > 0) {
                tick(below(GetParam().framesPerSecond));
            } else {
                // A board that has no move and nothing to shuffle keeps looking for one, and never rests.
                if (!playtest::waitForRest(*this, play.board()) && !play.rules().CheckGameStalemate()) break;
                play.rest();
            }
            const std::vector<playtest::Swap> legal = playtest::legalSwaps(play.board());
            if (legal.empty()) break;
            const auto [one, other] = legal[below(legal.size())];
            const bool isReversed = below(2) == 0;
            play.drag(isReversed ? other : one, isReversed ? one : other);
            counted += play.rules().isMoveUnfinished();
        }
        return swaps;
    }

    std::mt19937 dice;
    int counted = 0;
};

TEST_P(RandomPlay, AlwaysComesToRestWithTheInvariantsWhole) {
    const char* asked = std::getenv("PELLIWICK_SWAPS");
    const int wanted = asked ? toInt(asked) : kUsualSwaps;
    frameTime = 1.0f / GetParam().framesPerSecond;

    int swaps = 0;
    for (int seed = 1000000 * (GetParam().framesPerSecond + GetParam().isHasty);
         swaps < wanted && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        dice.seed(seed);
        engine::generator().seed(seed);
        Play play(*this, anyLevel());
        swaps += playOn(play);
        PoolManage::SharedPoolManage()->onExit();
    }
    EXPECT_GT(counted, swaps / 2);
}

INSTANTIATE_TEST_SUITE_P(At, RandomPlay,
                         ::testing::Values(Pace{60, false}, Pace{30, false}, Pace{10, false}, Pace{60, true},
                                           Pace{10, true}),
                         [](const auto& row) {
                             return fmt::format("{}fps{}", row.param.framesPerSecond,
                                                row.param.isHasty ? "Hasty" : "");
                         });

}  // namespace
}  // namespace test
