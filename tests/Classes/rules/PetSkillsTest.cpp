// What each pet's skill strikes on the board, asked for as the pet object asks at the end of its animation.
#include <set>

#include "Classes/app/Notes.h"
#include "Classes/board/qova_GameGrid.h"
#include "Classes/data/UserData.h"
#include "Classes/rules/Busy.h"
#include "engine/core/Generator.h"
#include "engine/core/Notifications.h"
#include "tests/Classes/rules/Boards.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using namespace engine;

// The pet ids as UsePetProp takes them; the last test passes 999 to show what an id outside these
// four does.
constexpr int kSquirrel = 1001;
constexpr int kRabbit = 1002;
constexpr int kHorse = 1003;
constexpr int kBird = 1004;

class PetSkills : public GameStage {};

// One piece marked for removal. The defaulted equality compares all three fields, so an expected
// entry must match in place, index and light. The index tells the strikes apart: 10 marks one with
// a definite aim, 20 one of the rabbit's or the horse's random picks.
struct Struck {
    Place place;
    int removeIndex = 0;
    bool highlighted = false;
    bool operator==(const Struck&) const = default;
};

// Reads the marks as they stand and runs no frame, so it has to be called after UsePetProp and
// before rest(), which lets the marked pieces go. The list follows the order of objMatrix, and a
// place without a cell counts as unlit.
std::vector<Struck> struck(const Play& play) {
    std::vector<Struck> found;
    for (const qova_GameObj& piece : play.board().objMatrix) {
        if (!piece.getIsNeedRemove()) continue;
        const qova_GameGrid* cell = play.board().gridMatrix[piece.place()];
        found.push_back({piece.place(), piece.getRemoveIndex(), cell && cell->isGridSelected()});
    }
    return found;
}

// Stores the cell's board position as the hammer position, which is where the squirrel looks for
// its piece. It must therefore come before UsePetProp.
void aimAt(Play& play, Place at) {
    UserData::sharedUserData()->setHammerPos(play.board().positionOfItem(at));
}

TEST_F(PetSkills, TheSquirrelStrikesThePieceUnderItsReleasePointWhenThatPieceTakesIt) {
    Play play(*this, withMove({.board = {"C D H", "D C E"}}));
    play.rest();
    aimAt(play, {0, 1});
    play.rules().UsePetProp(kSquirrel);
    EXPECT_EQ(struck(play), (std::vector<Struck>{{{0, 1}, 10, false}}));
    play.rest();
    EXPECT_NE(play.symbolAt({0, 1}), "D") << "the leaf is gone and another fell in";

    // The first strike has run its course by now, so the empty list below can only come from the
    // cone at this place and not from a mark left over.
    aimAt(play, {0, 2});
    play.rules().UsePetProp(kSquirrel);
    EXPECT_TRUE(struck(play).empty()) << "a pine cone refuses every pet";
}

TEST_F(PetSkills, TheRabbitStrikesThreeOrFourPiecesOfOneColourWithTheirCellsLit) {
    std::set<std::size_t> counts;
    // Each seed gives the rabbit another pick. One run can show only one group size, so the sizes
    // are gathered over twelve runs and compared after the loop.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        generator().seed(seed);
        // The first three rows hold six B and six C, and the last row two D and two E. A pick of B
        // or C can thus fill a group of three or four, while D and E run out at two.
        Play play(*this, {.board = {"B C B C", "C B C B", "B C B C", "D E D E"}});
        play.rest();
        play.rules().UsePetProp(kRabbit);
        const std::vector<Struck> hits = struck(play);
        ASSERT_GE(hits.size(), 2u) << seed;
        // Read before rest(), while the struck pieces still stand in their places.
        const std::string colour = play.symbolAt(hits.front().place);
        const std::size_t groupSize = colour == "D" || colour == "E" ? 2 : 6;
        if (groupSize == 2) {
            EXPECT_EQ(hits.size(), 2u) << "all that the colour has";
        } else {
            EXPECT_THAT(hits.size(), testing::AnyOf(3u, 4u)) << seed;
            counts.insert(hits.size());
        }
        for (const Struck& hit : hits) {
            EXPECT_EQ(play.symbolAt(hit.place), colour);
            EXPECT_EQ(hit.removeIndex, 20);
            EXPECT_TRUE(hit.highlighted);
        }
        play.rest();
    }
    // Both sizes must have turned up, so a rabbit that took three every time, or four every time,
    // would fail here.
    EXPECT_EQ(counts, (std::set<std::size_t>{3, 4}));
}

struct HorseCase {
    const char* name;
    Drawing drawing;
    // Where it strikes for sure, and how many plain pieces it adds at random.
    std::vector<Struck> certain;
    // An upper bound, since two random picks may land on one piece.
    int atRandom = 0;
};

