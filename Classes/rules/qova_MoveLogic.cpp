/*
 * Fills the gaps of the board in passes. CheckMove starts one only when no removal holds it up:
 * pieces fall straight down, new ones follow, the sideways steps get the gaps that are left, and
 * transfers come last. The board's matrix is changed first and the animation catches up, so later
 * steps of the same pass already work with the new places. Row 0 is the top.
 */
#include "Classes/rules/qova_MoveLogic.h"

#include "Classes/app/Sound.h"
#include "Classes/app/UniqueIdentifier.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_LevelData.h"
#include "Classes/rules/Busy.h"
#include "engine/action/Actions.h"
#include "engine/core/Generator.h"

using namespace engine;

namespace {

int dropSpeed() {
    return qova_ConfigData::SharedConfigData()->dropSpeed();
}

}  // namespace

qova_MoveLogic* qova_MoveLogic::create(qova_MapLayer* board) {
    auto* gravity = make<qova_MoveLogic>();
    gravity->Init(board);
    return gravity;
}

// The board's size and the ends of its transfers are read once, so the attachments have to be in
// place before this. The lists start at the bottom of the last column.
bool qova_MoveLogic::Init(qova_MapLayer* board) {
    board_ = board;
    rows_ = board->rows;
    cols_ = board->cols;
    for (int col = cols_ - 1; col >= 0; --col) {
        for (int row = rows_ - 1; row >= 0; --row) {
            qova_GameSubjoin* attachment = board->subjoinMatrix[{row, col}];
            const TransferEnd end = attachment ? attachment->GetSubjoin().transferEnd : TransferEnd::None;
            if (end != TransferEnd::None)
                (end == TransferEnd::Exit ? exits_ : entrances_).emplace_back(attachment);
        }
    }
    return true;
}

qova_GameObj* qova_MoveLogic::pieceAt(Place at) const {
    return board_->objMatrix[at];
}

const Subjoin* qova_MoveLogic::attachmentAt(Place at) const {
    const qova_GameSubjoin* attachment = board_->subjoinMatrix[at];
    return attachment ? &attachment->GetSubjoin() : nullptr;
}

bool qova_MoveLogic::isNullGrid(int row, int col) const {
    const qova_GameGrid* cell = board_->gridMatrix[{row, col}];
    return cell && cell->GetGrid().isHole();
}

// Whatever is absent blocks nothing: a place without cell, piece and attachment counts as open.
bool qova_MoveLogic::isCanMoveDown(int row, int col) const {
    const qova_GameGrid* cell = board_->gridMatrix[{row, col}];
    const qova_GameObj* piece = pieceAt({row, col});
    const Subjoin* attachment = attachmentAt({row, col});
    return !(cell && cell->GetGrid().closed) && !(piece && piece->GetOBJ().falls == Flag::No) &&
           !(attachment && attachment->open == Flag::No);
}

bool qova_MoveLogic::isReceiving(Place at) const {
    return attachmentAt(at) && attachmentAt(at)->isReceiving();
}

bool qova_MoveLogic::refusesFromAbove(Place at) const {
    return attachmentAt(at) && !attachmentAt(at)->entersFromAbove;
}

void qova_MoveLogic::CheckMove() {
    if (busy::forFalls(*board_)) return;
    fillVacancies();
    checkTransfer();
}

void qova_MoveLogic::fillVacancies() {
    fillVacanciesExisting();
    for (int i = 0; i < cols_; ++i) fillVacanciesByCol(slidesFromLeft_ ? i : cols_ - 1 - i);
    slidesFromLeft_ = !slidesFromLeft_;
    checkNearby();
}

void qova_MoveLogic::fillVacanciesExisting() {
    for (int col = 0; col < cols_; ++col) fillVacanciesExistingByCol(col);
    for (int col = 0; col < cols_; ++col) refill(col);
}

