// How the tables of pieces, cells, attachments, actions and bosses are read.
#include <map>

#include "Classes/data/ActionData.h"
#include "Classes/data/qova_BossData.h"
#include "Classes/data/qova_GameObjData.h"
#include "Classes/data/qova_GameSubjoinData.h"
#include "Classes/data/qova_GridData.h"
#include "Classes/data/qova_LevelData.h"
#include "engine/io/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The load helper turns sparse rows into CSV text and reads them back through initData, so the
// tests exercise the same parsing as a table on disk. Each call overwrites the file and fills a
// new object.
class KindTablesTest : public test::Stage {
protected:
    using Cells = std::map<int, std::string>;

    // Each row gives only the columns that matter to it, and is as short as they allow.
    template <class Data>
    Data load(std::string_view file, const std::vector<Cells>& rows) {
        std::string text = "header\n";
        // The row is taken by value because row[column] inserts an empty cell for each column that
        // was not given.
        for (Cells row : rows) {
            // The highest column given ends the line, so a row must have at least one cell. {{18,
            // "d"}} becomes eighteen commas and then d.
            const int last = row.rbegin()->first;
            for (int column = 0; column <= last; ++column) text += row[column] + (column < last ? "," : "\n");
        }
        resources.write(file, text);
        Data data;
        data.initData();
        return data;
    }

    qova_GameObjData loadPieces(const std::vector<Cells>& rows) {
        return load<qova_GameObjData>("CSV/GameObj.csv", rows);
    }
};

TEST_F(KindTablesTest, AKeyGivesItsFirstRowAndAnUnknownOneTheLast) {
    // Column 1 is the colour. The two rows for A differ in it, which tells the first from the
    // second, and the x of B is no number and reads as 0. B also stops there, so its later fields
    // show what absent columns give.
    auto pieces = loadPieces({{{0, "A"}, {1, "1"}, {26, "4"}}, {{0, "A"}, {1, "2"}}, {{0, "B"}, {1, "x"}}});
    // Loading again must not append, or the size below would be 6.
    pieces.initData();
    ASSERT_EQ(pieces.GetOBJData().size(), 3u);
    EXPECT_EQ(pieces.GetOBJByKey("A").colour, 1);
    const OBJ& last = pieces.GetOBJByKey("nobody");
    EXPECT_EQ(last.key, "B");
    EXPECT_EQ(last.colour, 0);
    EXPECT_EQ(last.neighbourColour, 0);
    EXPECT_EQ(last.falls, Flag::Unset);
    EXPECT_EQ(last.motion, Motion::Other);
}

TEST_F(KindTablesTest, AMissingTableStaysEmpty) {
    engine::files().setResourceFolders({resources.path()});
    qova_GameObjData pieces;
    pieces.initData();
    // The failed load is reported as a miss, and claiming it here also checks that there was just
    // the one.
    EXPECT_THAT(claimMisses(), ElementsAre("table CSV/GameObj.csv"));
    resources.write("CSV/GameObj.csv", "header\nA,1\n");
    // The file exists by now, but the first attempt counts as the load, so this call does not try
    // again.
    pieces.initData();
    EXPECT_THAT(pieces.GetOBJData(), IsEmpty());
    // With no rows there is no last one to fall back on, and the lookup gives a blank piece.
    EXPECT_EQ(pieces.GetOBJByKey("A").key, "");
}

TEST_F(KindTablesTest, EachOfAPiecesFlagsHasItsOwnColumn) {
    const std::map<int, bool OBJ::*> flags = {
        {3, &OBJ::matchable},         {4, &OBJ::movable},      {9, &OBJ::harmsNeighbours},
        {10, &OBJ::harmsWhenBlasted}, {11, &OBJ::hitsCell},    {12, &OBJ::hitByLightning},
        {13, &OBJ::canBeSpecial},     {14, &OBJ::hitByBlasts}, {15, &OBJ::canCarryAction},
        {22, &OBJ::normal},
    };
    // One flag is set at a time and all of them are read, so a flag that reads a neighbouring
    // column fails both for its own column and for the other.
    for (const auto& [set, _] : flags) {
        // The piece is copied, since the table it comes from is a temporary that ends with this
        // statement.
        const OBJ kind = loadPieces({{{set, "Y"}}}).GetOBJData().at(0);
        for (const auto& [column, flag] : flags) EXPECT_EQ(kind.*flag, column == set) << set << " " << column;
    }
}

