// Filling the cells that nothing can fall into: from the side, and through transfers.
#include "Classes/rules/qova_MoveLogic.h"

#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/qova_ConfigData.h"
#include "engine/action/Actions.h"
#include "engine/core/Generator.h"

using namespace engine;
using namespace towards;

bool qova_MoveLogic::isExit(Place at) const {
    return attachmentAt(at) && attachmentAt(at)->transferEnd == TransferEnd::Exit;
}

// False where there is no exit.
template <class Test>
bool qova_MoveLogic::anyPartner(Place exit, Test test) const {
    // A partner is any other attachment with the exit's transferNumber; several may share it, and
    // one that passes the test is enough.
    if (!isExit(exit)) return false;
    const int number = attachmentAt(exit)->transferNumber;
    return board_->subjoinMatrix.any([&](const qova_GameSubjoin& other) {
        return other.place() != exit && other.GetSubjoin().transferNumber == number && test(other.place());
    });
}

// The starting cell counts too, and neither gaps nor fixed pieces on the way up stop the search.
bool qova_MoveLogic::hasMovablePieceFrom(Place upwardsFrom) const {
    for (Place at = upwardsFrom; at.row >= 0; --at.row) {
        if (pieceAt(at) && pieceAt(at)->isCanMove()) return true;
    }
    return false;
}

// It is an exit, and a piece is on its way down to the empty entrance.
bool qova_MoveLogic::awaitsTransfer(Place at) const {
    return anyPartner(at,
                      [this](Place partner) { return !pieceAt(partner) && hasMovablePieceFrom(partner); });
}

// Works from the bottom row up. An exit that awaits a transfer ends the whole pass, so the cells
// above it get no diagonal slide this time either.
void qova_MoveLogic::fillVacanciesByCol(int col) {
    for (Place at{rows_ - 1, col}; at.row >= 0; --at.row) {
        if (!isOpen(at) && !isReceiving(at)) continue;
        if (awaitsTransfer(at)) return;
        if (isVacant(at)) slideFromEitherSide(at, Slide::Diagonal);
    }
}

void qova_MoveLogic::slideFromEitherSide(Place vacancy, Slide slide) {
    const bool leftFirst = generator().below(2) == 0;
    // One draw settles which side goes first. The second call tests the vacancy afresh, so it does
    // nothing while the first side's piece sits there.
    slideInto(vacancy, leftFirst ? kUpLeft : kUpRight, slide);
    slideInto(vacancy, leftFirst ? kUpRight : kUpLeft, slide);
}

void qova_MoveLogic::slideInto(Place vacancy, Place towardsSource, Slide slide) {
    const Place source = vacancy + towardsSource;
    const Place above = vacancy + kUp;
    qova_GameObj* piece = pieceAt(source);
    if (!isVacant(vacancy) || !piece || !isOpen(source) || isMove(piece)) return;
    // Falling straight has precedence: under an open cell that is not receiving, a Diagonal slide
    // is refused. NearGap skips this test.
    if (slide == Slide::Diagonal && isOpen(above) && !isReceiving(above)) return;
    // An exit takes a piece from the side only if each partner holds one that cannot move;
    // otherwise the cell is kept for the transfer.
    if (anyPartner(vacancy,
                   [this](Place partner) { return !pieceAt(partner) || pieceAt(partner)->isCanMove(); }))
        return;

    qova_ConfigData& config = *qova_ConfigData::SharedConfigData();
    // The board changes first, since the drop is measured from where the piece is still drawn down
    // to home(), which by then has to be the new cell.
    board_->movePiece(*piece, vacancy);
    drop(*piece, piece->position().y - piece->home().y,
         slide == Slide::Diagonal ? config.slideSpeed() : config.dropSpeed());
    fillVacanciesExistingByCol(source.col);
    // In a NearGap the cells below the vacancy may be empty as well, so this column is gone
    // through again too.
    if (slide == Slide::NearGap) fillVacanciesExistingByCol(vacancy.col);
}

