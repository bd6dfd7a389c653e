// The board is driven by polling: each step of the rules looks whether the board is busy, and if so waits for
// a later frame. What counts as busy differs a little from step to step, and all the differences are here.
#pragma once

class qova_GameObj;
class qova_MapLayer;

namespace busy {

// A piece is on its way, falling or marked. Input and the line scan wait for this.
bool withMoves(const qova_MapLayer& board);
// The same, or one is being removed. The end of a move, the reshuffle, the collectors, swaps, boosters and
// pet skills wait for this.
bool withPieces(const qova_MapLayer& board);
bool isOccupied(const qova_GameObj& piece);
// A cell, an attachment or a piece is going or is marked to go.
bool settling(const qova_MapLayer& board);

inline bool forSwaps(const qova_MapLayer& board) {
    return withPieces(board);
}
inline bool forBoosters(const qova_MapLayer& board) {
    return withPieces(board);
}
// Pieces that are on their way do not hold up others, and neither does a mark that is held back.
bool forFalls(const qova_MapLayer& board);
bool forLineMode(const qova_MapLayer& board);
// Marks do not count: on a board that has been halted nothing would ever take them up.
bool forLevelEnd(const qova_MapLayer& board);

}  // namespace busy
