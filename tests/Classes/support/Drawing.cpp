/*
 * Turns a board drawn in short symbols into the JSON text of a level. Each board position yields
 * three codes, for its piece, its cell and its attachment, gathered row by row into three lists of
 * equal length. The piece and cell helpers work on their own copy of a symbol and strip suffixes
 * from its end, so the order of those steps matters.
 */
#include "tests/Classes/support/Drawing.h"

#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace test {
namespace {

using Symbols = std::vector<std::string>;

Symbols symbolsOf(const std::string& row) {
    Symbols symbols;
    // Without a blank, "AB" is two cells. A one-column row whose symbol has several characters
    // needs a blank, as in "A* ", or it splits into "A" and "*".
    if (row.find(' ') == row.npos) {
        for (const char letter : row) symbols.emplace_back(1, letter);
        return symbols;
    }
    std::istringstream words(row);
    for (std::string word; words >> word;) symbols.push_back(word);
    return symbols;
}

// Takes a last letter from "a" to "f" off the symbol.
int takeColour(std::string& symbol) {
    // A single character is never taken as a colour, so a bare "a" stays whole, while "Ab" gives 2
    // and leaves "A".
    if (symbol.size() < 2 || symbol.back() < 'a' || symbol.back() > 'f') return 0;
    const int colour = symbol.back() - 'a' + 1;
    symbol.pop_back();
    return colour;
}

std::string takeMark(std::string& symbol, const std::map<char, std::string>& marks) {
    const auto found = marks.find(symbol.back());
    if (found == marks.end()) return "@";
    symbol.pop_back();
    return found->second;
}

std::string pieceCode(std::string symbol, int row, int col) {
    if (symbol == "0" || symbol == "_" || symbol == "#") return " ";
    // Suffixes come off from the right, so they are written colour, skill, action: "Ab-*" loses
    // "*", then "-", then "b", and becomes "A#B#2#H#".
    const std::string action = takeMark(symbol, {{'*', "B"}, {'+', "T"}});
    const std::string skill = takeMark(symbol, {{'-', "H"}, {'|', "V"}, {'o', "O"}, {'x', "X"}});
    const int colour = takeColour(symbol);
    if (symbol == ".") symbol = "@";
    // Neighbours differ by 1 along a row and by 2 down a column, modulo 5: row 0 runs B C D E F
    // and row 1 starts at D.
    if (symbol == "?") symbol = static_cast<char>('B' + (col + 2 * row) % 5);
    return fmt::format("{}#{}#{}#{}#", symbol, action, colour, symbol == "CQ" ? "C" : skill);
}

std::string cellCode(std::string symbol, const std::string& piece) {
    // For these two board symbols the cell's own symbol is ignored.
    if (piece == "_" || piece == "#") return piece == "_" ? "E#0#N#" : "W#0#N#";
    if (symbol.front() == '+') return fmt::format("X#0#{}#", symbol.substr(1));
    const int colour = takeColour(symbol);
    return fmt::format("{}#{}#N#", symbol == "." ? "X" : symbol, colour);
}

std::string attachmentCode(const std::string& symbol) {
    const std::map<std::string, std::string> keys{
        {".", "@"}, {"^", "W1"}, {"v", "W2"}, {"<", "W3"}, {">", "W4"}};
    // The second character is required: "i3" gives "P1#0#3#" and "o3" gives "P2#0#3#".
    if (symbol[0] == 'i' || symbol[0] == 'o')
        return fmt::format("P{}#0#{}#", symbol[0] == 'i' ? 1 : 2, symbol[1]);
    return fmt::format("{}#0#0#", keys.contains(symbol) ? keys.at(symbol) : symbol);
}

template <class Map, class Format>
std::string members(const Map& map, Format format) {
    Symbols all;
    for (const auto& [key, value] : map) all.push_back(fmt::format(R"("{}":{})", key, format(value)));
    return fmt::format("{{{}}}", fmt::join(all, ","));
}

}  // namespace

Rows blankBoard(int rows, int cols) {
    return Rows(rows, fmt::format("{}", fmt::join(Rows(cols, "?"), " ")));
}

std::string Drawing::toJson() const {
    Symbols pieceCodes, cellCodes, attachmentCodes;
    const auto at = [](const Rows& grid, std::size_t row, std::size_t col) {
        // A row the grid lacks reads as ".", so cells and attachments may stay empty, but a row
        // that is present and too short throws.
        return row < grid.size() ? symbolsOf(grid[row]).at(col) : ".";
    };
    const std::size_t width = symbolsOf(board.at(0)).size();
    for (std::size_t row = 0; row < board.size(); ++row) {
        for (std::size_t col = 0; col < width; ++col) {
            const std::string piece = at(board, row, col);
            pieceCodes.push_back(pieceCode(piece, static_cast<int>(row), static_cast<int>(col)));
            cellCodes.push_back(cellCode(at(cells, row, col), piece));
            attachmentCodes.push_back(attachmentCode(at(attachments, row, col)));
        }
    }

    const auto layer = [](const Symbols& codes) {
        return fmt::format(R"([["{}"]])", fmt::join(codes, R"(",")"));
    };
    const auto number = [](int value) { return value; };
    const auto range = [](auto ends) {
        return fmt::format(R"({{"MIN":{},"MAX":{}}})", ends.first, ends.second);
    };
    // The target goes in without quotes, since it is already JSON.
    return fmt::format(
        R"({{"board":{{"visibleSize":{{"width":{},"height":{}}},"tiles":{},"pieces":{},"subjoin":{}}},)"
        R"("Objective":{{"levelTpye":{},"levelCondition":{},"targetType":{},"target":{}}},)"
        R"("gemSpawnChance":{},"colorObjChance":{},"ActionChance":{},)"
        R"("levelMasteryScore1":{},"levelMasteryScore2":{},"levelMasteryScore3":{}}})",
        width, board.size(), layer(cellCodes), layer(pieceCodes), layer(attachmentCodes),
        static_cast<int>(mode), limit, static_cast<int>(targetType), target, members(spawn, number),
        members(ranges, range), members(actions, number), stars[0], stars[1], stars[2]);
}

}  // namespace test
