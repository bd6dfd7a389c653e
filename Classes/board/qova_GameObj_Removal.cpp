/*
 * Takes a piece off the board and gives its cell to whatever follows it. RemoveObj() waits for the
 * piece's turn, RemoveObjAction() asks the rules and fires the action, and showRemoval() starts
 * the movement whose "RemoveEnd" event leads to handOnCell(). The end of that movement leads to
 * discard(). A merging piece skips the movement, and ChangeObjByUidUseSkill() swaps in a new piece
 * without waiting.
 */
#include "Classes/board/qova_GameObj.h"

#include "Classes/app/Sound.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kBombScore = 35;
constexpr float kArrivalTime = 0.5f;

}  // namespace

void qova_GameObj::RemoveObj(SkillType handOn) {
    if (getIsRemoveing()) return;
    setIsRemoveing(true);
    // A kind that cannot be special drops the request here, so handOnCell() and passCellTo() later
    // see None.
    handOnSkill = kind_.canBeSpecial ? handOn : SkillType::None;
    if (handOnSkill == SkillType::ColourBomb) playSound("skillC");
    mapLayer->removeLogic->dropFromSwap(*this);
    // The index staggers a line: a piece with index 3 starts three steps after one with index 0.
    run(sequence(delay(getRemoveIndex() * kRemovalStep), call([this] { RemoveObjAction(); })));
}

void qova_GameObj::RemoveObjAction() {
    if (std::exchange(isGoing_, true)) return;
    if (!mapLayer->removeLogic->UseExplodeObj(this)) return beSpared();

    if (!isBlasted_)
        qova_SoundController::shareSoundController()->risingSound(kind_.removeSound,
                                                                  mapLayer->removeLogic->comboCount);
    mapLayer->MapLayerRemoveObj(this);
    UseAction();
    setZ(boardZ::kLeavingPiece);
    if (!isCompound_) return showRemoval();

    // Emptying the cell has to come before the merged piece is added, or it would wipe out the
    // newcomer. Without a mergesInto the cell stays empty.
    RemoveGameObj();
    if (!kind_.mergesInto.empty()) passCellTo(kind_.mergesInto);
}

// Nothing of this hit may linger, or it would come true at the next one.
void qova_GameObj::beSpared() {
    isGoing_ = isBlasted_ = isCompound_ = hasFired_ = false;
    handOnSkill = SkillType::None;
    setRemoveIndex(0);
    showSpecial();
}

void qova_GameObj::showRemoval() {
    mapLayer->showRemove(this);
    objArmature->stopAllActions();
    // Order matters: play() refuses once showsRemoval_ is set, and it clears the movement handler,
    // so the flag and both handlers come after it.
    play("Remove");
    showsRemoval_ = true;
    objArmature->setFrameHandler({this, &qova_GameObj::onFrameEvent});
    objArmature->setMovementHandler({this, &qova_GameObj::movementCallback});

    if (skillArmature) skillArmature->setVisible(false);
    if (numLabel) numLabel->setVisible(false);
    // A time bonus stays visible, since UseAction() has just started its own movement on this
    // armature.
    if (action_ == ActionType::Bomb) actionArmature->setVisible(false);
}

void qova_GameObj::onFrameEvent(Armature&, const std::string& event) {
    if (event == "RemoveEnd") handOnCell();
}

void qova_GameObj::movementCallback() {
    // A movement that lacks its event must not hold the board for ever.
    handOnCell();
    // By now an heir may stand on the cell; the isOnBoard() test in RemoveGameObj() keeps it from
    // being cleared.
    discard();
}

void qova_GameObj::handOnCell() {
    if (std::exchange(hasHandedOn_, true)) return;
    setIsRemoveing(false);
    mapLayer->objMatrix.set(place(), nullptr);

    // A follow-up kind goes before the special's own heir, but passCellTo() still asks it to take
    // on handOnSkill.
    if (!kind_.followUp.empty()) {
        passCellTo(pieceIdentifier(kind_.followUp));
    } else if (handOnSkill != SkillType::None) {
        const bool wasColourBomb = kind_.movementPrefix == kColourBombArmature;
        const std::string heir = handOnSkill == SkillType::ColourBomb ? kColourBombKey : plainKind().key;
        passCellTo(pieceIdentifier(heir), wasColourBomb ? boardZ::kColourBombHeir : boardZ::kPiece);
    }
}

void qova_GameObj::passCellTo(std::string_view identifier, int z) {
    qova_GameObj* heir = mapLayer->addPiece(place(), identifier, z);
    // The heir arrives while blasts of the same round may still be running, and explode() passes
    // over exempt pieces.
    heir->isExempt_ = true;
    if (handOnSkill != SkillType::None) heir->ChangeObjSkillType(handOnSkill);
}

void qova_GameObj::UseAction() {
    // A special that a level's file asks for is made before the piece has a board to act on.
    if (!mapLayer) return;
    if (action_ == ActionType::Bomb) explode();
    if (action_ == ActionType::TimeBonus && actionArmature) {
        actionArmature->play("jiashi_Remove");
        mapLayer->addTime();
        mapLayer->addTimeAnim(position());
    }
}

void qova_GameObj::explode() {
    mapLayer->removeLogic->PlayZhadan(this);
    for (const Place step : towards::kBlock) {
        qova_GameObj* piece = mapLayer->objMatrix[place() + step];
        if (!piece || piece->isExempt_ || !piece->kind_.hitByBlasts) continue;
        piece->score_ = kBombScore;
        if (piece->isColourBomb()) {
            // A colour bomb is not marked here; the rules take it over together with the piece
            // that hit it.
            mapLayer->removeLogic->removeHomochromy(this, piece);
        } else {
            piece->isMarked_ = true;
        }
    }
}

void qova_GameObj::ChangeObjByUidUseSkill(std::string_view identifier) {
    // While the board is being laid out there are no rules to fire through, and nothing has been earned.
    if (mapLayer->isBoardReady) {
        isBlasted_ = true;
        mapLayer->removeLogic->CheckSkill(this, SkillType::None);
        mapLayer->MapLayerRemoveObj(this);
        UseAction();
    }
    RemoveGameObj();
    passCellTo(identifier);

    qova_GameObj* newcomer = mapLayer->objMatrix[place()];
    newcomer->playArmature("Add");
    // An empty action that moves nothing: it keeps the move tag occupied on the newcomer for half
    // a second.
    newcomer->run(delay(kArrivalTime), actionTag::kMove);
}

void qova_GameObj::RemoveGameObj() {
    removeFromParent();
    if (isOnBoard()) mapLayer->objMatrix.set(place(), nullptr);
}

void qova_GameObj::discard() {
    RemoveGameObj();
    actionArmature = skillArmature = nullptr;
    numLabel = nullptr;
    // A piece that has already gone has no armature left to give back.
    MyArmature* armature = std::exchange(objArmature, nullptr);
    // Only plain colours are pooled, under their kind's key. The exchange above leaves null
    // behind, so a second call cannot return the same armature twice.
    if (armature && kind_.isPlainColour())
        PoolManage::SharedPoolManage()->pushMyArmatureByKey(armature, kind_.key);
}
