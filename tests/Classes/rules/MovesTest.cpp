// Which swaps the board counts as moves, which of them the hint shows, and which swaps a fence or an
// obstacle refuses.
#include "Classes/rules/Moves.h"

#include "Classes/tutorial/qova_TutorialManager.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::UnorderedElementsAreArray;

using Marks = std::vector<std::pair<Place, std::string>>;

// Five cells a side put the centre at 2,2 with two cells on each side of it, which patterns 13 to
// 16 need: their third piece stands two cells from the centre.
constexpr int kSide = 5;
// A little longer than the interval that the settings give the hint.
constexpr float kHintPatience = 6;

// A board of plain pieces that offers no move, with the marks laid over it.
Rows grid(const Marks& marks, const std::string& fill) {
    // Symbols are kept apart in a table and joined with spaces only at the end, because one such
    // as "?-" or "CQ" is longer than a character and could not be written into a finished row by
    // its column. Marks must lie within 0 to 4; of two marks on one cell the later wins.
    std::vector<Rows> symbols(kSide, Rows(kSide, fill));
    for (const auto& [at, symbol] : marks) symbols[at.row][at.col] = symbol;
    Rows rows;
    for (const Rows& row : symbols) rows.push_back(fmt::format("{}", fmt::join(row, " ")));
    return rows;
}

// Cells without a mark become "?" among the pieces and "." among the attachments, so drawing({})
// is a board of plain pieces with nothing on them.
Drawing drawing(const Marks& pieces, const Marks& attachments = {}) {
    return {.board = grid(pieces, "?"), .attachments = grid(attachments, ".")};
}

std::vector<Place> placesOf(const Marks& marks) {
    std::vector<Place> places;
    for (const auto& [at, symbol] : marks) places.push_back(at);
    return places;
}

class Moves : public GameStage {
protected:
    // The pieces that pulse together first.
    std::vector<Place> hinted(const Play& play, float patience = kHintPatience) {
        // The wait ends at the first check that finds a pulsing piece, so the list is filled by
        // one pass over the board and holds no place twice. It stays empty when the patience runs
        // out. The pieces are then still in mid-pulse, which is why callers wait half a second
        // before they drag or measure.
        std::vector<Place> pulsing;
        waitUntil(
            [&] {
                for (const Place at : play.board().places()) {
                    if (play.at(at) && play.at(at)->scale().x > 1.05f) pulsing.push_back(at);
                }
                return !pulsing.empty();
            },
            patience);
        return pulsing;
    }
};

// Each row serves two tests: without its fence the swap has to count as a move, and with it the
// same pieces must offer none.
struct PatternCase {
    int number;
    // The pieces that make it, either three A or two specials, around the piece at the centre.
    Marks pieces;
    // The piece that is dragged. In patterns 1 to 8 and 13 to 16 it is an outer one that fills the
    // gap in a line, in 9 to 12 the centre piece steps between two others, and in 17 to 20 the
    // centre special goes onto its neighbour.
    Place from;
    Place to;
    // The fence that stands between the two, on one of their cells.
    Marks fence;
};