void qova_MoveLogic::checkNearby() {
    const auto isHeld = [this](Place at) { return attachmentAt(at) && attachmentAt(at)->open != Flag::Yes; };
    const auto endsGap = [&](Place at) { return at.row == 0 || isHeld(at) || !isVacant(at); };

    for (int col = cols_ - 1; col >= 0; --col) {
        // The lowest gap only. A cell that is held takes no piece from the side this way, so no gap starts at
        // one.
        Place at{rows_ - 1, col};
        while (at.row > 0 && endsGap(at)) --at.row;
        if (at.row == 0) continue;
        while (!endsGap(at)) --at.row;

        // With rows 5 and 6 vacant, the climb stops at row 4. If the piece there can fall, the gap
        // is left to it; otherwise the gap's top is row 5.
        const bool fillsByFalling = pieceAt(at) && pieceAt(at)->GetOBJ().falls == Flag::Yes && !isHeld(at);
        if (!fillsByFalling) fillVacanciesByNearby(at.row + 1, col);
    }
}

bool qova_MoveLogic::columnAwaitsTransfer(int col) const {
    const auto hasExitFrom = [&](int row) {
        while (row >= 0 && !isExit({row, col})) --row;
        return row >= 0;
    };
    const auto isAboutToPass = [&](Place partner) {
        return pieceAt(partner) && pieceAt(partner)->isCanMove() && !hasExitFrom(partner.row);
    };
    for (Place at{rows_ - 1, col}; at.row >= 0; --at.row) {
        if (awaitsTransfer(at) || anyPartner(at, isAboutToPass)) return true;
    }
    return false;
}

bool qova_MoveLogic::canSlideFrom(Place at) const {
    const qova_GameObj* piece = pieceAt(at);
    // An attachment blocks only with open == No, while isHeld in checkNearby counts whatever is
    // not Yes.
    return piece && !isMove(piece) && !piece->getIsRemoveing() && piece->GetOBJ().falls == Flag::Yes &&
           !(attachmentAt(at) && attachmentAt(at)->open == Flag::No);
}

void qova_MoveLogic::fillVacanciesByNearby(int top, int col) {
    if (columnAwaitsTransfer(col)) return;

    Place vacancy{top, col};
    const auto isFedFromThisHeight = [&](Place partner) {
        return !pieceAt(partner) && hasMovablePieceFrom({vacancy.row, partner.col});
    };
    for (;; ++vacancy.row) {
        // The walk does not test for vacancy and may run past the gap; slideInto refuses a taken
        // cell itself. With top 5 and the only side piece in row 6, it stops at row 7.
        if (vacancy.row == rows_ || anyPartner(vacancy, isFedFromThisHeight)) return;
        if (canSlideFrom(vacancy + kUpLeft) || canSlideFrom(vacancy + kUpRight)) break;
    }
    for (Place at = vacancy; at.row < rows_; ++at.row) {
        if (pieceAt(at) && (pieceAt(at)->getIsMoveing() || isMove(pieceAt(at)))) return;
    }
    slideFromEitherSide(vacancy, Slide::NearGap);
}

void qova_MoveLogic::checkTransfer() {
    for (qova_GameSubjoin* exit : exits_) {
        for (qova_GameSubjoin* entrance : entrances_) {
            // Several entrances may share a number, but the exit has room for one piece.
            if (!exit || !entrance || pieceAt(exit->place())) continue;
            if (entrance->GetSubjoin().transferNumber != exit->GetSubjoin().transferNumber) continue;
            qova_GameObj* piece = pieceAt(entrance->place());
            if (piece && !isMove(piece) && piece->isCanMove()) transfer(*piece, *entrance, *exit);
        }
    }
}

void qova_MoveLogic::transfer(qova_GameObj& piece, qova_GameSubjoin& entrance, qova_GameSubjoin& exit) {
    // Taking the exit's cell at once makes checkTransfer skip any further entrance with this
    // number.
    board_->movePiece(piece, exit.place());
    exit.playArmature("Collision");
    entrance.playArmature("Collision");

    const float time = board_->cellSize / qova_ConfigData::SharedConfigData()->dropSpeed();
    piece.setPosition(board_->positionOfItem(exit.place() + kUp));
    piece.setVisible(false);
    // Shown only at the end, so the piece is unseen while it glides down the one cell to the exit.
    // A cell of 80 at a drop speed of 400 would take 0.2 seconds.
    piece.run(sequence(eased(Ease::SineIn, moveTo(time, piece.home())), show()), actionTag::kMove);
}