// Walks up from the gap to the first piece, the first obstacle or the top. With a gap in row 3,
// nothing in rows 2 and 1 and a piece in row 0, it returns that piece and a clear way; if row 1 is
// closed, it returns null and no clear way. A hole does not end the walk unless something there is
// closed.
qova_MoveLogic::Shaft qova_MoveLogic::shaftAbove(Place vacancy) const {
    if (!isOpen(vacancy) && !isReceiving(vacancy)) return {};
    for (Place at = vacancy;; --at.row) {
        const Place above = at + towards::kUp;
        const bool letsIn = !refusesFromAbove(at);
        if (above.row < 0) return {.isClear = letsIn};
        if (!isOpen(above)) return {};
        if (pieceAt(above) || !letsIn) return {pieceAt(above), letsIn};
    }
}

void qova_MoveLogic::fillVacanciesExistingByCol(int col) {
    // From the bottom up, since a piece that falls leaves a gap for those above it. With gaps in
    // rows 3 and 2, row 3 takes the piece of row 1, then row 2 that of row 0, and the two upper
    // rows are left to refill.
    for (Place at{rows_ - 1, col}; at.row >= 0; --at.row) {
        if (!isVacant(at)) continue;
        const auto [piece, isClear] = shaftAbove(at);
        // A gap below a piece that is still on its way stays empty until a later pass.
        if (!piece || !isClear || isMove(piece)) continue;

        board_->movePiece(*piece, at);
        piece->setScale(piece->getScaleFactor());
        // The extra cell lengthens the time and not the path, so a fall of one cell takes as long
        // as two cells at the drop speed.
        drop(*piece, piece->position().y - piece->home().y + board_->cellSize, dropSpeed());
    }
}

void qova_MoveLogic::refill(int col) {
    // New pieces start stacked, one above the other, and so do those that follow pieces still in the air.
    int stacked = 0;
    for (Place at{rows_ - 1, col}; at.row >= 0; --at.row) {
        if (!isVacant(at)) continue;
        const auto [piece, isClear] = shaftAbove(at);
        // Three gaps in an otherwise clear column get 1, 2 and 3 from the bottom up, so the lowest
        // gap's piece starts lowest. A blocked gap sets the count back to 0.
        stacked = piece || isClear ? stacked + 1 : 0;
        if (!piece && isClear) createAndDropObjByPoint(stacked, at);
    }
}

std::optional<std::string> qova_MoveLogic::countedKindFor(Place at) const {
    const qova_LevelData& level = *qova_LevelData::getInstance();
    for (const ColorObj& range : level.GetColorObj()) {
        if (qova_GameObjData::SharedGameObjData()->GetOBJByKey(range.key).role != Role::DroppedIn) continue;
        if (UniqueIdentifier::GetGridOriginByID(level.GetGridTiles()[board_->indexOf(at)]) != range.key)
            continue;
        if (!board_->isStillWanted(range.key)) continue;

        const int count = board_->countPieces(range.key);
        // With a min of 1 and a max of 3, a board with none gets one for certain, one or two on
        // the board leave it to an even chance, and at three the next range is tried. A lost toss
        // ends the search at once.
        if (count < range.min) return range.key;
        if (count < range.max) return generator().below(2) == 0 ? std::optional(range.key) : std::nullopt;
    }
    return {};
}

void qova_MoveLogic::createAndDropObjByPoint(int count, Place at) {
    const std::optional<std::string> counted = board_->isBoardReady ? countedKindFor(at) : std::nullopt;
    qova_GameObj* piece =
        counted ? board_->addPiece(at, pieceIdentifier(*counted)) : board_->addRandomPiece(at);
    // The piece has to be lifted above the board before the drop, whose distance is measured from
    // where it now stands down to its home.
    piece->setPosition(board_->positionOfItem(0, at.col) + Vec2(0, (count + 0.5f) * board_->cellSize));
    drop(*piece, piece->position().y - piece->home().y, dropSpeed());
}

void qova_MoveLogic::drop(qova_GameObj& piece, float distance, int speed) {
    const float time = distance / speed;
    piece.run(eased(Ease::SineIn, moveTo(time, piece.home())), actionTag::kMove);
    piece.MoveDownAnimation();
    // The landing waits a moment longer than the move, so that the piece is at its home when
    // moveEnd runs.
    piece.run(sequence(delay(time + 0.001f), call([this, &piece] { moveEnd(piece); })));
}

void qova_MoveLogic::moveEnd(qova_GameObj& piece) {
    playSound("drop");
    piece.MoveDownEndAnimation();
}