// The centre is 2,2; the one that a row stands for is the first move that the centre piece has.
const PatternCase kPatterns[] = {
    {1, {{{1, 1}, "A"}, {{2, 2}, "A"}, {{3, 2}, "A"}}, {1, 1}, {1, 2}, {{{1, 1}, ">"}}},
    {2, {{{1, 3}, "A"}, {{2, 2}, "A"}, {{3, 2}, "A"}}, {1, 3}, {1, 2}, {{{1, 2}, ">"}}},
    {3, {{{1, 2}, "A"}, {{2, 2}, "A"}, {{3, 1}, "A"}}, {3, 1}, {3, 2}, {{{3, 1}, ">"}}},
    {4, {{{1, 2}, "A"}, {{2, 2}, "A"}, {{3, 3}, "A"}}, {3, 3}, {3, 2}, {{{3, 2}, ">"}}},
    {5, {{{2, 1}, "A"}, {{2, 2}, "A"}, {{1, 3}, "A"}}, {1, 3}, {2, 3}, {{{1, 3}, "v"}}},
    {6, {{{2, 1}, "A"}, {{2, 2}, "A"}, {{3, 3}, "A"}}, {3, 3}, {2, 3}, {{{2, 3}, "v"}}},
    {7, {{{2, 3}, "A"}, {{2, 2}, "A"}, {{1, 1}, "A"}}, {1, 1}, {2, 1}, {{{1, 1}, "v"}}},
    {8, {{{2, 3}, "A"}, {{2, 2}, "A"}, {{3, 1}, "A"}}, {3, 1}, {2, 1}, {{{2, 1}, "v"}}},
    {9, {{{1, 1}, "A"}, {{3, 1}, "A"}, {{2, 2}, "A"}}, {2, 2}, {2, 1}, {{{2, 2}, "<"}}},
    {10, {{{1, 1}, "A"}, {{1, 3}, "A"}, {{2, 2}, "A"}}, {2, 2}, {1, 2}, {{{1, 2}, "v"}}},
    {11, {{{1, 3}, "A"}, {{3, 3}, "A"}, {{2, 2}, "A"}}, {2, 2}, {2, 3}, {{{2, 2}, ">"}}},
    {12, {{{3, 1}, "A"}, {{3, 3}, "A"}, {{2, 2}, "A"}}, {2, 2}, {3, 2}, {{{3, 2}, "^"}}},
    {13, {{{2, 1}, "A"}, {{2, 2}, "A"}, {{2, 4}, "A"}}, {2, 4}, {2, 3}, {{{2, 4}, "<"}}},
    {14, {{{2, 3}, "A"}, {{2, 2}, "A"}, {{2, 0}, "A"}}, {2, 0}, {2, 1}, {{{2, 1}, "<"}}},
    {15, {{{1, 2}, "A"}, {{2, 2}, "A"}, {{4, 2}, "A"}}, {4, 2}, {3, 2}, {{{4, 2}, "^"}}},
    {16, {{{3, 2}, "A"}, {{2, 2}, "A"}, {{0, 2}, "A"}}, {0, 2}, {1, 2}, {{{1, 2}, "^"}}},
    {17, {{{2, 2}, "?-"}, {{1, 2}, "?|"}}, {2, 2}, {1, 2}, {{{2, 2}, "^"}}},
    {18, {{{2, 2}, "?-"}, {{3, 2}, "?o"}}, {2, 2}, {3, 2}, {{{3, 2}, "^"}}},
    {19, {{{2, 2}, "?x"}, {{2, 1}, "?|"}}, {2, 2}, {2, 1}, {{{2, 2}, "<"}}},
    {20, {{{2, 2}, "?-"}, {{2, 3}, "?-"}}, {2, 2}, {2, 3}, {{{2, 3}, "<"}}},
};

TEST_F(Moves, EachPatternIsAMoveThatTheHintShowsAndThatASwapMakes) {
    for (const PatternCase& pattern : kPatterns) {
        SCOPED_TRACE(fmt::format("pattern {}", pattern.number));
        Play play(*this, drawing(pattern.pieces));
        tick();
        const Rows before = play.pieces();
        // Against what the name suggests, true means that the board has a move and false that it
        // is stuck.
        EXPECT_TRUE(play.rules().CheckGameStalemate());

        EXPECT_THAT(hinted(play), UnorderedElementsAreArray(placesOf(pattern.pieces)));
        EXPECT_EQ(play.pieces(), before) << "a board with a move is not shuffled";

        // Lets the pulse run out, so that the drag starts from pieces at their normal size.
        wait(0.5f);
        play.drag(pattern.from, pattern.to);
        EXPECT_TRUE(play.rules().isMoveUnfinished());
    }
}

TEST_F(Moves, AFenceAcrossEachPatternLeavesNoMove) {
    for (const PatternCase& pattern : kPatterns) {
        SCOPED_TRACE(fmt::format("pattern {}", pattern.number));
        Play play(*this, drawing(pattern.pieces, pattern.fence));
        tick();
        // The pieces are those of the test above, so only the fence can make the difference. It
        // also shows that the plain filling offers no move of its own.
        EXPECT_FALSE(play.rules().CheckGameStalemate());

        play.drag(pattern.from, pattern.to);
        EXPECT_FALSE(play.rules().isMoveUnfinished());
    }
}

struct BoardCase {
    const char* name;
    Marks pieces;
    Marks attachments;
    bool hasMove;
};

