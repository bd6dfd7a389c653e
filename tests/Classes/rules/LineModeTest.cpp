// The mode in which a finger is drawn across matching pieces that touch in any direction.
#include "Classes/rules/qova_Line.h"
#include "Classes/rules/qova_LineMode.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A link's tag is this number plus the board index of the piece it starts from. The link from {0,
// 0} to {1, 1} therefore carries 1000 plus the index of {0, 0}, whichever piece it leads to.
constexpr int kFirstLineTag = 1000;

class LineMode : public GameStage {
protected:
    // No level asks for it, so it takes over from the swap mode here.
    static void playInLines(qova_MapLayer& board) {
        // The old logic has to leave the board while the member still points to it; once the
        // member is overwritten, nothing here could reach it any more.
        board.removeLogic->removeFromParent();
        board.removeLogic = qova_RemoveLogic::create(RemoveType::Line, &board);
        board.addChild(board.removeLogic);
    }

    // Presses on the first place and jumps from centre to centre, but never lifts, so that a test
    // can look at a half-drawn chain. The test has to call lift() itself, and the path must hold
    // at least one place.
    void trace(Play& play, const std::vector<Place>& path) {
        press(play.board().positionOfItem(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i) moveFinger(play.board().positionOfItem(path[i]));
    }

    // Finds the links by their type among the board's direct children. The pointers are borrowed
    // and the links go when the finger lifts, so ask again after lift() instead of keeping a list.
    static std::vector<const qova_Line*> connectors(const Play& play) {
        std::vector<const qova_Line*> lines;
        for (const engine::Node* child : play.board().children()) {
            if (const auto* line = dynamic_cast<const qova_Line*>(child)) lines.push_back(line);
        }
        return lines;
    }

    // Lists the places in the board's own order, not the order in which they were linked. Tests
    // that care about the chain's order read getRemoveNum() instead.
    static std::vector<Place> selected(const Play& play) {
        std::vector<Place> places;
        for (const Place at : play.board().places()) {
            if (play.at(at) && play.at(at)->getIsSelect()) places.push_back(at);
        }
        return places;
    }
};

TEST_F(LineMode, ThreeLinkedPiecesGoInTheOrderOfTheChainAndCountOneMove) {
    Play play(*this, {.board = {"A?A??", "?A???", "?????", "?????"}}, Play::Host::PlayScene);
    playInLines(play.board());
    tick();
    const int moves = play.level().movesLeft;

    trace(play, {{0, 0}, {1, 1}, {0, 2}});
    ASSERT_EQ(connectors(play).size(), 2);
    lift();
    EXPECT_THAT(connectors(play), IsEmpty());
    EXPECT_EQ(play.level().movesLeft, moves - 1);
    std::vector<int> order;
    // Read straight after the lift, while the marked pieces still stand in their cells. The path
    // goes {0, 0}, {1, 1}, {0, 2}, so numbers given row by row would come out here as 1, 3, 2.
    for (const Place at : std::vector<Place>{{0, 0}, {1, 1}, {0, 2}}) {
        EXPECT_TRUE(play.at(at)->getIsNeedRemove());
        order.push_back(play.at(at)->getRemoveNum());
    }
    EXPECT_THAT(order, ElementsAre(1, 2, 3));

    play.rest();
    EXPECT_EQ(play.board().countPieces("A"), 0);
}

TEST_F(LineMode, AChainOfTwoLeavesTheBoardAsItWas) {
    Play play(*this, {.board = {"A?A??", "?A???", "?????", "?????"}}, Play::Host::PlayScene);
    playInLines(play.board());
    tick();
    const int moves = play.level().movesLeft;
    const Rows before = play.pieces();

    trace(play, {{0, 0}, {1, 1}});
    lift();
    EXPECT_THAT(selected(play), IsEmpty());
    EXPECT_THAT(connectors(play), IsEmpty());
    // A removal that started late would show within this second, so the comparison is not made too
    // early.
    wait(1);
    EXPECT_EQ(play.pieces(), before);
    EXPECT_EQ(play.level().movesLeft, moves);
}

TEST_F(LineMode, DrawingBackOntoTheLastButOnePieceUndoesTheLastLink) {
    Play play(*this, {.board = {"A?A??", "?A???", "?????", "?????"}});
    playInLines(play.board());
    tick();

    trace(play, {{0, 0}, {1, 1}, {0, 2}, {1, 1}});
    EXPECT_THAT(selected(play), ElementsAre(Place{0, 0}, Place{1, 1}));
    ASSERT_EQ(connectors(play).size(), 1);
    // The way back to {1, 1} drops {0, 2} and the link that led to it. What stays is the link that
    // starts at {0, 0}, and its tag proves that the right one went.
    EXPECT_EQ(connectors(play)[0]->tag(), kFirstLineTag + play.board().indexOf({0, 0}));
    lift();
    wait(1);
    EXPECT_EQ(play.board().countPieces("A"), 3);
}

TEST_F(LineMode, LinksEachPieceOnceAndOnlyMatchingOnes) {
    Play play(*this, {.board = {"AAB??", "AAB??", "?????", "?????"}});
    playInLines(play.board());
    tick();

    // Back to the first is not a step back, since the last but one is another; the B never matches.
    trace(play, {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 2}, {1, 0}});
    EXPECT_THAT(selected(play), ElementsAre(Place{0, 0}, Place{0, 1}, Place{1, 0}, Place{1, 1}));
    // Touches that are turned down leave the end of the chain at {1, 1}, so {1, 0} still joins
    // from there: four pieces, three links.
    EXPECT_EQ(connectors(play).size(), 3);
    lift();
    std::vector<int> order;
    for (const Place at : std::vector<Place>{{0, 0}, {0, 1}, {1, 1}, {1, 0}})
        order.push_back(play.at(at)->getRemoveNum());
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4));
}

