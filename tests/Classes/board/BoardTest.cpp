// Boards built from drawn levels: their shape, their frame, the cells' and pieces' kinds and what a hit makes
// of them.
#include <limits>
#include <set>

#include "Classes/board/qova_MapLayer.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "engine/action/Actions.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using namespace engine;

class BoardTest : public GameStage {
protected:
    // No piece of the board stands in a row or column of three.
    static bool hasNoLine(const qova_MapLayer& board) {
        // A line is found from whichever of its pieces is asked first, as each is tested for the
        // longest run through it.
        return !board.objMatrix.any(
            [&](qova_GameObj& piece) { return board.removeLogic->longestRunThrough(piece).isLine(); });
    }
};

// By the name after "UI/Piece/Piece_", in alphabetical order.
std::vector<std::string> framePiecesOn(const qova_GameGrid& cell) {
    static const std::vector<std::string> kNames = {
        "1",     "2",     "3",     "4",        "C",        "C_1",      "C_2",
        "C_3",   "C_4",   "C_3_1", "C_3_2",    "C_3_3",    "C_3_4",    "C_4_1",
        "C_4_2", "C_4_3", "C_4_4", "Corner_1", "Corner_2", "Corner_3", "Corner_4"};
    std::vector<std::string> found;
    for (const Node* child : cell.tileSprite->children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        // Children with other pictures are passed over, and a picture that is used twice is listed
        // twice, so the result tells how many of each there are.
        for (const std::string& name : kNames) {
            if (sprite && sprite->picture() == pictures().get(fmt::format("UI/Piece/Piece_{}.png", name)))
                found.push_back(name);
        }
    }
    // Sorted by character code, so digits come before letters and "C_4_4" before "Corner_1". The
    // expected lists have to be written in this order.
    std::ranges::sort(found);
    return found;
}

TEST_F(BoardTest, HolesGetNoPieceNorAttachmentAndTheRestIsACheckerboard) {
    // Both "_" and "#" make holes. Three of the attachments are drawn on holes on purpose and must
    // not appear.
    Play play(*this, {.board = {"_ . . #",  //
                                ". . . .", "# . . _"},
                      .attachments = {"I . . I",  //
                                      ". I2 . .", ". . . T"}});
    qova_MapLayer& board = play.board();
    ASSERT_EQ(board.rows, 3);
    ASSERT_EQ(board.cols, 4);
    for (const Place at : board.places()) {
        SCOPED_TRACE(::testing::PrintToString(at));
        const qova_GameGrid& cell = *board.gridMatrix[at];
        // The four corners: in the last row the columns divisible by three are 0 and 3.
        const bool isHole = (at.row == 0 && (at.col == 0 || at.col == 3)) || (at.row == 2 && at.col % 3 == 0);
        EXPECT_EQ(cell.getIsNull(), isHole);
        EXPECT_EQ(board.objMatrix[at] == nullptr, isHole);
        if (isHole) {
            EXPECT_EQ(board.subjoinMatrix[at], nullptr);
            // A hole has no tile to compare, so the rest of the loop is for real cells.
            continue;
        }
        // The colour follows the sum of row and column: (1, 1) gives 2, which is even, and takes
        // the first tile; (0, 1) takes the second.
        const char* tile = (at.row + at.col) % 2 == 0 ? "UI/MapUI/game_map_1.png" : "UI/MapUI/game_map_2.png";
        EXPECT_EQ(cell.tileSprite->picture(), pictures().get(tile));
        EXPECT_EQ(cell.position(), board.positionOfItem(at));
    }
    EXPECT_EQ(board.subjoinMatrix[(Place{1, 1})]->GetSubjoin().key, "I2");
    EXPECT_EQ(board.subjoinMatrix[(Place{1, 0})], nullptr);
    EXPECT_TRUE(hasNoLine(board));
}