TEST_F(PetSkills, TheHorseStrikesTwoObstaclesThenTargetsThenAnyPlainPiece) {
    const HorseCase cases[] = {
        {"two crates", withMove({.board = {"G C D", "D C G"}}), {{{0, 0}, 10, true}, {{1, 2}, 10, true}}},
        {"one crate on a score level", withMove({.board = {"G C D", "D E C"}}), {{{0, 0}, 10, true}}, 1},
        {"no obstacle on a score level", withMove({.board = {"B C D", "D E C"}}), {}, 2},
        {"two of a target kind, which plain pieces are not to the horse",
         withMove({.board = {"B C D", "D E C"}, .targetType = TargetType::Pieces, .target = R"({"C": 5})"}),
         {{{0, 1}, 10, true}, {{1, 2}, 10, true}}},
    };
    for (const HorseCase& each : cases) {
        SCOPED_TRACE(each.name);
        Play play(*this, each.drawing);
        play.rest();
        play.rules().UsePetProp(kHorse);
        const std::vector<Struck> hits = struck(play);
        // Looks for each certain strike by itself, because random picks may stand anywhere among
        // them in the list.
        for (const Struck& hit : each.certain) EXPECT_THAT(hits, testing::Contains(hit));
        const auto random =
            std::ranges::count_if(hits, [](const Struck& hit) { return hit.removeIndex == 20; });
        EXPECT_LE(random, each.atRandom) << "a random pick may fall on a piece that is struck already";
        // With two crates this asks for 0 + 2 >= 2. With one crate and one random pick, 0 + 1 >= 1
        // lets the pick fall on the crate. With no obstacle and two picks, at least one piece must
        // be marked, as both picks may coincide.
        EXPECT_GE(random + std::ssize(each.certain), each.atRandom > 0 ? 1 : std::ssize(each.certain));
        play.rest();
    }
}

// The seed can be matched, so that the level may be played, but the horse takes it neither way.
TEST_F(PetSkills, TheHorseStopsWhenNoPlainPieceIsLeftForItsFillIns) {
    Play play(*this, {.board = {"G H H", "H H P"}});
    // One frame instead of rest(), since a board with no move and nothing to shuffle never comes
    // to rest.
    tick();
    play.rules().UsePetProp(kHorse);
    // The comparison is exact: the crate is struck, and the second strike is dropped instead of
    // falling on a cone or on the P.
    EXPECT_EQ(struck(play), (std::vector<Struck>{{{0, 0}, 10, true}}));
}

TEST_F(PetSkills, TheHorseTakesTheCellsOfACellTargetAndFillsTheRestAtRandom) {
    Play play(*this, withMove({.board = {"B C D", "D E C"},
                               .cells = {"M . .", ". . ."},
                               .targetType = TargetType::Cells,
                               .target = R"({"M": 1})"}));
    play.rest();
    play.rules().UsePetProp(kHorse);
    // The cell itself is being removed, which struck() does not report because it looks at pieces
    // only. The cell uses up one of the horse's two strikes, so a single random piece is left to
    // find below.
    EXPECT_TRUE(play.board().gridMatrix[(Place{0, 0})]->getIsRemoveing());
    const std::vector<Struck> hits = struck(play);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().removeIndex, 20);
    play.rest();
    EXPECT_EQ(play.board().gridMatrix[(Place{0, 0})]->kindKey(), "X") << "the moss was taken";
}

TEST_F(PetSkills, ASkillThatFindsTheBoardBusyWaitsForItToBeStill) {
    Play play(*this, withMoveOnTop({.board = {"C D C", "D C D"}}));
    play.rest();
    play.drag({0, 1}, {1, 1});
    tick(2);
    // Makes sure the swap is really under way; on a still board the squirrel would strike at once
    // and the wait would go untested.
    ASSERT_TRUE(busy::forSwaps(play.board()));
    // Counted from below the rows that withMoveOnTop puts above the drawing, so this is the middle
    // of the drawing's second row.
    const Place aim{kRowsOnTop + 1, 1};
    aimAt(play, aim);
    play.rules().UsePetProp(kSquirrel);
    const std::vector<Struck> alone{{aim, 10, false}};
    // Ends when the aimed piece is the only one marked. In every frame before that it must not be
    // marked at all, so a strike made together with the cascade's own removals fails inside the
    // loop.
    for (int frame = 0; frame < 600 && struck(play) != alone; ++frame) {
        EXPECT_THAT(struck(play), testing::Not(testing::Contains(alone.front())))
            << "struck while others still went";
        tick();
    }
    // Needed because the loop also ends after 600 frames without a strike.
    EXPECT_EQ(struck(play), alone) << "struck once the cascade was over";
    play.rest();
}

TEST_F(PetSkills, TheBirdAsksThePlayScreenForItsTwoPiecesAndOtherIdsOnlyClearTheLights) {
    Play play(*this, withMove({.board = {"C D C", "D C D"}}));
    play.rest();
    std::vector<std::string> heard;
    for (const char* name : {note::kPetBirdStep1, note::kPetBirdStep2, note::kPetBirdUsed})
        notifications().observe(play.board(), name, [&heard, name](int) { heard.push_back(name); });
    // Lit by hand, so that the unknown id has a light to clear.
    play.board().gridMatrix[Place{0, 0}]->gridSelected(true);
    play.rules().UsePetProp(999);
    EXPECT_FALSE(play.board().gridMatrix[(Place{0, 0})]->isGridSelected());
    EXPECT_TRUE(struck(play).empty());
    play.rules().UsePetProp(kBird);
    // Only the first step is announced and no piece is marked: the skill by itself goes no further
    // than asking.
    EXPECT_EQ(heard, std::vector<std::string>{note::kPetBirdStep1});
    EXPECT_TRUE(struck(play).empty());
}

}  // namespace
}  // namespace test
