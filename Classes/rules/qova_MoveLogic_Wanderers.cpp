/*
 * Moves pieces that travel by themselves. moveUp trades a climber with the nearest piece in an
 * open cell above it, while moveRandom lets a hopper take the cell of a plain neighbour, which is
 * lost. Both change the board first and then let stepHome glide the pieces to their new homes.
 */
#include "Classes/rules/qova_MoveLogic.h"

#include "Classes/app/Sound.h"
#include "Classes/board/qova_MapLayer.h"
#include "engine/action/Actions.h"
#include "engine/core/Generator.h"

using namespace engine;

namespace {

constexpr float kStepTime = 0.2f;
// Slightly longer than kStepTime, so a step under way when the wait begins is over by the retry.
constexpr float kRetryWait = 0.21f;

bool isTakenUp(const qova_GameObj& piece) {
    return piece.isOnItsWay() || piece.getIsRemoveing();
}

bool canBeLandedOn(const qova_GameObj& piece) {
    return piece.isNormalObj() && piece.GetOBJ().motion == Motion::None && !piece.getIsNeedRemove() &&
           !isTakenUp(piece) && !piece.isSpecial();
}

void stepHome(qova_GameObj& piece) {
    piece.run(moveTo(kStepTime, piece.home()), actionTag::kMove);
}

}  // namespace

bool qova_MoveLogic::moveUp(qova_GameObj* climber) {
    if (!climber || !climber->isOnBoard()) return true;
    Place at = climber->place() + towards::kUp;
    while (at.row >= 0 && !(isOpen(at) && pieceAt(at))) --at.row;
    // False is returned only here, when no piece in an open cell is left above.
    if (at.row < 0) {
        climber->playArmature("Dance");
        playSound("mandance");
        return false;
    }

    qova_GameObj& above = *pieceAt(at);
    if (above.GetOBJ().motion == Motion::Climbs || isTakenUp(above) || isTakenUp(*climber)) {
        // The weak pointer turns null if the climber goes meanwhile, and moveUp then ends at its
        // first test.
        run(sequence(delay(kRetryWait), call([this, climber = WeakPtr(climber)] { moveUp(climber); })));
        return true;
    }
    board_->tradePieces(*climber, above);
    playSound("manjump");
    stepHome(*climber);
    stepHome(above);
    climber->playMoveUp();
    return true;
}

bool qova_MoveLogic::moveRandom(qova_GameObj* hopper) {
    if (isMove(hopper)) return false;
    std::vector<qova_GameObj*> landings;
    for (const Place step : towards::kBlock) {
        const Place at = hopper->place() + step;
        qova_GameObj* piece = pieceAt(at);
        if (piece && piece != hopper && !attachmentAt(at) && canBeLandedOn(*piece)) landings.push_back(piece);
    }
    if (landings.empty()) return false;

    qova_GameObj& lost = *landings[generator().below(static_cast<int>(landings.size()))];
    lost.discard();
    board_->movePiece(*hopper, lost.place());
    // Has to follow movePiece, which still needs the cell that the lost piece stood in.
    lost.setPlace({-1, -1});
    stepHome(*hopper);
    hopper->playMoveUp();
    return true;
}
