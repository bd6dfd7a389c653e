// The words that the board, its rules and the play screen have in common.
#pragma once

enum class SkillType { None = 1, Row, Column, RowAndColumn, ColourBomb, Area, Diagonals };
enum class ActionType { None = 1, TimeBonus, Bomb };
enum class RemoveType { Line = 1, Swap };

// Row 0 is the top row. It also serves as the step from one place to another.
struct Place {
    int row = 0;
    int col = 0;

    Place operator+(Place step) const { return {row + step.row, col + step.col}; }
    bool operator==(const Place&) const = default;
};

namespace towards {

inline constexpr Place kUp{-1, 0};
inline constexpr Place kDown{1, 0};
inline constexpr Place kLeft{0, -1};
inline constexpr Place kRight{0, 1};
inline constexpr Place kUpLeft{-1, -1};
inline constexpr Place kUpRight{-1, 1};
inline constexpr Place kDownLeft{1, -1};
inline constexpr Place kDownRight{1, 1};

inline constexpr Place kSides[] = {kUp, kDown, kLeft, kRight};
// The block of nine around a place, row by row.
inline constexpr Place kBlock[] = {kUpLeft, kUp, kUpRight, kLeft, {}, kRight, kDownLeft, kDown, kDownRight};

}  // namespace towards

// The side of the cell that all the board's pictures are drawn for.
inline constexpr float kDrawnCellSize = 78;
// A removal waits this many seconds for each place in its order.
inline constexpr float kRemovalStep = 0.06f;
inline constexpr const char* kColourBombKey = "CQ";
inline constexpr const char* kColourBombArmature = "qova_caiqiu";

// The board's children, from the back.
namespace boardZ {

inline constexpr int kReplacedCell = 2;
inline constexpr int kConnector = 100;
inline constexpr int kCell = 990;
inline constexpr int kPiece = 1000;
inline constexpr int kLeavingPiece = 1001;
inline constexpr int kReplacedAttachment = 2000;
inline constexpr int kLeavingAttachment = 2001;
inline constexpr int kOutline = 10000;
inline constexpr int kAttachment = 20000;
inline constexpr int kColourBombHeir = 20005;
inline constexpr int kEffect = 30000;
inline constexpr int kLightning = 40000;
inline constexpr int kEscapeDim = 79999;
inline constexpr int kEscapingPiece = 80000;
inline constexpr int kDebugMenu = 999999;

}  // namespace boardZ

namespace actionTag {

// A node that runs this is on its way, and the board waits for it: swaps, falls, slides, hops and the like.
inline constexpr int kMove = 100;
inline constexpr int kCombination = 600;

}  // namespace actionTag

// On the board, while a climber that has escaped takes its bow.
inline constexpr int kEscapeDimTag = 555554;
