/*
 * Runs the board frame by frame and turns a drag into a swap. In a frame without moves, update
 * first serves waiting requests, then lets takeStillTurn and takeTutorialTurn act; removeObj ends
 * every frame, busy or not. The touch methods fill swapFirst and swapSecond, and swapObj trades
 * the two, then keeps the trade or has swapBack undo it. The halves meet in shared flags: a swap
 * switches isInputAllowed off until update sets it again, and countMove leaves marks that a later
 * still frame picks up.
 */
#include "Classes/rules/qova_MoveMode.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/Tags.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/rules/Busy.h"
#include "Classes/rules/Moves.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

// A piece that will swap back passes in front of the other.
constexpr int kPassingZ = 11;
constexpr float kNudgeDistance = 20;
constexpr float kNudgeTime = 0.1f;
constexpr std::size_t kBirdTargets = 2;

float configuredTime(std::string_view key, std::string_view fallback) {
    return static_cast<float>(toDecimal(qova_ConfigData::SharedConfigData()->getValueByKey(key, fallback)));
}

}  // namespace

qova_MoveMode* qova_MoveMode::create(qova_MapLayer* board) {
    auto* mode = make<qova_MoveMode>();
    mode->Init(board);
    return mode;
}

bool qova_MoveMode::Init(qova_MapLayer* board) {
    bindTo(board);
    readFlightShape();
    startTipsTimer();
    checkColorObj();
    return true;
}

void qova_MoveMode::update(float) {
    isBusy = busy::withMoves(*mapLayer);
    isInputAllowed = !isBusy;
    if (isBusy) {
        releaseForgottenMarks();
    } else if (!mapLayer->isFreeSwap && !busy::settling(*mapLayer)) {
        // A bottle served here fills shuffleList at once, so holdsBottle below already keeps the
        // board's turn back in this same frame.
        takeWaitingRequests();
        // The pieces in the bottle are nobody's to line up, move or deal until they are back on their cells.
        if (!holdsBottle()) {
            takeStillTurn();
            takeTutorialTurn();
        }
    }
    removeObj();
}

void qova_MoveMode::takeStillTurn() {
    qova_TutorialManager::getInstance()->setIsTimeToTutorial(isInputAllowed);
    CheckAndRemoveChain();
    // Cleared as it is read, so later still frames do not repeat GameMove for the same move.
    if (std::exchange(isMoveEndPending, false)) GameMove();
    checkMujuRemove();
    checkSubjoin();
    CheckStalemate();
    // Asked again, because the steps above may have set pieces going; rest is noted only if none
    // are.
    if (!busy::withMoves(*mapLayer)) noteRest();
}

// A lock-out step goes on once the move it asked for has been made and all that it set going has settled;
// until then its darkness and finger are out of the way.
void qova_MoveMode::takeTutorialTurn() {
    qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    if (tutorial.isTutorialEnd() || !tutorial.getIsContinueTutorial() ||
        tutorial.getqova_MapLayer() != mapLayer)
        return;
    const bool isSettled = !busy::settling(*mapLayer) && !busy::withMoves(*mapLayer);
    const bool hasFlyingTarget = mapLayer->gameScene && mapLayer->gameScene->getGameLayer() &&
                                 mapLayer->gameScene->getGameLayer()->findChild("flyTarget");
    if (tutorial.getIsTimeToTutorial() && isSettled && !hasFlyingTarget) {
        tutorial.setIsContinueTutorial(false);
        tutorial.doTutorial();
    } else {
        tutorial.resetGridsZOrder();
    }
}

void qova_MoveMode::noteRest() {
    // The replay flag is read only when the combo is above 1; a lower count leaves it set.
    if (comboCount > 1 && std::exchange(isComboReplay, false)) {
        isNewMove = true;
        PlayCombo();
    }
    // Only the first restful frame after countMove stamps the time, since later ones find the flag
    // already true.
    if (!std::exchange(isMoveSettled, true)) lastSettleTime = UserData::getCurrentTime();
}

bool qova_MoveMode::TouchBegan(const Touch& touch) {
    if (mapLayer->isLevelCompleted() || director().runningScene()->findChild(dialogTag::kTutorial) ||
        busy::withMoves(*mapLayer))
        return false;
    swapFirst = swapSecond = nullptr;
    if (!isInputAllowed) return false;

    swapFirst = ObjOfPoint(touch.location);
    if (UserData::sharedUserData()->getpropBirdSelected()) {
        if (swapFirst) chooseForBird(*swapFirst);
        return false;
    }
    isTouching = true;
    // A touch on no piece is accepted too; TouchMoved then does nothing, as swapFirst is null.
    return !swapFirst || swapFirst->getIsEnabeled();
}

// Not while the board waits to be dealt anew: the bird keeps cells, and the deal would put other pieces on
// them.
void qova_MoveMode::chooseForBird(qova_GameObj& piece) {
    if (isReshuffling || piece.isSpecial() || !mapLayer->acceptsPetSkill("D", piece.place())) return;
    UserData& user = *UserData::sharedUserData();
    const bool isDemo = user.getBirdHelpGuide();
    std::vector<int> chosen = isDemo ? user.getbirdHelpSelectedObjPos() : user.getbirdSelectedObjPos();
    const int index = mapLayer->indexOf(piece.place());
    // With 12 chosen, a second tap on 12 changes nothing, a tap on 13 gives 12 and 13, and further
    // taps are refused.
    if (chosen.size() >= kBirdTargets || chosen == std::vector{index}) return;

    chosen.push_back(index);
    mapLayer->gridMatrix[piece.place()]->gridSelected(true);
    isDemo ? user.setbirdHelpSelectedObjPos(chosen) : user.setbirdSelectedObjPos(chosen);
    piece.SelectMe();
    PetBirdStep2();
}

