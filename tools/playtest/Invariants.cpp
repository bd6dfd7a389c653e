/*
 * Judges a board at rest and gives each fault as a line of text. looksStill tells whether the
 * board may be judged yet, since a piece on its way would count as off its cell. brokenOn then
 * tests the cell, attachment and piece at each place, and asks of an empty cell whether a piece
 * should have come into it. The player's data is checked apart from the board.
 */
#include "tools/playtest/Invariants.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/rules/Busy.h"
#include "Classes/rules/qova_RemoveLogic.h"

namespace playtest {
namespace {

using namespace towards;

constexpr float kTolerance = 0.01f;

const Subjoin* attachmentAt(const qova_MapLayer& board, Place at) {
    return board.subjoinMatrix[at] ? &board.subjoinMatrix[at]->GetSubjoin() : nullptr;
}

// Worked out here on its own, so that a mistake in the rules is not repeated in their check.
bool letsThrough(const qova_MapLayer& board, Place at) {
    const Subjoin* attachment = attachmentAt(board, at);
    const qova_GameObj* piece = board.objMatrix[at];
    return !board.gridMatrix[at]->GetGrid().closed && !(attachment && attachment->open == Flag::No) &&
           !(piece && piece->GetOBJ().falls == Flag::No);
}

// Climbs from the vacancy to the first piece or the top row. With the vacancy in row 3, an open
// empty cell in row 2 and a falling piece in row 1, it answers true; if that piece could not fall,
// letsThrough would stop the climb first. Row 0 needs no piece to count as a source.
bool canBeFallenInto(const qova_MapLayer& board, Place vacancy) {
    for (Place at = vacancy;; at = at + kUp) {
        const Subjoin* attachment = attachmentAt(board, at);
        if (attachment && !attachment->entersFromAbove) return false;
        if (at.row == 0) return true;
        if (!letsThrough(board, at + kUp)) return false;
        if (board.objMatrix[at + kUp]) return true;
    }
}

// Transfers make slides wait, so this judges only the columns that have no exit.
bool canBeSlidInto(const qova_MapLayer& board, Place vacancy) {
    const bool hasExit = board.subjoinMatrix.any([&](const qova_GameSubjoin& attachment) {
        return attachment.getCol() == vacancy.col && attachment.GetSubjoin().transferEnd == TransferEnd::Exit;
    });
    // A way open from straight above is left to canBeFallenInto. If the cell above is open but
    // empty, brokenOn judges that cell on its own turn.
    if (hasExit || vacancy.row == 0 || letsThrough(board, vacancy + kUp)) return false;
    const auto offersPiece = [&](Place at) { return board.objMatrix[at] && letsThrough(board, at); };
    return offersPiece(vacancy + kUpLeft) || offersPiece(vacancy + kUpRight);
}

// Tests the two places that follow in one direction. As brokenOn asks this of each piece, a line
// in columns 2 to 4 is found from column 2, and a line of four is reported for its first two
// pieces.
bool startsLine(const qova_MapLayer& board, const qova_GameObj& piece, Place step) {
    const qova_GameObj* second = board.objMatrix[piece.place() + step];
    const qova_GameObj* third = board.objMatrix[piece.place() + step + step];
    return piece.GetOBJ().matchable && piece.isCanRemoveByEqualObj(second) &&
           piece.isCanRemoveByEqualObj(third);
}

// Gives only the first fault found, or null for none, and serves cells, attachments and pieces
// alike.
const char* faultOf(const BoardNode& node, const qova_MapLayer& board, Place at) {
    if (node.place() != at) return "has another row or column";
    if (node.parent() != &board) return "has left the board";
    if (glm::distance(node.position(), node.home()) > kTolerance) return "is not on its cell";
    if (!node.isVisible()) return "is hidden";
    if (std::abs(node.scale().x - node.getScaleFactor()) > kTolerance) return "is not at full size";
    return nullptr;
}

const char* faultOfPiece(const qova_GameObj& piece, const qova_MapLayer& board) {
    if (board.gridMatrix[piece.place()]->getIsNull()) return "stands in a hole";
    if (startsLine(board, piece, kRight) || startsLine(board, piece, kDown)) return "is left in a line";
    if (piece.getIsRemove()) return "has been removed";
    // Fails both ways: for a special without its overlay, and for a plain piece or colour bomb
    // that has one.
    const bool shouldWearOverlay = piece.isSpecial() && !piece.isColourBomb();
    if (shouldWearOverlay != (piece.skillArmature != nullptr)) return "does not show what it is";
    return nullptr;
}

}  // namespace

// One sign of motion is enough for false, down to a single action still running on a piece.
bool looksStill(const qova_MapLayer& board) {
    return !busy::withPieces(board) && !busy::settling(board) && !board.removeLogic->isReshuffling &&
           !board.removeLogic->isMoveUnfinished() &&
           !board.objMatrix.any([](const engine::Node& piece) { return piece.actionCount() > 0; }) &&
           !board.subjoinMatrix.any([](const BoardNode& attachment) { return attachment.isOnItsWay(); });
}

std::vector<std::string> brokenOn(const qova_MapLayer& board) {
    std::vector<std::string> broken;
    for (const Place at : board.places()) {
        const auto note = [&](const char* what, const char* fault) {
            if (fault) broken.push_back(fmt::format("the {} at {},{} {}", what, at.row, at.col, fault));
        };
        note("cell", faultOf(*board.gridMatrix[at], board, at));
        if (const BoardNode* attachment = board.subjoinMatrix[at])
            note("attachment", faultOf(*attachment, board, at));
        if (const qova_GameObj* piece = board.objMatrix[at]) {
            note("piece", faultOf(*piece, board, at));
            note("piece", faultOfPiece(*piece, board));
        } else if (!board.gridMatrix[at]->getIsNull() &&
                   (canBeFallenInto(board, at) || canBeSlidInto(board, at))) {
            note("cell", "is empty, though a piece could reach it");
        }
    }
    // The loop over places sees only what the matrices hold, so pieces that have left the board
    // are sought among its children. One may stay there while its armature still plays.
    for (const engine::Node* child : board.children()) {
        const auto* piece = dynamic_cast<const qova_GameObj*>(child);
        if (piece && !piece->isOnBoard() && !(piece->objArmature && piece->objArmature->isPlaying()))
            broken.push_back(fmt::format("a piece from {},{} lingers", piece->getRow(), piece->getCol()));
    }
    return broken;
}

std::vector<std::string> brokenInPlayerState(bool dialogIsOnScreen) {
    const UserData& user = *UserData::sharedUserData();
    std::vector<std::string> broken;
    // Tested only this way round: a dialog on screen with an empty stack is not reported.
    if (!dialogIsOnScreen && !user.openDialogStack.empty())
        broken.emplace_back("a dialog that has gone counts as open");
    if (user.GetUserGold() < 0) broken.emplace_back("the gold is negative");
    if (user.GetUserLives() < 0) broken.emplace_back("the lives are negative");
    return broken;
}

}  // namespace playtest
