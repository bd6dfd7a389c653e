// Seeing to it that the player has a move, and can find it.
#include "Classes/rules/qova_MoveMode.h"

#include "Classes/app/Sound.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/rules/Busy.h"
#include "Classes/rules/Moves.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Generator.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kWaitBeforeShuffle = 0.5f;
constexpr float kSpinTime = 0.5f;
constexpr float kWaitBeforeDeal = 0.55f;
constexpr int kMostDeals = 1000;

constexpr float kHintScale = 1.3f;
constexpr float kHintTime = 0.2f;

ActionPtr spinTo(float scale) {
    return together(scaleTo(kSpinTime, scale), rotateTo(kSpinTime, 720));
}

}  // namespace

bool qova_MoveMode::CheckGameStalemate() const {
    return findMove(*mapLayer) || busy::withPieces(*mapLayer);
}

void qova_MoveMode::CheckStalemate() {
    if (isReshuffling || hasGivenUp_ || CheckGameStalemate()) return;
    isReshuffling = true;
    run(sequence(delay(kWaitBeforeShuffle), call([this] { UpStalemate(); })));
}

std::vector<qova_GameObj*> qova_MoveMode::shuffleablePieces() const {
    return mapLayer->objMatrix.select([](const qova_GameObj& piece) {
        return piece.isCanMove() && isCanRemove(&piece) && piece.isNormalObj();
    });
}

void qova_MoveMode::UpStalemate() {
    const std::vector<qova_GameObj*> pieces = shuffleablePieces();
    if (CheckGameStalemate()) {
        isReshuffling = false;
        return;
    }
    // With nothing to deal no deal can bring a move, and waiting would only hold the player on a dead board.
    if (pieces.empty()) {
        isReshuffling = false;
        return giveUp();
    }
    reshufflePool.assign(pieces.begin(), pieces.end());
    for (qova_GameObj* piece : pieces) piece->run(spinTo(0), actionTag::kMove);
    run(sequence(delay(kWaitBeforeDeal), call([this] { StalemateMove(); })));
}

// Deals what is on the board now, so that a piece which has gone since it shrank is not brought back.
void qova_MoveMode::dealAnew() {
    std::vector<qova_GameObj*> hand = shuffleablePieces();
    std::vector<Place> seats;
    seats.reserve(hand.size());
    for (const qova_GameObj* piece : hand) seats.push_back(piece->place());
    for (const Place seat : seats) {
        const auto drawn = hand.begin() + generator().below(static_cast<int>(hand.size()));
        (*drawn)->setPlace(seat);
        mapLayer->objMatrix.set(seat, *drawn);
        hand.erase(drawn);
    }
}

void qova_MoveMode::StalemateMove() {
    // Something has stirred since the pieces shrank, and would carry on to a cell that is no longer its own.
    if (busy::withPieces(*mapLayer))
        return run(sequence(delay(kSpinTime), call([this] { StalemateMove(); })));

    bool hasMove = false;
    for (int deal = 0; deal < kMostDeals && !hasMove; ++deal) {
        dealAnew();
        hasMove = CheckGameStalemate();
    }
    for (qova_GameObj* piece : shuffleablePieces()) piece->setPosition(piece->home());
    for (qova_GameObj* piece : std::exchange(reshufflePool, {})) {
        if (piece->isOnBoard()) piece->run(spinTo(piece->getScaleFactor()), actionTag::kMove);
    }
    StalemateMoveEnd();
    if (!hasMove) giveUp();
}

void qova_MoveMode::giveUp() {
    hasGivenUp_ = true;
    mapLayer->loseLevel();
}

void qova_MoveMode::StalemateMoveEnd() {
    logDebug("  ------------------ resetend  -------------------");
    isReshuffling = false;
}

std::optional<std::array<qova_GameObj*, 2>> qova_MoveMode::plainPair() const {
    for (qova_GameObj* piece : shuffleablePieces()) {
        for (const Place step : towards::kSides) {
            qova_GameObj* other = neighbour(piece, step);
            if (mayTrade(piece, other) && other->isNormalObj()) return {{piece, other}};
        }
    }
    return {};
}

bool qova_MoveMode::canBeRevived() const {
    return !hasGivenUp_ || plainPair();
}

void qova_MoveMode::revive(int moves) {
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        if (piece.hasRunOut()) piece.setCountdown(moves);
    }
    // No deal had a line, but two specials side by side are a move whatever their colours.
    if (const auto pair = std::exchange(hasGivenUp_, false) ? plainPair() : std::nullopt) {
        (*pair)[0]->ChangeObjSkillType(SkillType::Row);
        (*pair)[1]->ChangeObjSkillType(SkillType::Column);
    }
}

void qova_MoveMode::startTipsTimer() {
    const int seconds = qova_ConfigData::SharedConfigData()->getIntValByKey("TipsTimer", "");
    schedule(&qova_MoveMode::tipsTimer, static_cast<float>(seconds));
}

void qova_MoveMode::closeTipsTimer() {
    unschedule(&qova_MoveMode::tipsTimer);
}

void qova_MoveMode::tipsTimer() {
    const UserData& user = *UserData::sharedUserData();
    if (!user.getIsTips() || !isInputAllowed) return;
    // A tutorial shows the player its own move.
    if (!qova_TutorialManager::getInstance()->isTutorialEnd() || user.getisGameFinished()) return;
    autoTips();
}

void qova_MoveMode::autoTips() {
    if (const auto move = findMove(*mapLayer)) playTipsAnim(move->shown);
}

void qova_MoveMode::playTipsAnim(const std::array<qova_GameObj*, 3>& pieces) {
    if (!UserData::sharedUserData()->getIsTargetCompleted()) playSound("tip");
    for (qova_GameObj* piece : pieces) {
        if (piece)
            piece->run(sequence(scaleTo(kHintTime, kHintScale), scaleTo(kHintTime, piece->getScaleFactor())));
    }
}
