// From the target being met to the win: what is left of the moves or the time becomes specials, which all
// fire.
#include "Classes/play/qova_GameLayer.h"

#include "Classes/app/Sound.h"
#include "Classes/data/UserData.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "engine/action/Actions.h"
#include "engine/core/Generator.h"

using namespace engine;

namespace {

constexpr int kBonusScore = 300;
constexpr int kCoveredSpecialScore = 15;
constexpr int kLeastBonusSeconds = 16;
constexpr int kStarZ = 3008;
constexpr float kBonusStep = 0.2f;
constexpr float kWaitBeforeFiring = 0.6f;
constexpr float kBusyRetry = 0.8f;

}  // namespace

void qova_GameLayer::Completed() {
    isCompleted = true;
    // The very move that met the target may have halted the level too.
    gameScene->proceed();
    gameScene->setTouchEnabled(false);
    unschedule(&qova_GameLayer::CheckGameState);
    unschedule(&qova_GameLayer::upTime);

    UserData& user = *UserData::sharedUserData();
    user.setBaseScore(score);
    user.setLeftCond(allowanceLeft());
    user.setIsTargetCompleted(true);
    setCounterLabel(allowanceLeft());

    qova_RemoveLogic& rules = *mapLayer->removeLogic;
    rules.firstObj = rules.secondObj = nullptr;
    rules.isComboStart = true;
    targetComplete();
}

void qova_GameLayer::targetComplete() {
    playSound("collectall");
    playSound("completed");
    qova_SoundController::shareSoundController()->setBackgroundSound(false);
    introArmature->setVisible(true);
    introArmature->play("qova_completed");
}

void qova_GameLayer::ShowShock() {
    if (isMove()) return scheduleOnce(&qova_GameLayer::ShowShock, kBusyRetry);
    playSound("bonus");

    const int seconds = std::exchange(timeLeft, 0);
    const int moves = std::exchange(movesLeft, 0);
    const int count = isTimed() ? (seconds < kLeastBonusSeconds ? 0 : seconds / kSecondsPerMove) : moves;
    if (count < 1) {
        setCounterLabel(0);
        return GameWin();
    }
    GameOverAddSkill(counterLabel->worldPosition(), count);
    scheduleOnce(&qova_GameLayer::ShowShock, count * kBonusStep + (isTimed() ? 1 : 2));
}

void qova_GameLayer::GameOverAddSkill(Vec2 origin, int count) {
    UserData::sharedUserData()->setIsEffectSoundOn(false);
    gatherBonusCandidates();
    for (int turn = 0; turn < count; ++turn) {
        const RefPtr<qova_GameObj> piece = createShock();
        if (!piece) break;
        run(sequence(delay(turn * kBonusStep), call([this, origin, piece, left = count - turn - 1] {
                         addChild(createShootingStar(origin, piece->position()), kStarZ);
                         upConditionNum(isTimed() ? left * kSecondsPerMove : left);
                         GameOverAddSkillMoveEnd(*piece);
                     })));
    }
    scheduleOnce(&qova_GameLayer::RemoveExistingSkill, count * kBonusStep + kWaitBeforeFiring);
    playSound("shock");
}

void qova_GameLayer::gatherBonusCandidates() {
    const std::vector<qova_GameObj*> plain = mapLayer->objMatrix.select([](const qova_GameObj& piece) {
        return piece.GetOBJ().matchable && piece.GetOBJ().hitByLightning && !piece.isSpecial();
    });
    bonusCandidates.assign(plain.begin(), plain.end());
}

qova_GameObj* qova_GameLayer::createShock() {
    if (bonusCandidates.empty()) return nullptr;
    const auto drawn = bonusCandidates.begin() + generator().below(static_cast<int>(bonusCandidates.size()));
    qova_GameObj* piece = *drawn;
    bonusCandidates.erase(drawn);
    return piece;
}

void qova_GameLayer::upConditionNum(int left) {
    playSound("bonus2");
    Armature* sparkle = Armature::create("qova_star");
    sparkle->setPosition(counterLabel->position());
    sparkle->play("qova_star");
    sparkle->setMovementHandler({sparkle, &Node::removeFromParent});
    counterLabel->parent()->addChild(sparkle, 10);

    setCounterLabel(left);
    counterLabel->stopAllActions();
    counterLabel->run(sequence(scaleTo(0.1f, 1.0f), scaleTo(0.1f, 0.8f)));
}

void qova_GameLayer::GameOverAddSkillMoveEnd(qova_GameObj& piece) {
    if (piece.isOnBoard() && !piece.getIsRemoveing())
        piece.ChangeObjSkillType(generator().below(2) == 0 ? SkillType::Row : SkillType::Column);
    addScore(kBonusScore, piece);
    setBonusScore();
}

// One at a time, each when the board has settled after the last.
void qova_GameLayer::RemoveExistingSkill() {
    if (isMove()) return scheduleOnce(&qova_GameLayer::RemoveExistingSkill, kBonusStep);
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        if (!piece.isSpecial() || piece.getIsRemoveing() || piece.getIgnoreCheck()) continue;
        if (!mapLayer->subjoinMatrix[piece.place()] && fire(piece))
            return scheduleOnce(&qova_GameLayer::RemoveExistingSkill, kBonusStep);
        piece.setScore(kCoveredSpecialScore);
        piece.setRemoveIndex(0);
        piece.setIsNeedRemove(true);
    }
}

// False for one that has nothing to fire at, and would be waited for in vain.
bool qova_GameLayer::fire(qova_GameObj& special) {
    qova_RemoveLogic& rules = *mapLayer->removeLogic;
    const auto [row, col] = special.place();
    switch (special.getObjSkillType()) {
        case SkillType::Row: rules.ExplodeObjH(row, col); return true;
        case SkillType::Column: rules.ExplodeObjV(row, col); return true;
        case SkillType::Diagonals: rules.ExplodeObjX(row, col, false); return true;
        case SkillType::Area: rules.ExplodeObjO(row, col, 2); return special.getIsRemoveing();
        case SkillType::ColourBomb:
            gatherBonusCandidates();
            rules.removeHomochromy(createShock(), &special);
            return special.getIsRemoveing();
        default: return false;
    }
}