// Once a cell target is met, the rest of its kind turns back into plain cells, each once; a cell that is
// already on its way to its follow-up goes on there.
TEST_F(BoardTest, ACellTurnsBackToPlainOnceButNotWhileItIsBeingRemoved) {
    Play play(*this, {.board = {"? ? ?", "? ? ?"}, .cells = {"M2 M2 .", ". . ."}});
    qova_MapLayer& board = play.board();
    // The removal has to start before the cell is asked to turn back, since the test is about a
    // cell that is already under way. It ends as "M", the follow-up of "M2", and not as the plain
    // "X".
    board.gridMatrix[(Place{0, 1})]->RemoveGrid();
    board.gridMatrix[(Place{0, 1})]->recoverToNormal();
    board.gridMatrix[(Place{0, 0})]->recoverToNormal();
    // The second request comes while the first is still being carried out. Were it taken up as
    // well, two new cells would end up at this place, which the count of children below would
    // show.
    board.gridMatrix[(Place{0, 0})]->recoverToNormal();
    ASSERT_TRUE(waitUntil(
        [&] { return !board.gridMatrix.any([](auto& cell) { return cell.getIsRemoveing(); }); }, 5));

    EXPECT_EQ(board.gridMatrix[(Place{0, 0})]->kindKey(), "X");
    EXPECT_EQ(board.gridMatrix[(Place{0, 1})]->kindKey(), "M");
    for (const Place at : board.places()) {
        const auto standsThere = [&](const Node* child) {
            const auto* cell = dynamic_cast<const qova_GameGrid*>(child);
            return cell && cell->place() == at;
        };
        EXPECT_EQ(std::ranges::count_if(board.children(), standsThere), 1) << ::testing::PrintToString(at);
    }
}

TEST_F(BoardTest, CellsAndPointsMapBothWays) {
    user().settopHeight(200);
    user().setbottomHeight(200);
    Play play(*this, {.board = Rows(9, ".........")});
    qova_MapLayer& board = play.board();
    // The numbers that follow hold for this size. The board is 680 wide with 20 free on each side,
    // so a cell measures 680 / 9 = 75.56 and the first centre lies at 20 + 37.78 = 57.78. Eight
    // cells on, it is 662.22.
    ASSERT_EQ(director().visibleSize(), Size(720, 1280));

    EXPECT_THAT(board.positionOfItem(0, 0), IsNear(Vec2(57.78f, 942.22f)));
    EXPECT_THAT(board.positionOfItem(8, 8), IsNear(Vec2(662.22f, 337.78f)));
    EXPECT_NEAR(board.cellSize, 680 / 9.0f, 0.001f);
    for (const Place at : board.places()) {
        const Vec2 centre = board.positionOfItem(at);
        EXPECT_EQ(board.getRowByPosition(centre), at.row);
        EXPECT_EQ(board.getColByPosition(centre), at.col);
    }
    // The upper edge is at 942.22 + 37.78 = 980. A point exactly on it still belongs to row 0, and
    // one point higher gives -1.
    const float top = 942.22f + board.cellSize / 2;
    EXPECT_EQ(board.getRowByPosition({360, top}), 0);
    EXPECT_EQ(board.getRowByPosition({360, top + 1}), -1);
    EXPECT_EQ(board.getColByPosition({19, 600}), -1);
    // Below the board the row is not cut off at the last one, so a caller has to test it against
    // the number of rows.
    EXPECT_GE(board.getRowByPosition({360, 200}), 9);
    // Row 9 is the first one past the board; the call must refuse it and not look for a piece
    // there.
    EXPECT_FALSE(board.canPropUsedOnObj("C", 9, 4));
    EXPECT_TRUE(board.canPropUsedOnObj("C", 8, 4));
}

