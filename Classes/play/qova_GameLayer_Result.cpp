#include "Classes/play/qova_GameLayer.h"

#include <cmath>

#include "Classes/app/OpJni.h"
#include "Classes/app/Tags.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/menus/qova_LevelScene.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/rules/Busy.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "Classes/tutorial/qova_ContinueLayer.h"
#include "Classes/tutorial/qova_LoseLayer.h"
#include "Classes/tutorial/qova_WinLayer.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Generator.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr int kOfferZ = 400;
constexpr int kResultZ = 800;
// On the scene while a pet shows off its charge.
constexpr int kPetShowTag = 90001;

constexpr float kCheckInterval = 0.5f;
constexpr float kLoseWait = 0.5f;
constexpr float kWinRetry = 3;
constexpr float kWaveStep = 0.07f;
constexpr float kWaitAfterWave = 0.7f;

// Of each material that the settings give a range for.
void grantLoot() {
    for (const int material : {1, 3, 4}) {
        const auto range = StringUtil::split(
            qova_ConfigData::SharedConfigData()->getValueByKey(fmt::format("material_{}", material), ""),
            ";");
        if (range.empty()) continue;
        const int least = toInt(range.front());
        const int spread = range.size() > 1 ? toInt(range[1]) - least : 0;
        const int amount = least + user().getMaterialGainCnt() +
                           static_cast<int>(std::trunc(generator().unit() * spread + 0.5f));
        // The fourth is drawn, but there is nowhere to keep it.
        if (material == 4) continue;
        material == 1 ? user().setMaterial1Gain(amount) : user().setMaterial3Gain(amount);
        user().setLootItemCnt(material, user().getLootItemCnt(material) + amount);
    }
}

void saveWin(int level, int score, int stars) {
    user().setisGameFinished(true);
    user().EndGameState(1);
    user().SetLevelScore(level, score);
    user().setLevelStars(stars);
    if (user().GetLevelStarNum(level) < stars) user().SetLevelStarNum(level, stars);
    user().SetUnlockLevel(level < qova_ConfigData::SharedConfigData()->maxLevel() ? level + 1 : level);
    OpJni::onEvent("level_win", "level_id", level);
    user().lifeBonusByStarCnt(stars);
}

void openOverScene(LevelDialog* dialog, qova_GameScene* scene, int z, int tag) {
    // Its layout is missing. The result is saved, so the map is the place to go.
    if (!dialog) return director().replaceScene(qova_LevelScene::scene(0, false, false));
    dialog->setGameScene(scene);
    director().runningScene()->addChild(dialog, z, tag);
}

}  // namespace

// A booster or a pet at work is part of the move: the bottle may still hold the pieces, or a blow is yet to
// land. The level ends after it.
bool qova_GameLayer::isMove() const {
    return busy::forLevelEnd(*mapLayer) || user().getIsPropUsed();
}

void qova_GameLayer::watchForEnd() {
    schedule(&qova_GameLayer::CheckGameState, kCheckInterval);
}

void qova_GameLayer::CheckGameState() {
    // The board is not ticked before play starts, and a target that asks for nothing must wait for that.
    if (isHeld() || !mapLayer->isTouchEnabled() || director().runningScene()->findChild(kPetShowTag) ||
        isMove())
        return;
    setCounterLabel(allowanceLeft());
    if (isTargetMet()) return Completed();
    // The last move is not over while a blast or the obstacles' turn is still to come.
    if (!isLimitReached || mapLayer->removeLogic->isMoveUnfinished()) return;
    unschedule(&qova_GameLayer::CheckGameState);
    GameLose();
}

void qova_GameLayer::GameWin() {
    if (isMove() || mapLayer->objMatrix.any([](const qova_GameObj& piece) { return piece.isSpecial(); })) {
        RemoveExistingSkill();
        scheduleOnce(&qova_GameLayer::GameWin, kWinRetry);
    } else if (!std::exchange(isWinning, true)) {
        playWinWave();
    } else {
        settleWin();
    }
}

void qova_GameLayer::playWinWave() {
    for (const qova_GameObj& piece : mapLayer->objMatrix) {
        run(sequence(delay((piece.getRow() + piece.getCol()) * kWaveStep), call([this, at = piece.place()] {
                         if (qova_GameObj* there = mapLayer->objMatrix[at]) there->PlayJump();
                     })));
    }
    scheduleOnce(&qova_GameLayer::GameWin, (mapLayer->rows + mapLayer->cols) * kWaveStep + kWaitAfterWave);
}

void qova_GameLayer::settleWin() {
    user().setIsEffectSoundOn(true);
    score = static_cast<int>(static_cast<float>(score) * (1 + user().getScoreGainPercent() / 100.0f));
    setScore();
    generator().seed(static_cast<std::uint32_t>(score));
    {
        // A save holding the loot and not the unlock would give the loot again when the level is replayed.
        const Store::Batch result;
        grantLoot();
        gameScene->halt();
        saveWin(level, score, stars);
    }
    doClear();
    scheduleOnce(&qova_GameLayer::toWinlayer, 0.3f);
}

void qova_GameLayer::toWinlayer() {
    openOverScene(qova_WinLayer::create(), gameScene, kResultZ, dialogTag::kWin);
}

void qova_GameLayer::GameLose() {
    if (isCompleted || isOfferOpen_) return;
    if (isHeld()) return scheduleOnce(&qova_GameLayer::GameLose, kLoseWait);
    // What is on its way to the boss may yet fell it.
    if (!std::exchange(loseDelayed, true) || isMove() || isBossBeingHit())
        return scheduleOnce(&qova_GameLayer::GameLose, kLoseWait);
    unschedule(&qova_GameLayer::GameLose);

    user().setBaseScore(score);
    user().setLeftCond(0);
    setCounterLabel(allowanceLeft());
    if (isTargetMet()) return Completed();

    // A pick that is still open is put back: nothing was paid for it, and the offer or the loss covers the
    // bar.
    clearPropMask();
    endTutorial();
    isOfferOpen_ = true;
    unschedule(&qova_GameLayer::CheckGameState);
    gameScene->halt();
    qova_ContinueLayer* offer =
        mapLayer->removeLogic->canBeRevived() ? qova_ContinueLayer::create() : nullptr;
    // Without the offer, the loss is the only way on.
    if (!offer) return endGame();
    playSwipeSoon();
    openOverScene(offer, gameScene, kOfferZ, dialogTag::kContinue);
}

void qova_GameLayer::endGame() {
    {
        const Store::Batch result;
        user().setisGameFinished(true);
        user().EndGameState(2);
        user().SetLevelScore(level, score);
        user().setLevelLoseTimes(level, user().getLevelLoseTimes(level) + 1);
        user().SetLevelLoseCount(level);
    }
    OpJni::onEvent("level_fail", "level_id", level);
    if (boss) bossGloats();
    openOverScene(qova_LoseLayer::create(), gameScene, kResultZ, dialogTag::kLose);
    doClear();
}
