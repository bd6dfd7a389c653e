// Small helpers for the tables of boards in the tests of the rules.
#pragma once

#include <sstream>

#include "tests/Classes/support/Drawing.h"

namespace test {

// Two rows under the drawing with a swap in them, so that a board is never reshuffled under a test. They stay
// full, so nothing above them changes.
inline Drawing withMove(Drawing drawing) {
    const std::size_t width = std::count(drawing.board.at(0).begin(), drawing.board.at(0).end(), ' ') + 1;
    for (const char* pattern : {"B F B F B F B F B", "F B F B F B F B F"})
        drawing.board.emplace_back(pattern, 2 * width - 1);
    return drawing;
}

// Four rows over the drawing, each two with a swap in column 1. The upper swap is the one to play: what its
// lines leave is refilled from the top, so the drawing stays as it was. The lower one is left, so that the
// board is not reshuffled after the move.
constexpr int kRowsOnTop = 4;
inline Drawing withMoveOnTop(Drawing drawing) {
    const std::size_t width = std::count(drawing.board.at(0).begin(), drawing.board.at(0).end(), ' ') + 1;
    const std::size_t length = 2 * width - 1;
    for (Rows* grid : {&drawing.cells, &drawing.attachments}) {
        if (!grid->empty()) grid->insert(grid->begin(), kRowsOnTop, std::string(". . . . . . . . .", length));
    }
    for (const char* pattern :
         {"E C E C E C E C E", "C E C E C E C E C", "F B F B F B F B F", "B F B F B F B F B"})
        drawing.board.emplace(drawing.board.begin(), pattern, length);
    return drawing;
}

// "*" stands for any piece, and the other symbols are those of `Play::symbolAt`. Rows below the pattern are
// not looked at, nor are those above `fromRow`.
inline bool fits(const Rows& pattern, const Rows& pieces, std::size_t fromRow = 0) {
    if (fromRow + pattern.size() > pieces.size()) return false;
    for (std::size_t row = 0; row < pattern.size(); ++row) {
        std::istringstream wanted(pattern[row]), found(pieces[fromRow + row]);
        for (std::string want, got; wanted >> want;) {
            if (!(found >> got)) return false;
            if (want == "*" ? (got == "0" || got == "_") : want != got) return false;
        }
    }
    return true;
}

}  // namespace test