TEST_F(BoardTest, EachCellIsFramedByItsNeighbours) {
    struct Case {
        Rows board;
        Place at;
        std::vector<std::string> pieces;
    };
    // An open side brings two equal pieces and an outer corner one more: the cell at (0, 0) has
    // two open sides and so 2 + 2 + 1 = 5 pieces. A hole gets pieces as well, according to the
    // squares next to it.
    const Case cases[] = {
        {{"...", "...", "..."}, {1, 1}, {}},
        {{"...", "...", "..."}, {0, 1}, {"C_3_2", "C_3_2"}},
        {{"...", "...", "..."}, {0, 0}, {"C_3_2", "C_3_2", "C_3_4", "C_3_4", "C_4_1"}},
        {{"...", "...", "..."}, {2, 2}, {"C_3_1", "C_3_1", "C_3_3", "C_3_3", "C_4_4"}},
        // A hole in the middle is framed on all four sides.
        {{"...", "._.", "..."}, {1, 1}, {"1", "2", "3", "4"}},
        // Its only square neighbour is the one up on the left.
        {{". _ _", "_ _ _", "_ _ _"}, {1, 1}, {"C", "C", "C", "C", "Corner_4"}},
        // In the top row, between two squares.
        {{"._.", "...", "..."}, {0, 1}, {"3", "4", "C_3", "C_4", "C_4_1", "C_4_2"}},
        // At the board's left side, below a square and above a hole.
        {{"...", "_..", "_.."}, {1, 0}, {"2", "C", "C_1", "C_4", "C_4_3"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::PrintToString(row.board));
        Play play(*this, {.board = row.board});
        qova_MapLayer& board = play.board();
        // A cell is made afresh for the place, framed from its neighbours on the board, so one
        // cell can be examined apart from the ones the board has built.
        const qova_GameGrid* cell =
            qova_GameGrid::createFramed(board, row.at, board.gridMatrix[row.at]->kindKey());
        EXPECT_EQ(framePiecesOn(*cell), row.pieces);
    }
}

TEST_F(BoardTest, AnyDealFinishesWithoutALine) {
    // Weights that cannot be followed to the letter: with A alone every row would be a line, and
    // others are empty, all zero, or name something that is no plain colour. The deal has to fill
    // the board all the same.
    const std::map<std::string, int> spawns[] = {
        {{"A", 100}}, {{"A", 100}, {"B", 100}}, {}, {{"A", 0}, {"B", 0}}, {{"A", 0}, {"G", 100}},
        {{"I", 100}}, {{"nothing", 100}},
    };
    for (const auto& spawn : spawns) {
        SCOPED_TRACE(::testing::PrintToString(spawn));
        Play play(*this, {.board = Rows(6, "......"), .spawn = spawn});
        int pieces = 0;
        for (const qova_GameObj& piece : play.board().objMatrix) pieces += piece.isOnBoard();
        // Six rows of six, so no cell may stay empty to avoid a line.
        EXPECT_EQ(pieces, 36);
        EXPECT_TRUE(hasNoLine(play.board()));
    }
}

TEST_F(BoardTest, ABoardWithoutAPlaySceneTopsUpItsSnailsAndPlays) {
    Play play(*this, {.board = {"A A ? A ?",  //
                                "? ? ? ? ?", "? ? ? ? ?"},
                      .cells = {". . . . .",  //
                                "+I +I +I +I +I", "+I +I +I +I +I"},
                      .ranges = {{"I", {3, 4}}}});
    EXPECT_EQ(play.board().gameScene, nullptr);
    // The lower end of the range given for "I" has to be reached as soon as the board stands,
    // before any move.
    EXPECT_GE(play.board().countPieces("I"), 3);
    // The snails that were put in take a moment to arrive.
    play.rest();
    // Moves the fourth piece of the top row one to the left, which makes three A in a row from (0,
    // 0) on.
    play.swap({0, 3}, {0, 2});
    EXPECT_NE(play.symbolAt({0, 0}), "A");
}

TEST_F(BoardTest, AHitChangesNeighboursCellsAndAttachmentsToTheirFollowUps) {
    // The swap lines up the three berries of the middle row, so (1, 0) is hit and (0, 0) is beside the line.
    struct Case {
        std::string neighbour;
        std::string cell;
        std::string attachment;
        std::string neighbourAfter;  // what stands at (0, 0) after the move, "" for no matter
        std::string cellAfter;
        std::string attachmentAfter;  // "" for none
        bool isPieceSpared;
    };
    // One hit takes one step: "M2" becomes "M", "M" becomes plain, and "I2" becomes "I". Ice takes
    // the hit in place of its piece, while "J" goes together with the piece. "G2" is not changed
    // by a line beside it, unlike "G" and "G1".
    const Case cases[] = {
        {"Q2", ".", ".", "Q", "X", "", false},  {"Q", ".", ".", "", "X", "", false},
        {"G", ".", ".", "", "X", "", false},    {"G1", ".", ".", "", "X", "", false},
        {"G2", ".", ".", "G2", "X", "", false}, {"?", "M2", ".", "", "M", "", false},
        {"?", "M", ".", "", "X", "", false},    {"?", "Ca", ".", "", "X", "", false},
        {"?", "Cb", ".", "", "C", "", false},   {"?", ".", "I2", "", "X", "I", true},
        {"?", ".", "I", "", "X", "", true},     {"?", ".", "J", "", "X", "", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("{} on {} under {}", row.neighbour, row.cell, row.attachment));
        Play play(*this, {.board = {row.neighbour + " ? ? ?",  //
                                    "A A B A", "? ? ? ?"},
                          .cells = {". . . .",  //
                                    row.cell + " . . .", ". . . ."},
                          .attachments = {". . . .",  //
                                          row.attachment + " . . .", ". . . ."}});
        // The reference keeps the piece alive after it has left the board, so that it can still be
        // asked at the end.
        engine::RefPtr<qova_GameObj> struck = play.at({1, 0});
        const int before = play.board().countPieces(row.neighbour);
        // Turns "A A B A" into "A A A B", a line over columns 0 to 2.
        play.swap({1, 2}, {1, 3});

        if (!row.neighbourAfter.empty()) {
            EXPECT_EQ(play.symbolAt({0, 0}), row.neighbourAfter);
        }
        // What falls in afterwards is left to chance, so the number of pieces of the old kind
        // shows that one of them went. Dealt pieces and "G2" are left out, as there is no such
        // change to count.
        if (row.neighbour != "?" && row.neighbourAfter != row.neighbour) {
            EXPECT_EQ(play.board().countPieces(row.neighbour), before - 1);
        }
        EXPECT_EQ(play.board().gridMatrix[(Place{1, 0})]->kindKey(), row.cellAfter);
        const qova_GameSubjoin* attachment = play.board().subjoinMatrix[(Place{1, 0})];
        EXPECT_EQ(attachment ? attachment->GetSubjoin().key : "", row.attachmentAfter);
        // Once free of its ice the piece that was spared may slide on.
        EXPECT_EQ(struck->isOnBoard(), row.isPieceSpared);
    }
}

TEST_F(BoardTest, ARemovedPlainPieceHandsOnItsSpecialAndAColourBombItsLantern) {
    struct Case {
        std::string piece;
        SkillType handOn;
        std::string after;
    };
    // The kind decides what becomes of the skill. A plain A takes its mark, and a snail of colour
    // c leaves a C with the area mark. A crate passes nothing on, and "Q2" just moves on to "Q".
    const Case cases[] = {
        {"A", SkillType::Column, "A|"}, {"A", SkillType::Row, "A-"},   {"A", SkillType::ColourBomb, "CQ"},
        {"Ic", SkillType::Area, "Co"},  {"G", SkillType::Column, "0"}, {"Q2", SkillType::Row, "Q"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.piece);
        Play play(*this, {.board = {"? ? ?",  //
                                    "? " + row.piece + " ?", "? ? ?"},
                          .spawn = {{"D", 100}}});
        play.rules().CheckObj(play.at({1, 1}), row.handOn);
        // Nothing falls into the cell before it has been handed on.
        for (int frame = 0; frame < 120 && play.at({1, 1}) && play.at({1, 1})->getIsRemoveing(); ++frame)
            tick();
        EXPECT_EQ(play.symbolAt({1, 1}), row.after);
        if (const qova_GameObj* heir = play.at({1, 1})) {
            EXPECT_TRUE(heir->getIgnoreCheck());
        }
    }
}

TEST_F(BoardTest, APieceIsMadeAsItsIdentifierSays) {
    struct Case {
        std::string identifier;
        std::string key;
        int colourNumber;
        SkillType skill;
        ActionType action;
        std::string movementPrefix;
    };
    // An identifier has four fields, each closed by "#": kind, action, colour and skill, with "@"
    // for none. "B#B#0#V#" is thus an acorn with a bomb and the column skill. The colour counts
    // for kinds that come in colours, so the 3 is dropped for "C" but makes the snail "snail_3".
    const Case cases[] = {
        {"A#@#0#H#", "A", 0, SkillType::Row, ActionType::None, "berry"},
        {"C#@#3#@#", "C", 0, SkillType::None, ActionType::None, "flower"},
        {"B#B#0#V#", "B", 0, SkillType::Column, ActionType::Bomb, "acorn"},
        {"D#T#0#X#", "D", 0, SkillType::Diagonals, ActionType::TimeBonus, "leaf"},
        {"E#@#0#O#", "E", 0, SkillType::Area, ActionType::None, "dewdrop"},
        // Only a kind that can be special becomes one.
        {"G#@#0#H#", "G", 0, SkillType::None, ActionType::None, "crate"},
        {"CQ#@#0#C#", "CQ", 0, SkillType::ColourBomb, ActionType::None, "qova_caiqiu"},
        {"I#@#3#@#", "I", 3, SkillType::None, ActionType::None, "snail_3"},
        {"M#@#6#@#", "M", 6, SkillType::None, ActionType::None, "jar_6"},
    };
    Play play(*this, {.board = {"? ? ?"}});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.identifier);
        const qova_GameObj* piece = play.board().addPiece({0, 1}, row.identifier);
        EXPECT_EQ(piece->kindKey(), row.key);
        EXPECT_EQ(piece->GetOBJ().colourNumber, row.colourNumber);
        EXPECT_EQ(piece->getObjSkillType(), row.skill);
        EXPECT_EQ(piece->getObjActionType(), row.action);
        EXPECT_EQ(piece->GetOBJ().movementPrefix, row.movementPrefix);
        // A colour bomb is a kind of its own and wears no extra armature for its skill, unlike the
        // other specials.
        EXPECT_EQ(piece->skillArmature != nullptr,
                  row.skill != SkillType::None && row.skill != SkillType::ColourBomb);
        EXPECT_EQ(piece->numLabel, nullptr);
    }

    // A coloured kind of no given colour takes one of the level's plain colours.
    for (int i = 0; i < 20; ++i) {
        const int colour = play.board().addPiece({0, 1}, "I#@#0#@#")->GetOBJ().colourNumber;
        EXPECT_GE(colour, 2);
        EXPECT_LE(colour, 6);
    }
}