TEST_F(KindTablesTest, APiecesCodesListsAndColoursAreParsed) {
    const auto pieces = loadPieces({
        {{0, "a"},
         {6, "N"},
         {8, "1"},
         {16, "2"},
         {17, "b#@#0#@#"},
         {20, "10;20;30"},
         {23, "A;BC"},
         {24, "D"}},
        {{0, "b"}, {6, "a"}, {8, "2"}, {16, "2"}, {17, "B"}, {20, "10;20"}},
        {{0, "c"}, {16, "2"}, {17, "N"}},
    });
    const OBJ& a = pieces.GetOBJByKey("a");
    // N in column 6 means no follow-up. In column 8 a 1 leaves hitByNeighbours false and the 2 of
    // b sets it. The text in column 17 is kept whole, separators included.
    EXPECT_EQ(std::tie(a.followUp, a.hitByNeighbours, a.mergesInto, a.stopsMerge),
              std::tuple("", false, "b#@#0#@#", false));
    EXPECT_EQ(a.scoreColour, (engine::Colour{10, 20, 30}));
    EXPECT_TRUE(a.boosters.contains("BC") && a.petSkills.contains("D"));
    // Entries match whole, so B is not found inside BC, and D belongs to the pet skills of the
    // next column, not to the boosters.
    EXPECT_FALSE(a.boosters.contains("B") || a.boosters.contains("D"));
    // A B in column 17 is a code and not the key of a piece: it sets stopsMerge and leaves
    // mergesInto empty.
    const OBJ& b = pieces.GetOBJByKey("b");
    EXPECT_EQ(std::tie(b.followUp, b.hitByNeighbours, b.mergesInto, b.stopsMerge),
              std::tuple("a", true, "", true));
    // A colour needs all three parts; 10;20 has two, so it falls back to white.
    EXPECT_EQ(b.scoreColour, engine::kWhite);
    EXPECT_EQ(pieces.GetOBJByKey("c").mergesInto, "");
}

TEST_F(KindTablesTest, PiecesLoadOneFileMoreThanTheirVariantsAndStopAtAnEmptyName) {
    const auto pieces =
        loadPieces({{{18, "a%d%s"}, {21, "2"}}, {{21, "1"}}, {{18, "b%d"}}, {{0, "C"}}, {{18, "d"}}});
    // Two variants give three files, and only %d is filled in, so %s stays. The row with a count
    // but no name adds nothing and the list goes on to b%d, which has no count and is taken as it
    // stands. The row with neither ends the list, so d is absent.
    EXPECT_THAT(pieces.animationFiles(), ElementsAre("a1%s", "a2%s", "a3%s", "b%d"));
}

TEST_F(KindTablesTest, TheOtherTablesLoadAFileForEachVariantAndSkipNone) {
    const auto cells = load<qova_GridData>("CSV/Grid.csv", {{{6, "N"}}, {{6, "a%d"}, {10, "2"}}, {{6, "b"}}});
    // N stands first and is passed over without ending the list. Two variants give two files here,
    // where a piece would have three.
    EXPECT_THAT(cells.animationFiles(), ElementsAre("a1", "a2", "b"));
    const auto attachments = load<qova_GameSubjoinData>(
        "CSV/Subjoin.csv", {{{9, "N"}}, {{9, "a%d"}, {12, "2"}, {13, "4"}}, {{9, "b"}}});
    EXPECT_THAT(attachments.animationFiles(), ElementsAre("a1", "a2", "b"));
    const auto actions = load<ActionData>("CSV/Action.csv", {{{3, "N"}}, {{2, "note"}, {3, "a"}}});
    // The text in column 2 is no file name and must not turn up here.
    EXPECT_THAT(actions.animationFiles(), ElementsAre("a"));
}

// A kind wears the plain colours, so a table that gives it more is cut back to them, and says so.
TEST_F(KindTablesTest, AColourCountBeyondThePlainColoursIsCutBackToThem) {
    // The second count is the largest int, so adding the piece's extra file to it before the cut
    // would overflow.
    for (const char* count : {"7", "2147483647"}) {
        SCOPED_TRACE(count);
        test::LogCapture log;
        const auto pieces = loadPieces({{{0, "I"}, {18, "i%d"}, {21, count}}});
        const auto cells = load<qova_GridData>("CSV/Grid.csv", {{{0, "C"}, {6, "c%d"}, {10, count}}});
        EXPECT_EQ(pieces.GetOBJByKey("I").colourVariants, OBJ::kPlainColours);
        // The icon takes the number after the last plain colour, which is why a piece has one file
        // more than its variants.
        EXPECT_EQ(pieces.GetOBJByKey("I").iconColour(), OBJ::kPlainColours + 1);
        EXPECT_EQ(pieces.animationFiles().size(), OBJ::kPlainColours + 1u);
        EXPECT_EQ(cells.GetGridByKey("C").colourVariants, OBJ::kPlainColours);
        EXPECT_THAT(log.problems, ElementsAre(testing::HasSubstr("CSV/GameObj.csv: I comes in"),
                                              testing::HasSubstr("CSV/Grid.csv: C comes in")));
    }
}