// Some rows are a pattern with one thing changed. The crate stands in the gap of pattern 13. Ice
// on {1, 1} holds the piece that pattern 1 has to move, while ice on {3, 2} covers one that only
// has to stay where it is, so that move remains.
const BoardCase kBoards[] = {
    {"a colour bomb among plain pieces", {{{2, 2}, "CQ"}}, {}, false},
    {"a colour bomb beside a special", {{{2, 2}, "CQ"}, {{2, 3}, "?|"}}, {}, true},
    {"a special beside a plain piece", {{{2, 2}, "?-"}}, {}, false},
    // Both match the berry between them, but not each other, and the swap is judged from the one that moves.
    {"a dandelion that would close a line with a snail",
     {{{1, 1}, "Ka"}, {{2, 2}, "A"}, {{3, 2}, "Ia"}},
     {},
     false},
    {"the piece to move under ice", {{{1, 1}, "A"}, {{2, 2}, "A"}, {{3, 2}, "A"}}, {{{1, 1}, "I"}}, false},
    {"the gap taken by a crate", {{{2, 1}, "A"}, {{2, 2}, "A"}, {{2, 3}, "G"}, {{2, 4}, "A"}}, {}, false},
    {"a line that a piece under ice is part of",
     {{{1, 1}, "A"}, {{2, 2}, "A"}, {{3, 2}, "A"}},
     {{{3, 2}, "I"}},
     true},
};

TEST_F(Moves, CountOnlySwapsThatTheRulesWouldLetStand) {
    for (const BoardCase& board : kBoards) {
        SCOPED_TRACE(board.name);
        Play play(*this, drawing(board.pieces, board.attachments));
        tick();
        EXPECT_EQ(play.rules().CheckGameStalemate(), board.hasMove);
    }
}

TEST_F(Moves, ABusyBoardCountsAsHavingAMoveButOffersNoSwap) {
    Play play(*this, drawing({{{2, 2}, "CQ"}}));
    tick();
    // The bomb alone gives no move, so the true answer further down can come only from the board
    // being busy.
    ASSERT_FALSE(play.rules().CheckGameStalemate());

    // Two plain pieces that make no line trade places and go back.
    play.drag({0, 0}, {0, 1});
    EXPECT_TRUE(play.rules().CheckGameStalemate());
    EXPECT_FALSE(findMove(play.board()));
    // These two are far from the pair that is trading places, and the same question gets a yes
    // after the rest. The refusal therefore concerns the whole board, not the pieces asked about.
    EXPECT_FALSE(play.rules().checkSwapObj(play.at({4, 3}), play.at({4, 4}), false));
    play.rest();
    EXPECT_TRUE(play.rules().checkSwapObj(play.at({4, 3}), play.at({4, 4}), false));
}

