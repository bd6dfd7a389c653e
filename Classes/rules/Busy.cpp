/*
 * Answers each question by scanning the board's matrices anew; nothing is stored, so an answer is
 * good only until a piece, cell or attachment changes. The scans are put together from three
 * signs: a piece in motion, a node that is being removed, and a piece marked for removal.
 */
#include "Classes/rules/Busy.h"

#include "Classes/board/qova_MapLayer.h"

namespace busy {
namespace {

// Running actions alone do not count: the piece must also be on its way. The moving flag is enough
// by itself.
bool isInMotion(const qova_GameObj& piece) {
    return piece.getIsMoveing() || (piece.actionCount() > 0 && piece.isOnItsWay());
}

bool isGoing(const BoardNode& node) {
    return node.getIsRemoveing();
}

}  // namespace

bool withMoves(const qova_MapLayer& board) {
    return board.objMatrix.any(
        [](const auto& piece) { return isInMotion(piece) || piece.getIsNeedRemove(); });
}

bool isOccupied(const qova_GameObj& piece) {
    return isInMotion(piece) || piece.getIsNeedRemove() || piece.getIsRemoveing();
}

bool withPieces(const qova_MapLayer& board) {
    return board.objMatrix.any(isOccupied);
}

bool settling(const qova_MapLayer& board) {
    return board.gridMatrix.any(isGoing) || board.subjoinMatrix.any(isGoing) ||
           board.objMatrix.any([](const auto& piece) { return isGoing(piece) || piece.getIsNeedRemove(); });
}

bool forFalls(const qova_MapLayer& board) {
    return board.objMatrix.any([](const auto& piece) {
        return isGoing(piece) || (piece.getIsNeedRemove() && !piece.getProtect() && !piece.getIgnoreCheck());
    });
}

bool forLineMode(const qova_MapLayer& board) {
    return board.objMatrix.any(isInMotion);
}

bool forLevelEnd(const qova_MapLayer& board) {
    return board.gridMatrix.any(isGoing) || board.subjoinMatrix.any(isGoing) ||
           board.objMatrix.any([](const auto& piece) { return isGoing(piece) || isInMotion(piece); });
}

}  // namespace busy
