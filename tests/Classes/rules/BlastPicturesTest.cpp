// Each blast drawn in flight on a board. Its light stays on the board's cells: what lies around them, the
// holes included, looks the same as before the move. PELLIWICK_BLAST_SHOTS names a folder in which to keep
// the pictures, for a look by eye.
#include <cstdlib>

#include "engine/animation/Armature.h"
#include "tests/Classes/support/Play.h"
#include "tests/support/DrawnStage.h"

namespace test {
namespace {

using namespace engine;

struct Shot {
    const char* name;
    Rows board;
    Place from;
    Place to;
    // Of the effect, from its start.
    float after;
    // The whole-board clear has none, and counts from the drag.
    bool hasEffect = true;
};

// The corners are holes, so that light which strays past the cells would show.
const Shot kShots[] = {
    {"row",
     {"_ ? ? ? ? ? ? ? _", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?",
      "? A- A ? A ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?",
      "_ ? ? ? ? ? ? ? _"},
     {4, 4},
     {4, 3},
     0.1f},
    {"column",
     {"_ ? ? ? ? ? ? ? _", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? A| ? ? ? ?",
      "? ? ? ? A ? ? ? ?", "? ? ? A ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?",
      "_ ? ? ? ? ? ? ? _"},
     {5, 3},
     {5, 4},
     0.1f},
    {"area",
     {"_ ? ? ? ? ? ? ? _", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?",
      "? ? ? Ao A ? A ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?",
      "_ ? ? ? ? ? ? ? _"},
     {4, 6},
     {4, 5},
     0.3f},
    {"diagonals",
     {"_ ? ? ? ? ? ? ? _", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?",
      "? ? ? Ax A ? A ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?",
      "_ ? ? ? ? ? ? ? _"},
     {4, 6},
     {4, 5},
     0.12f},
};

// Two specials side by side in the middle, the first dragged onto the second.
Shot pair(const char* name, const std::string& first, const std::string& second, float after) {
    Rows board{"_ ? ? ? ? ? ? ? _", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "",
               "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "_ ? ? ? ? ? ? ? _"};
    board[4] = fmt::format("? ? ? {} {} ? ? ? ?", first, second);
    return {name, board, {4, 3}, {4, 4}, after};
}

const Shot kPairs[] = {
    pair("cross", "A-", "B|", 0.1f),
    pair("three_rows", "A-", "Bo", 0.1f),
    pair("three_columns", "A|", "Bo", 0.1f),
    pair("diagonals_and_row", "A-", "Bx", 0.1f),
    pair("diagonals_and_column", "A|", "Bx", 0.1f),
    pair("double_area", "Ao", "Bo", 0.3f),
    pair("large_area", "Ao", "Bx", 0.35f),
    pair("star", "Ax", "Bx", 0.12f),
    pair("small_areas", "CQ", "Ao", 1.1f),
    pair("small_diagonals", "CQ", "Ax", 1.05f),
    pair("lightning", "CQ", "A", 0.3f),
    {"whole_board", pair("", "CQ", "CQ", 0).board, {4, 3}, {4, 4}, 0.5f, false},
};

constexpr float kLookEvery = 0.1f;

class BlastPictures : public DrawnStage, public ::testing::WithParamInterface<Shot> {
protected:
    // Any effect of a blast, a bomb or lightning.
    static bool showsEffect(const qova_MapLayer& board) {
        return std::ranges::any_of(board.effectClipper->children(), [](Node* child) {
            const auto* effect = dynamic_cast<const Armature*>(child);
            return effect && effect->isPlaying();
        });
    }

    // For each pixel of the screen, top row first, whether it shows one of the board's cells.
    static std::vector<bool> cellsOf(qova_MapLayer& board, const Image& screen) {
        std::vector<bool> onCells(static_cast<std::size_t>(screen.width()) * screen.height());
        const Vec2 half(board.cellSize / 2);
        for (const qova_GameGrid& cell : board.gridMatrix) {
            if (!cell.GetGrid().hasTile()) continue;
            const Vec2 centre = board.positionOfItem(cell.place());
            const Vec2 lowerLeft = glm::floor(board.toWorld(centre - half));
            const Vec2 upperRight = glm::ceil(board.toWorld(centre + half));
            for (int y = std::max(0, int(lowerLeft.y)); y < std::min(screen.height(), int(upperRight.y));
                 ++y) {
                for (int x = std::max(0, int(lowerLeft.x)); x < std::min(screen.width(), int(upperRight.x));
                     ++x)
                    onCells[static_cast<std::size_t>(screen.height() - 1 - y) * screen.width() + x] = true;
            }
        }
        return onCells;
    }

    // The pixels away from the cells that differ between the two pictures, as "x,y" from the top left.
    static std::vector<std::string> changedAround(qova_MapLayer& board, const Image& before,
                                                  const Image& after) {
        const std::vector<bool> onCells = cellsOf(board, before);
        std::vector<std::string> changed;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const Pixel was = before.at(x, y);
                if (onCells[static_cast<std::size_t>(y) * before.width() + x] ||
                    looksLike(after.at(x, y), {was.r, was.g, was.b}))
                    continue;
                if (changed.size() < 20) changed.push_back(fmt::format("{},{}", x, y));
            }
        }
        return changed;
    }

    void take(const Shot& shot) {
        Play play(*this, Drawing{.board = shot.board});
        tick(2);
        const Image before = screenshot();

        play.drag(shot.from, shot.to);
        if (shot.hasEffect) {
            ASSERT_TRUE(waitUntil([&] { return showsEffect(play.board()); }, 3)) << "no effect";
        }
        // From start to end, and the picture for the eye on the way.
        bool isSaved = false;
        for (float time = 0; !isSaved || showsEffect(play.board()); time += kLookEvery) {
            wait(kLookEvery);
            const Image during = screenshot();
            EXPECT_THAT(changedAround(play.board(), before, during), ::testing::IsEmpty()) << time << " s";
            if (isSaved || time + kLookEvery < shot.after) continue;
            isSaved = true;
            if (const char* folder = std::getenv("PELLIWICK_BLAST_SHOTS"))
                during.savePng(std::filesystem::path(folder) / fmt::format("{}.png", shot.name));
        }
        play.rest();
    }
};

// One blast to a test, so that each is drawn in a process and a time of its own.
TEST_P(BlastPictures, StayOnTheBoardsCells) {
    take(GetParam());
}

void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.name;
}

std::string nameOf(const ::testing::TestParamInfo<Shot>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(OneSpecial, BlastPictures, ::testing::ValuesIn(kShots), nameOf);
INSTANTIATE_TEST_SUITE_P(TwoSpecials, BlastPictures, ::testing::ValuesIn(kPairs), nameOf);

}  // namespace
}  // namespace test