TEST_F(Moves, TheFirstPieceWithAMoveDecidesTheHint) {
    struct Case {
        const char* name;
        Marks pieces;
        std::vector<Place> hinted;
    };
    // In the first row the lower move is listed first, yet the upper one is shown, so the place on
    // the board decides. In the second, the piece at {2, 2} could make a line or join the special
    // beside it, and the three of the line pulse.
    const Case cases[] = {
        {"the upper of two moves",
         {{{3, 0}, "A"}, {{4, 1}, "A"}, {{4, 2}, "A"}, {{0, 3}, "A"}, {{1, 4}, "A"}, {{2, 4}, "A"}},
         {{0, 3}, {1, 4}, {2, 4}}},
        {"a line before two specials",
         {{{1, 1}, "A"}, {{2, 2}, "A-"}, {{3, 2}, "A"}, {{2, 3}, "?|"}},
         {{1, 1}, {2, 2}, {3, 2}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Play play(*this, drawing(row.pieces));
        EXPECT_THAT(hinted(play), UnorderedElementsAreArray(row.hinted));
    }
}

TEST_F(Moves, TheHintComesBackAfterEachIntervalAndLeavesThePiecesAsTheyWere) {
    Play play(*this, drawing(kPatterns[0].pieces));
    ASSERT_THAT(hinted(play), ::testing::SizeIs(3));
    wait(0.5f);
    // No check for an empty cell is needed, since grid() puts a piece in each one.
    for (const Place at : play.board().places())
        EXPECT_FLOAT_EQ(play.at(at)->scale().x, play.at(at)->getScaleFactor());

    // Half a second has passed since the first hint. Three more seconds must stay quiet and the
    // next three must bring it back, so the second hint comes between about 3.5 and 6.5 seconds
    // after the first.
    EXPECT_THAT(hinted(play, 3), ::testing::IsEmpty());
    EXPECT_THAT(hinted(play, 3), ::testing::SizeIs(3));
}

TEST_F(Moves, NoHintWhenTheyAreOffDuringATutorialOrOnceTheLevelIsOver) {
    struct Case {
        const char* name;
        std::function<void(Moves&)> setUp;
    };
    const Case cases[] = {
        {"hints switched off", [](Moves&) { user().setIsTips(false); }},
        {"a tutorial under way", [](Moves&) { qova_TutorialManager::getInstance()->setIsTutorial(true); }},
        {"the level over", [](Moves&) { user().setisGameFinished(true); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Play play(*this, drawing(kPatterns[0].pieces));
        row.setUp(*this);
        // Twice the usual patience is 12 seconds, enough for a hint that was merely late to show
        // up.
        EXPECT_THAT(hinted(play, 2 * kHintPatience), ::testing::IsEmpty());
        // These settings outlive the Play of one row. If hints stayed off after the first row, the
        // other two would pass whatever their own switch did.
        user().setIsTips(true);
        user().setisGameFinished(false);
        qova_TutorialManager::getInstance()->setIsTutorial(false);
    }
}

struct FenceCase {
    const char* name;
    Marks fence;
    Place from;
    Place to;
    bool isRefused;
};

// What counts is whether the fence lies between the two cells, not which piece is dragged. A right
// fence on {1, 1} stops the swap with {1, 2}, whereas one on {1, 2} stands beyond that pair and
// lets it through. Ice refuses from either side.
const FenceCase kFences[] = {
    {"a top fence, towards the piece above", {{{1, 1}, "^"}}, {1, 1}, {0, 1}, true},
    {"a top fence, from the piece above", {{{1, 1}, "^"}}, {0, 1}, {1, 1}, true},
    {"a top fence, towards the piece below", {{{1, 1}, "^"}}, {1, 1}, {2, 1}, false},
    {"a top fence, towards the piece on the left", {{{1, 1}, "^"}}, {1, 1}, {1, 0}, false},
    {"a top fence, towards the piece on the right", {{{1, 1}, "^"}}, {1, 1}, {1, 2}, false},
    {"a bottom fence, from the piece below", {{{1, 1}, "v"}}, {2, 1}, {1, 1}, true},
    {"a left fence, towards the piece on the left", {{{1, 1}, "<"}}, {1, 1}, {1, 0}, true},
    {"a right fence, from the piece on the right", {{{1, 1}, ">"}}, {1, 2}, {1, 1}, true},
    {"a right fence on the far side of the second cell", {{{1, 2}, ">"}}, {1, 1}, {1, 2}, false},
    {"ice on the first piece", {{{1, 1}, "I"}}, {1, 1}, {1, 2}, true},
    {"ice on the second piece", {{{1, 2}, "I"}}, {1, 1}, {1, 2}, true},
};

TEST_F(Moves, FencesAndIceRefuseTheSwapsAcrossThem) {
    for (const FenceCase& row : kFences) {
        SCOPED_TRACE(row.name);
        Play play(*this, drawing({}, row.fence));
        tick();
        qova_GameObj* first = play.at(row.from);
        qova_GameObj* second = play.at(row.to);
        EXPECT_EQ(play.rules().checkSwapObj(first, second, false), !row.isRefused);
        // Gives a bump one frame to begin; without it the next check could miss one that the
        // question had set off.
        tick();
        EXPECT_FALSE(first->isOnItsWay()) << "only a swap that is tried bumps";

        play.drag(row.from, row.to);
        // The second piece is the one to watch, because the first also moves when it bumps against
        // a fence. Only a real trade sets the second in motion.
        EXPECT_EQ(second->isOnItsWay(), !row.isRefused) << "the two trade places and go back";
    }
}

TEST_F(Moves, ATriedSwapAcrossAFenceBumpsTowardsItAndTheFenceShowsItself) {
    Play play(*this, drawing({}, {{{1, 1}, "^"}}));
    qova_GameObj& piece = *play.at({1, 1});
    const engine::Vec2 home = piece.home();
    play.drag({1, 1}, {0, 1});

    float farthest = 0;
    waitUntil(
        [&] {
            // Keeps the peak of the bump, as the piece is back home by the time the wait ends. The
            // peak can fall between two checks, hence the tolerance of 1 around 20.
            farthest = std::max(farthest, piece.position().y - home.y);
            return !piece.isOnItsWay();
        },
        1);
    EXPECT_NEAR(farthest, 20, 1) << "up the screen, towards the piece above";
    EXPECT_THAT(piece.position(), IsNear(home));
    std::vector<std::string> shown;
    for (const engine::Node* child : play.board().subjoinMatrix[Place{1, 1}]->children()) {
        if (const auto* armature = dynamic_cast<const engine::Armature*>(child))
            shown.push_back(armature->movement());
    }
    // One entry exactly: the fence plays a single animation for one refused swap.
    EXPECT_THAT(shown, ElementsAre(EndsWith("Antimissile")));
    EXPECT_FALSE(play.rules().isMoveUnfinished());
}

}  // namespace
}  // namespace test
