/*
 * Pins down how the text helpers treat odd input: empty pieces, stray signs, numbers too large and
 * patterns with extra percent signs. The last test builds identifiers out of fields and reads each
 * field back.
 */
#include "Classes/app/StringUtil.h"

#include <climits>

#include <gtest/gtest.h>

#include "Classes/app/UniqueIdentifier.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtilTest, TheTwoSplittersDifferInTheEmptyPiecesTheyKeep) {
    // Neither splitter keeps an empty piece after the last separator beyond what the table shows:
    // "a;;" gives "a" and one empty piece at each separator, but only "a" when a run counts as
    // one. For an empty text the first gives no pieces and the second gives one empty piece.
    const struct {
        const char* text;
        Pieces atEach;
        Pieces atRuns;
    } cases[] = {
        {"1;2;3", {"1", "2", "3"}, {"1", "2", "3"}},
        {"1;;2", {"1", "", "2"}, {"1", "2"}},
        {";5", {"", "5"}, {"", "5"}},
        {"a;;", {"a", ""}, {"a"}},
        {";", {""}, {""}},
        {"", {}, {""}},
    };
    for (const auto& [text, atEach, atRuns] : cases) {
        EXPECT_EQ(StringUtil::shareStringUtil()->split(text, ";"), atEach) << text;
        Pieces pieces;
        splitAtRuns(text, ";", pieces);
        EXPECT_EQ(pieces, atRuns) << text;
    }
}

TEST(StringUtilTest, ReadsTheNumberThatATextBeginsWith) {
    // Leading blanks and one sign are accepted, reading stops at the first other character, and a
    // number too large for an int becomes INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {"12abc", 12}, {" \t-7\r", -7}, {"+3", 3}, {"+-3", 0}, {"x1", 0}, {"", 0}, {"99999999999", INT_MAX},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(toInt(text), number) << text;
    EXPECT_EQ(toLong("100000000000001"), 100000000000001);
    EXPECT_EQ(toDecimal(" .25s"), 0.25);
    // The C library's strtod would read this word as a value; here it counts as no number.
    EXPECT_EQ(toDecimal("nan"), 0);
}

TEST(StringUtilTest, APatternTakesItsNumberAndNothingElseInItIsSpecial) {
    EXPECT_EQ(fillPattern("OBJ/snail_%d/snail_%d.ExportJson", 3), "OBJ/snail_3/snail_3.ExportJson");
    // Only the exact pair %d is replaced. In "%%d%" the first percent sign stays and the pair
    // after it becomes -1, giving "%-1%".
    EXPECT_EQ(fillPattern("%s%n%9999d{}%%d%", -1), "%s%n%9999d{}%-1%");
}

TEST(UniqueIdentifierTest, FieldsComeBackAsTheyWentInAndMissingOnesAreEmpty) {
    using Id = UniqueIdentifier;
    const std::string piece = Id::GenerateUID("A", "", "3", "H");
    // Each field is closed by its own #, so an empty one shows as two in a row and the fields
    // after it keep their places.
    EXPECT_EQ(piece, "A##3#H#");
    EXPECT_EQ((Pieces{Id::GetObjKeyByID(piece), Id::GetObjActionByID(piece), Id::GetObjColorByID(piece),
                      Id::GetObjSkillByID(piece)}),
              (Pieces{"A", "", "3", "H"}));

    const std::string cell = Id::GenerateGridUID("X", "0", "N");
    EXPECT_EQ(cell, "X#0#N#");
    EXPECT_EQ((Pieces{Id::GetGridKeyByID(cell), Id::GetGridColorByID(cell), Id::GetGridOriginByID(cell)}),
              (Pieces{"X", "0", "N"}));

    EXPECT_EQ(Id::GetSubjoinTransferByID(Id::GenerateSubjoinUID("P1", "0", "2")), "2");
    // A text without any # is all key, and the fields after it read as empty.
    EXPECT_EQ(Id::GetSubjoinKeyByID("I2"), "I2");
    EXPECT_EQ(Id::GetSubjoinTransferByID("I2"), "");
}

}  // namespace
