/*
 * Puts short texts through HCSVFile, with comma and semicolon both as separators, and compares the
 * whole table that comes out.
 */
#include "Classes/data/HCSVFile.h"

#include "tests/support/Stage.h"

namespace {

using HCSVFileTest = test::Stage;

TEST_F(HCSVFileTest, ReadsItsDialect) {
    using Rows = std::vector<std::vector<std::string>>;
    // An empty line gives no row, but one that holds just a carriage return does. A quote is
    // special only at the start of a cell, so d"e keeps its own.
    const std::pair<std::string, Rows> cases[] = {
        {"", {}},
        {"\na,b\n\n\nc", {{"a", "b"}, {"c", ""}}},
        {"a,b\r\n\r\n", {{"a", "b\r"}, {"\r", ""}}},
        {",", {{"", ""}}},
        {"a,", {{"a", ""}}},
        {R"("a,b","say ""hi""","")", {{"a,b", R"(say "hi")", ""}}},
        {R"("a"b"c,d"e, "f")", {{R"(ab"c)", R"(d"e)", R"( "f")"}}},
        {"x,\"open,to the end\ny", {{"x", "open,to the end"}, {"y", ""}}},
        {"a;b,c", {{"a", "b", "c"}}},
    };
    for (const auto& [text, expected] : cases) {
        resources.write("table.csv", text);
        HCSVFile file(",;");
        ASSERT_TRUE(file.openFile("table.csv"));
        Rows rows(file.getRows());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Asking each row for the full width shows the padding: c alone becomes c and an empty
            // cell.
            for (int column = 0; column < file.getCols(); ++column)
                rows[row].push_back(file.getData(row, column));
        }
        EXPECT_EQ(rows, expected) << text;
        EXPECT_EQ(file.getData(rows.size(), 0), "");
    }
    EXPECT_FALSE(HCSVFile(",").openFile("missing.csv"));
}

}  // namespace
