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

// "*" stands for any piece, and the other symbols are those of `Play::symbolAt`. Rows below the pattern are
// not looked at.
inline bool fits(const Rows& pattern, const Rows& pieces) {
    if (pattern.size() > pieces.size()) return false;
    for (std::size_t row = 0; row < pattern.size(); ++row) {
        std::istringstream wanted(pattern[row]), found(pieces[row]);
        for (std::string want, got; wanted >> want;) {
            if (!(found >> got)) return false;
            if (want == "*" ? (got == "0" || got == "_") : want != got) return false;
        }
    }
    return true;
}

}  // namespace test