TEST_F(BoardTest, ADandelionCountsDownFromWithinItsLevelsRange) {
    struct Case {
        std::map<std::string, std::pair<int, int>> ranges;
        int least;
        int most;
    };
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    // Without a range the count is 5. A range whose ends are the wrong way round gives its first
    // number, here 6. The last case reaches the largest int, where adding one to the upper end
    // would overflow.
    const Case cases[] = {{{}, 5, 5},
                          {{{"K", {2, 6}}}, 2, 6},
                          {{{"K", {3, 3}}}, 3, 3},
                          {{{"K", {6, 2}}}, 6, 6},
                          {{{"K", {1, kMost}}}, 1, kMost}};
    for (const Case& row : cases) {
        Play play(*this, {.board = {"? K ?"}, .ranges = row.ranges});
        std::set<int> counts;
        for (int i = 0; i < 20; ++i) {
            qova_GameObj& dandelion = *play.board().addPiece({0, 1}, "K#@#0#@#");
            const int count = dandelion.getdeathclockNum();
            counts.insert(count);
            EXPECT_GE(count, row.least);
            EXPECT_LE(count, row.most);
            ASSERT_NE(dandelion.numLabel, nullptr);
            EXPECT_EQ(dandelion.numLabel->text(), std::to_string(count));
        }
        // Twenty draws from a range of more than one count do not all give the same.
        EXPECT_EQ(counts.size() > 1, row.least < row.most) << row.least << " to " << row.most;
        qova_GameObj& dandelion = *play.at({0, 1});
        // From 2 the first step leaves 1 and reports that the piece goes on; the second uses up
        // the count and reports false.
        dandelion.setCountdown(2);
        EXPECT_TRUE(dandelion.upDeathclockNum());
        EXPECT_EQ(dandelion.numLabel->text(), "1");
        EXPECT_FALSE(dandelion.upDeathclockNum());
        // One that has run out stays out, however far below nothing it was drawn.
        dandelion.setCountdown(kLeast);
        EXPECT_FALSE(dandelion.upDeathclockNum());
        EXPECT_EQ(dandelion.numLabel->text(), "0");
    }
}

