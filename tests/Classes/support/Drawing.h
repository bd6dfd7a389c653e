// A level drawn in a test, in the symbols of a level's source: see "Adding a level" in docs/resources.md. A
// row without blanks has one letter to a cell. Unlike the bake, this refuses nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/board/BoardTerms.h"
#include "Classes/data/qova_LevelData.h"

namespace test {

using Rows = std::vector<std::string>;

struct Drawing {
    // Here "?" is a plain piece, B to F, that lines up with no other "?" near it. That leaves A to the test.
    Rows board;
    Rows cells;
    Rows attachments;

    LevelMode mode = LevelMode::Moves;
    int limit = 20;
    TargetType targetType = TargetType::Score;
    // As JSON: a score, or an object of keys and counts.
    std::string target = "1000000";
    StarScores stars{1000, 2000, 3000};
    std::map<std::string, int> spawn{{"B", 100}, {"C", 100}, {"D", 100}, {"E", 100}, {"F", 100}};
    std::map<std::string, std::pair<int, int>> ranges;
    std::map<std::string, int> actions;

    std::string toJson() const;
};

// A board of plain pieces that line up with nothing.
Rows blankBoard(int rows, int cols);

// Boards on which the middle cell is row `rows` / 2, column `cols` / 2: the shipped shape, and one twice as
// wide as it is tall.
struct BoardShape {
    int rows, cols;
    Place middle;
};
inline constexpr BoardShape kMiddleCells[] = {{9, 7, {4, 3}}, {3, 6, {1, 3}}};

}  // namespace test