TEST_F(LineMode, ATouchWhilePiecesFallStartsNoChain) {
    Play play(*this, {.board = {"A?A??", "?A???", "?????", "B?B??"}});
    playInLines(play.board());
    tick();
    trace(play, {{0, 0}, {1, 1}, {0, 2}});
    lift();
    // Without a piece in motion the second trace would prove nothing, hence the assertion. The
    // pieces touched next lie below the gaps and do not fall themselves, so it is the state of the
    // board that refuses them.
    ASSERT_TRUE(waitUntil(
        [&] {
            return play.board().objMatrix.any([](const qova_GameObj& piece) { return piece.getIsMoveing(); });
        },
        2));

    trace(play, {{3, 0}, {2, 1}});
    EXPECT_THAT(selected(play), IsEmpty());
    EXPECT_THAT(connectors(play), IsEmpty());
    lift();
}

TEST_F(LineMode, EachLinkLiesAlongTheTwoPiecesItJoins) {
    struct Case {
        Place to;
        float rotation;
    };
    // Degrees run clockwise from a link to the right: down is 90, left 180, up 270. Rows grow
    // downwards, so {1, 3} lies up and to the right of {2, 2} and gets 315.
    const Case cases[] = {
        {{2, 1}, 180}, {{2, 3}, 0},   {{1, 2}, 270}, {{3, 2}, 90},
        {{1, 1}, 225}, {{3, 1}, 135}, {{1, 3}, 315}, {{3, 3}, 45},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("to {},{}", row.to.row, row.to.col));
        Rows board{"?????", "?????", "??A??", "?????", "?????"};
        // These rows have one character for each cell and no spaces, so the column is also the
        // index into the string.
        board[row.to.row][row.to.col] = 'A';
        Play play(*this, {.board = board});
        playInLines(play.board());
        tick();

        trace(play, {{2, 2}, row.to});
        ASSERT_EQ(connectors(play).size(), 1);
        const qova_Line& line = *connectors(play)[0];
        EXPECT_FLOAT_EQ(line.rotation(), row.rotation);
        EXPECT_THAT(line.position(),
                    IsNear((play.at({2, 2})->position() + play.at(row.to)->position()) / 2.0f));
        EXPECT_EQ(line.z(), boardZ::kConnector);
        EXPECT_EQ(line.tag(), kFirstLineTag + play.board().indexOf({2, 2}));
        lift();
    }
}

}  // namespace
}  // namespace test