void qova_MoveMode::PetBirdStep2() {
    notifications().post(note::kPetBirdStep2);
}

void qova_MoveMode::TouchMoved(const Touch& touch) {
    if (!swapFirst || !isInputAllowed) return;
    for (const Place step : towards::kSides) {
        const Place at = swapFirst->place() + step;
        if (!mapLayer->objMatrix.contains(at)) continue;
        if (!touchArea(*swapFirst, mapLayer->positionOfItem(at)).contains(touch.location)) continue;
        // May be null for an empty cell; swapObj turns that away.
        swapSecond = mapLayer->objMatrix[at];
        return swapObj();
    }
}

void qova_MoveMode::TouchEnded(const Touch&) {
    isTouching = false;
}

void qova_MoveMode::swapObj() {
    // Off until update finds no moves under way, so the same drag cannot start a second swap
    // meanwhile.
    isInputAllowed = false;
    if (!swapFirst || !swapSecond || !swapFirst->isOnBoard() || !swapFirst->isCanMove()) return;
    if (isDealing()) return;
    qova_GameObj& first = *swapFirst;
    qova_GameObj& second = *swapSecond;
    if (!second.isCanMove()) return bump(first, second);
    if (!first.getIsEnabeled() || !second.getIsEnabeled() || !checkSwapObj(&first, &second, true)) return;

    closeTipsTimer();
    startTipsTimer();
    // Traded before the tests, so that both runs are measured on the board as the swap leaves it;
    // swapBack undoes the trade.
    mapLayer->tradePieces(first, second);
    if (swapSkill(first, second)) {
        countMove();
        return ObjCombo();
    }

    const float time = configuredTime("changeOkTime", "0.2");
    const bool makesLine = longestRunThrough(first).isLine() || longestRunThrough(second).isLine();
    if (!makesLine && !mapLayer->isFreeSwap) return swapBack(first, second, time);

    glideHome(first, time);
    glideHome(second, time);
    // Only free swap gets here without a line: the trade stands, with no sound and no counted
    // move.
    if (!makesLine) return;
    playSound("cswap");
    if (!mapLayer->isFreeSwap) countMove();
    first.playArmature("Change");
}

void qova_MoveMode::glideHome(qova_GameObj& piece, float time) {
    piece.run(moveTo(time, piece.home()), actionTag::kMove);
}

void qova_MoveMode::countMove() {
    mapLayer->GameMove();
    // Signals for later still frames: isMoveEndPending brings on GameMove, and the cleared
    // isMoveSettled lets noteRest stamp the time.
    isMoveEndPending = isNewMove = isComboReplay = true;
    isTouching = isMoveSettled = false;
}

void qova_MoveMode::bump(qova_GameObj& piece, const qova_GameObj& obstacle) {
    const float time = configuredTime("changeFailureTime", "0.1");
    const auto flinch = [&piece] { return call([&piece] { piece.playArmature("Change"); }); };
    playSound("wrong");
    // A third of the way and back: with homes 90 units apart, the piece moves 30.
    piece.run(sequence(flinch(), moveTo(time, piece.home() + (obstacle.home() - piece.home()) / 3.0f),
                       flinch(), moveTo(time, piece.home())),
              actionTag::kMove);
}

void qova_MoveMode::swapBack(qova_GameObj& first, qova_GameObj& second, float time) {
    playSound("wrong");
    // Undone before the actions are built, so home() is again each piece's own cell, and each
    // glides to the other's home and back.
    mapLayer->tradePieces(first, second);
    first.setZ(first.z() + kPassingZ);
    first.run(sequence(moveTo(time, second.home()), moveTo(time, first.home()),
                       call([this, &first] { swapFailCallBack(&first); })),
              actionTag::kMove);
    second.run(sequence(moveTo(time, first.home()), moveTo(time, second.home())), actionTag::kMove);
    first.playArmature("Change");
}

void qova_MoveMode::swapFailCallBack(Node* piece) {
    // Takes off exactly what swapBack added, so the piece keeps whatever depth it had before.
    piece->setZ(piece->z() - kPassingZ);
}

bool qova_MoveMode::checkSwapObj(qova_GameObj* first, qova_GameObj* second, bool nudge) {
    if (busy::forSwaps(*mapLayer) || !first || !second || !first->isCanMove() || !second->isCanMove())
        return false;
    qova_GameSubjoin* wall = wallBetween(*first, *second);
    if (wall && nudge) {
        const Vec2 home = first->home();
        // Normalized, so the nudge is 20 units whatever the cell size: towards a neighbour on the
        // right it is (20, 0).
        const Vec2 atWall = home + glm::normalize(second->home() - home) * kNudgeDistance;
        first->run(sequence(moveTo(kNudgeTime, atWall), moveTo(kNudgeTime, home)), actionTag::kMove);
        wall->playArmature("Antimissile");
    }
    // The nudge is only for show; a wall refuses the swap with or without it.
    return !wall;
}