TEST_F(BoardTest, ABombInACornerBlastsOnlyTheBoardAroundIt) {
    Play play(*this, {.board = {"B* ? ? ?",  //
                                "?  ? ? ?", "?  ? ? ?"},
                      .spawn = {{"D", 100}}});
    // References keep the blasted pieces alive, so they can be asked after the board has let them
    // go.
    std::vector<RefPtr<qova_GameObj>> inBlock, outside;
    for (const Place at : play.board().places()) {
        (at.row <= 1 && at.col <= 1 ? inBlock : outside).emplace_back(play.at(at));
    }
    // The blast covers the cells around the bomb, and in the corner just rows 0 and 1 and columns
    // 0 and 1 of it lie on the board. That makes four pieces, the bomb among them.
    play.rules().CheckObj(play.at({0, 0}), SkillType::None);
    play.rest();
    for (const auto& piece : inBlock)
        EXPECT_FALSE(piece->isOnBoard()) << ::testing::PrintToString(piece->place());
    for (const auto& piece : outside) {
        // Pieces below the blast are not judged, as new ones fall into their columns and may
        // change them again.
        if (piece->place().col >= 2) {
            EXPECT_TRUE(piece->isOnBoard()) << ::testing::PrintToString(piece->place());
        }
    }
}

TEST_F(BoardTest, AnArmatureComesBackFromItsPoolBare) {
    Play play(*this, {.board = {"? A- ?",  //
                                "? ? ?", "? ? ?"}});
    qova_GameObj& special = *play.at({0, 1});
    ASSERT_NE(special.skillArmature, nullptr);
    // The armature is made as untidy as it can get, with children on it and a move of five seconds
    // still running, so that the checks on the heir have something to find.
    special.RemoveByColor();
    special.objArmature->run(engine::moveBy(5, {0, 30}));
    tick();
    MyArmature* worn = special.objArmature;
    ASSERT_FALSE(worn->children().empty());

    PoolManage& pools = *PoolManage::SharedPoolManage();
    // Empties the pool, so that the armature given back next is the one the heir receives.
    pools.onExit();
    special.discard();
    qova_GameObj* heir = play.board().addPiece({0, 1}, pieceIdentifier("A"));
    ASSERT_EQ(heir->objArmature, worn);
    EXPECT_THAT(worn->children(), ::testing::IsEmpty());
    EXPECT_EQ(heir->skillArmature, nullptr);
    EXPECT_EQ(heir->actionArmature, nullptr);
    EXPECT_TRUE(worn->isVisible());
    // Back at the origin, although the move had begun and had most of its time left.
    EXPECT_EQ(worn->position(), Vec2());
    EXPECT_EQ(heir->getObjActionType(), ActionType::None);

    // The pool is first in, first out, and keeps only the six plain kinds.
    MyArmature* first = MyArmature::create("berry");
    MyArmature* second = MyArmature::create("berry");
    pools.pushMyArmatureByKey(first, "A");
    pools.pushMyArmatureByKey(second, "A");
    // An armature is hidden while it waits in the pool and shown again when a piece takes it, as
    // the heir's was above.
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(pools.GetMyArmatureByKey("A"), first);
    EXPECT_EQ(pools.GetMyArmatureByKey("A"), second);
    // Both have been handed out by now, so a third request must be met with another armature.
    EXPECT_NE(pools.GetMyArmatureByKey("A"), second);
    MyArmature* crate = MyArmature::create("crate");
    pools.pushMyArmatureByKey(crate, "G");
    // Crates are not kept, so asking for one does not bring back the one just given. The pointer
    // is compared and never followed.
    EXPECT_NE(pools.GetMyArmatureByKey("G"), crate);
}

TEST_F(BoardTest, APlainPieceDiscardedTwiceGivesItsArmatureBackOnce) {
    Play play(*this, {.board = {"? A ?",  //
                                "? ? ?", "? ? ?"}});
    qova_GameObj& piece = *play.at({0, 1});
    MyArmature* worn = piece.objArmature;
    PoolManage& pools = *PoolManage::SharedPoolManage();
    // Starting from an empty pool, whatever it holds later for "A" came from this piece.
    pools.onExit();
    piece.discard();
    // The first call has already given the armature away and cleared the pointer, so the second
    // must find nothing to hand over.
    piece.discard();
    EXPECT_EQ(piece.objArmature, nullptr);

    MyArmature* taken = pools.GetMyArmatureByKey("A");
    EXPECT_EQ(taken, worn);
    // The second request is what tells the difference: had the armature been stored twice, it
    // would come out again here and two pieces would wear the same one. An empty pool still
    // answers, with another armature and not with null.
    MyArmature* next = pools.GetMyArmatureByKey("A");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, worn) << "in the pool twice";
}

}  // namespace
}  // namespace test
