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
constexpr int kBonusActionTag = 100;

}  // namespace

void qova_GameLayer::Completed() {
    isCompleted = true;
    endTutorial();
    // The bar takes no touch from here on, so a pick still open could never be put back by the player.
    clearPropMask();
    // The very move that met the target may have halted the level too.
    gameScene->proceed();
    UserData& user = *UserData::sharedUserData();
    user.setBaseScore(score);
    setCounterLabel(allowanceLeft());
    user.setLeftCond(allowanceLeft());

    qova_RemoveLogic& rules = *mapLayer->removeLogic;
    rules.swapFirst = rules.swapSecond = nullptr;
    unschedule(&qova_GameLayer::CheckGameState);
    stopClock();
    user.setIsTargetCompleted(true);
    targetComplete();
    gameScene->setTouchEnabled(false);
    rules.isNewMove = true;
}

void qova_GameLayer::targetComplete() {
    playSound("collectall");
    comboArmature->stop();
    comboArmature->setVisible(false);
    introArmature->setVisible(true);
    introArmature->play("qova_completed");
    playSound("completed");
    qova_SoundController::shareSoundController()->setBackgroundSound(false);
}

void qova_GameLayer::ShowShock() {
    if (isMove()) return scheduleOnce(&qova_GameLayer::ShowShock, kBusyRetry);
    playSound("bonus");

    const Node& clock = find("panel_time_score");
    const Vec2 origin = clock.parent()->toWorld(clock.position() + Vec2(clock.size().width / 2, 0));
    if (isTimed()) {
        if (timeLeft < kLeastBonusSeconds) {
            timeLeft = 0;
            setCounterLabel(0);
            return GameWin();
        }
        const int made = GameOverAddSkill(origin, timeLeft / kSecondsPerMove, BonusKind::Time);
        timeLeft = 0;
        return scheduleOnce(&qova_GameLayer::ShowShock, made * kBonusStep + 1);
    }
    if (movesLeft < 1) {
        setCounterLabel(movesLeft);
        return GameWin();
    }
    const int made = GameOverAddSkill(origin, movesLeft, BonusKind::Moves);
    movesLeft = 0;
    scheduleOnce(&qova_GameLayer::ShowShock, made * kBonusStep + 2);
}

// As many as asked for, or as the board has pieces for. Once there are none left there will be none for the
// turns after either, so those are neither waited for nor gone through, however many moves were left.
int qova_GameLayer::GameOverAddSkill(Vec2 origin, int count, BonusKind kind) {
    UserData::sharedUserData()->setIsEffectSoundOn(false);
    gatherBonusCandidates();
    bonusKind = kind;
    bonusCount = count;
    int made = 0;
    for (; made < count; ++made) {
        const RefPtr<qova_GameObj> piece = createShock();
        if (!piece) break;
        const int turn = made;
        bonusOrigin = origin;
        Sprite* carrier = Sprite::create();
        carrier->setAnchor({0.1f, 0.5f});
        carrier->setPosition(origin);
        addChild(carrier, kStarZ);
        carrier->run(sequence(delay(turn * kBonusStep), call([this, carrier, piece, turn] {
                                  Playamerover(*carrier, *piece);
                                  upConditionNum(*carrier, turn);
                                  GameOverAddSkillMoveEnd(*carrier, *piece);
                              })),
                     kBonusActionTag);
    }
    scheduleOnce(&qova_GameLayer::RemoveExistingSkill, made * kBonusStep + kWaitBeforeFiring);
    playSound("shock");
    return made;
}

void qova_GameLayer::gatherBonusCandidates() {
    const std::vector<qova_GameObj*> plain = mapLayer->objMatrix.select(
        [](const qova_GameObj& piece) { return piece.GetOBJ().matchable && !piece.isSpecial(); });
    bonusCandidates.assign(plain.begin(), plain.end());
}

qova_GameObj* qova_GameLayer::createShock() {
    const auto qualifies = [](const RefPtr<qova_GameObj>& piece) {
        return piece->GetOBJ().matchable && !piece->isSpecial() && piece->GetOBJ().hitByLightning;
    };
    std::vector<std::size_t> qualifying;
    for (std::size_t i = 0; i < bonusCandidates.size(); ++i) {
        if (qualifies(bonusCandidates[i])) qualifying.push_back(i);
    }
    if (qualifying.empty()) return nullptr;
    const auto drawn =
        bonusCandidates.begin() +
        static_cast<std::ptrdiff_t>(qualifying[generator().below(static_cast<int>(qualifying.size()))]);
    qova_GameObj* piece = *drawn;
    bonusCandidates.erase(drawn);
    return piece;
}

void qova_GameLayer::Playamerover(Node&, const qova_GameObj& piece) {
    addChild(createShootingStar(bonusOrigin, piece.position()), kStarZ);
}

void qova_GameLayer::upConditionNum(Node&, int turn) {
    playSound("bonus2");
    auto& sparkle = *counterLabel->findChild<Armature>(kCounterStarTag);
    sparkle.setVisible(true);
    sparkle.play("qova_star");

    const int later = bonusCount - turn - 1;
    setCounterLabel(bonusKind == BonusKind::Moves ? movesLeft + later : timeLeft + kSecondsPerMove * later);
    counterLabel->stopAllActions();
    counterLabel->run(sequence(scaleTo(0.1f, 1.0f), scaleTo(0.1f, 0.8f)));
}

// The bonus comes in large steps, so it also lights the marks that it leaps over.
void qova_GameLayer::GameOverAddSkillMoveEnd(Node& carrier, qova_GameObj& piece) {
    if (piece.isOnBoard() && !piece.getIsRemoveing()) {
        const int draw = static_cast<int>(generator().unit() * 1000);
        piece.ChangeObjSkillType(draw >= 500 ? SkillType::Column : SkillType::Row);
    }
    addScore(kBonusScore, piece);
    carrier.removeFromParent();

    const float percent = ringPercent();
    if (percent >= kStarPlaces[0] && percent <= kStarPlaces[1]) {
        scoreRing->setPercent(percent / 2);
        earnStar(1);
    } else if (percent > kStarPlaces[1] && percent <= kStarPlaces[2]) {
        scoreRing->setPercent(percent / 2);
        if (isStarLit(2)) return;
        lightStar(1);
        earnStar(2);
    } else if (percent >= kStarPlaces[2]) {
        scoreRing->setPercent(100);
        if (isStarLit(3)) return;
        lightStar(2);
        earnStar(3);
    }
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