// The variants number a level's burrows, two cells each, so no board could use more than half its cells'
// worth.
TEST_F(KindTablesTest, AnAttachmentsVariantsAreBoundByTheLargestBoard) {
    constexpr int kMost = LevelContent::kLongestSide * LevelContent::kLongestSide / 2;
    // 513 is the first count that is too many, as the check after the loop shows by keeping 512.
    for (const char* count : {"513", "20000000", "2147483647"}) {
        SCOPED_TRACE(count);
        test::LogCapture log;
        const auto table =
            load<qova_GameSubjoinData>("CSV/Subjoin.csv", {{{0, "P"}, {9, "p%d"}, {12, count}}});
        EXPECT_EQ(table.GetSubjoinByKey("P").fileVariants, kMost);
        EXPECT_EQ(table.animationFiles().size(), static_cast<std::size_t>(kMost));
        EXPECT_THAT(log.problems, ElementsAre(testing::HasSubstr("CSV/Subjoin.csv: P comes in")));
    }
    test::LogCapture log;
    // A count right at the bound is kept and logs nothing.
    const auto table = load<qova_GameSubjoinData>("CSV/Subjoin.csv", {{{0, "P"}, {9, "p%d"}, {12, "512"}}});
    EXPECT_EQ(table.GetSubjoinByKey("P").fileVariants, kMost);
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(KindTablesTest, ACellIsBrokenByAnyPieceOrByOneKind) {
    const auto cells = load<qova_GridData>("CSV/Grid.csv", {{{0, "a"}, {7, "ALL"}}, {{0, "b"}, {7, "H"}}});
    const Grid& any = cells.GetGridByKey("a");
    const Grid& one = cells.GetGridByKey("b");
    // ALL is a code for any piece and must not be stored as a kind, so brokenByKind stays empty.
    EXPECT_EQ(std::tie(any.brokenByAny, any.brokenByKind), std::tuple(true, ""));
    EXPECT_EQ(std::tie(one.brokenByAny, one.brokenByKind), std::tuple(false, "H"));
    // With the flags left blank it is neither a hole nor a tile, and stops nothing.
    EXPECT_FALSE(one.isHole() || one.hasTile() || one.closed);
}

TEST_F(KindTablesTest, AnAttachmentsDetailMeansWhatItsCategorySays) {
    // Column 13 is the category and column 14 the detail, which is 2 in all three rows. It means
    // colour 2 in the first, the bottom side in the second and the exit in the third. The 5 in
    // column 15 is the number to collect.
    const auto table = load<qova_GameSubjoinData>(
        "CSV/Subjoin.csv",
        {{{13, "1"}, {14, "2"}, {15, "5"}}, {{13, "3"}, {14, "2"}}, {{13, "4"}, {14, "2"}}});
    // Reading all four fields for each row shows that a detail does not leak into the fields of
    // another category.
    const auto detail = [&](int row) {
        const Subjoin& kind = table.GetGameSubjoinData().at(row);
        return std::tuple(kind.collectsColour, kind.collectsColourNumber, kind.wallSide, kind.transferEnd);
    };
    EXPECT_EQ(detail(0), std::tuple(2, 5, WallSide::None, TransferEnd::None));
    EXPECT_EQ(detail(1), std::tuple(0, 0, WallSide::Bottom, TransferEnd::None));
    EXPECT_EQ(detail(2), std::tuple(0, 0, WallSide::None, TransferEnd::Exit));
}

TEST_F(KindTablesTest, ReadsABoss) {
    resources.write("CSV/Boss.csv", "header\nA,owl,0,0\nB,fox,3,5,note,bark,yelp,howl,laugh\n");
    qova_BossData bosses;
    bosses.initData();
    EXPECT_EQ(bosses.GetBossByKey("A").skill, BossSkill::None);
    const Boss& last = bosses.GetBossByKey("nobody");
    // An unknown key gives the last row, B, whose skill code 3 is ThrowPebbles.
    EXPECT_EQ(std::tie(last.armature, last.skill, last.cooldown),
              std::tuple("fox", BossSkill::ThrowPebbles, 5));
    EXPECT_EQ(std::tie(last.attackSound, last.hitSound, last.deathSound, last.victorySound),
              std::tuple("bark", "yelp", "howl", "laugh"));
}

}  // namespace
