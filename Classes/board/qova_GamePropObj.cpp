/*
 * Carries a booster or a pet's skill from the drop point to the rules. The trigger methods check
 * the cell, place the object and start its first movement; frame events then lead from one
 * movement to the next and call the rules at the right moment. For boosters target_ holds what the
 * rules receive, and its type may change between steps. The pet slot's object also counts energy,
 * which needs InitPetProgress() before the first UpProgress() or resetProgress(), as those draw on
 * the bar it creates.
 */
#include "Classes/board/qova_GamePropObj.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"

using namespace engine;

namespace {

constexpr int kBoosterFirecracker = 2;
constexpr int kBoosterBottle = 3;
constexpr int kBoosterWand = 4;
// The bottle's mouth is this far below the top of its armature.
constexpr float kBottleNeck = 40;
constexpr float kShakeWait = 0.4f;
constexpr float kRabbitHop = 0.8f;
constexpr int kActivateZ = 200;
constexpr float kActivateHeight = 0.518f;
constexpr int kEnergyLabelZ = 22;

std::string energyText(int energy, int most) {
    // Pads both numbers to two places, so 5 of 12 reads " 5/12".
    return fmt::format("{:2d}/{:2d}", energy, most);
}

}  // namespace

void qova_GamePropObj::adopt(Armature* armature, int tag) {
    armature_ = armature;
    addChild(armature, 0, tag);
    armature->setFrameHandler({this, &qova_GamePropObj::onFrameEvent});
}

bool qova_GamePropObj::InitGamePropObj(const GameProp& booster) {
    mode_ = Mode::Booster;
    boosterRecord = booster;
    adopt(Armature::create(booster.armatureName), kArmatureTag);
    return true;
}

bool qova_GamePropObj::InitPetPropObj(const PetSkillData& pet) {
    mode_ = Mode::Pet;
    petRecord = pet;
    // InitPetProgress() later overwrites this with the amount it is given.
    energyMax = pet.chargeNeed;
    armatures().load(pet.armatureFile);
    adopt(Armature::create(pet.armatureName), kArmatureTag);
    armature_->play(pet.idleMovement);
    return true;
}

void qova_GamePropObj::createDragItem() {
    // Without a drag item the pet keeps its own armature.
    if (petRecord.dragItemKey.empty()) return;
    const GameProp& look = qova_GamePropData::getInstance()->GetPropByKey(petRecord.dragItemKey);
    armatures().load(look.armatureFile);
    armature_->removeFromParent();
    // The replacement carries no tag, so a search by kArmatureTag no longer finds it; use
    // armature_ instead.
    adopt(Armature::create(look.armatureName), kNoTag);
}

const std::string& qova_GamePropObj::movementAt(int index) const {
    // Index 0 starts the use, 1 follows "End1" and 2 follows "End2". A pet reads the list of its
    // drag item, not one of its own.
    const std::string& key = mode_ == Mode::Booster ? boosterRecord.key : petRecord.dragItemKey;
    return qova_GamePropData::getInstance()->getAnimByIndex(index, key);
}

int qova_GamePropObj::movementCount() const {
    const std::string& key = mode_ == Mode::Booster ? boosterRecord.key : petRecord.dragItemKey;
    return qova_GamePropData::getInstance()->getAnimSize(key);
}

void qova_GamePropObj::playMovement(std::string_view movement) {
    armature_->play(movement);
    armature_->setFrameHandler({this, &qova_GamePropObj::onFrameEvent});
}

void qova_GamePropObj::playArmAnim() {
    playMovement(movementAt(0));
}

void qova_GamePropObj::leave() {
    removeFromParent();
}

bool qova_GamePropObj::triggerPropSkill(Vec2 point) {
    const int row = mapLayer->getRowByPosition(point);
    const int col = mapLayer->getColByPosition(point);
    if (!mapLayer->canPropUsedOnObj(boosterRecord.key, row, col)) {
        leave();
        return false;
    }
    target_ = {.key = boosterRecord.key, .type = boosterRecord.id, .row = row, .col = col};
    if (boosterRecord.id == kBoosterWand) {
        const qova_GameObj* piece = mapLayer->objMatrix[{row, col}];
        // Notes the kind under the wand before the effect can change the cell; an empty cell gives
        // an empty key.
        user().setSelectedObjKey(piece ? piece->kindKey() : "");
    }
    if (boosterRecord.id == kBoosterFirecracker) armature_->setOpacity(kOpaque);

    if (boosterRecord.id == kBoosterBottle) {
        // The bottle stands in the middle of the board, wherever it was dropped.
        const Place middle = mapLayer->middleCell();
        // The target moves along with the picture, so the rules also get the middle cell and not
        // the one under the finger.
        target_.row = middle.row;
        target_.col = middle.col;
        setPosition(mapLayer->positionOfItem(middle));
        // An armature 200 high puts the mouth 60 above the object's position. This has to follow
        // setPosition(), whose result it uses.
        user().setBottleMouth1(position() + Vec2(0, armature_->localBounds().size.height / 2 - kBottleNeck));
    } else {
        setPosition(mapLayer->positionOfItem(row, col));
    }

    if (boosterRecord.id == kBoosterWand) {
        user().setBubblePos(point);
        // The wand plays no movement here: its effect goes to the rules at once under the bubble
        // step's code. The object has left although the result is true, so a caller cannot take
        // true to mean that it is still on the board.
        target_.type = kStepBubble;
        mapLayer->removeLogic->UseGameProp(target_);
        playSound(boosterRecord.sound);
        leave();
        return true;
    }
    playArmAnim();
    playSound(boosterRecord.sound);
    return true;
}

bool qova_GamePropObj::triggerPetPropSkill(Vec2 point) {
    const int row = mapLayer->getRowByPosition(point);
    const int col = mapLayer->getColByPosition(point);
    const std::string& skill = petRecord.skillType;
    if (!mapLayer->canPetSkillUsedOnObj(skill, row, col)) {
        leave();
        return false;
    }
    playSound(petRecord.skillSound);
    const Vec2 middle = mapLayer->positionOfItem(mapLayer->middleCell());
    if (skill == "A") {
        setPosition(mapLayer->positionOfItem(row, col));
    } else if (skill == "B") {
        armature_->setVisible(true);
        // The movement below starts at the same time as this slide, so its frame events may arrive
        // before the object reaches the middle.
        run(moveTo(kRabbitHop, middle));
    } else if (skill == "C") {
        armature_->setVisible(true);
        setPosition(middle);
    }
    if (skill != "D") {
        playArmAnim();
        return true;
    }
    // The bird waits for its targets; the play screen takes it from here.
    const bool wasWaiting = user().getpropBirdSelected();
    // Each use flips the flag: the first asks for targets, the next reports the bird as used. The
    // result is false because the object has left, not because the cell refused it.
    user().setpropBirdSelected(!wasWaiting);
    notifications().post(wasWaiting ? note::kPetBirdUsed : note::kPetBirdStep1);
    leave();
    return false;
}

void qova_GamePropObj::apply() {
    mapLayer->removeLogic->UseGameProp(target_);
}

void qova_GamePropObj::applyPetSkill() {
    // The rules get the pet's id and no cell, so moving the object on the board does not change
    // what they are told.
    mapLayer->removeLogic->UsePetProp(petRecord.id);
}

void qova_GamePropObj::shakeCallback() {
    playMovement(movementAt(1));
    playSound("shake_bottle");
    // Puts back the id that "End1" replaced, so that "End2" recognises the bottle again.
    boosterRecord.id = kBoosterBottle;
}

void qova_GamePropObj::onFrameEvent(Armature&, const std::string& event) {
    const bool isPet = mode_ == Mode::Pet;
    // The number of events decides when a booster other than the bottle takes effect: with 1 it is
    // at "End1" or "End", with 2 at "End2". Pets do not use it.
    const int events = qova_GamePropData::getInstance()->getEvtSize(boosterRecord.key);
    if (event == "End1") {
        // A pet with one movement takes effect here; one with two plays the second and takes
        // effect at "End2".
        if (isPet) return movementCount() >= 2 ? playMovement(movementAt(1)) : applyPetSkill();
        if (boosterRecord.id == kBoosterBottle) {
            // In with the pieces now; the shake waits until they are all inside.
            boosterRecord.id = kStepPour;
            apply();
            armature_->run(sequence(delay(kShakeWait), call([this] { shakeCallback(); })));
            return;
        }
        if (movementCount() >= 2) playMovement(movementAt(1));
        if (events == 1) apply();
    } else if (event == "End") {
        if (!isPet && events == 1 && boosterRecord.id != kBoosterBottle) apply();
    } else if (event == "End2") {
        if (isPet) return movementCount() >= 3 ? playMovement(movementAt(2)) : applyPetSkill();
        if (boosterRecord.id == kBoosterBottle) {
            target_.type = kStepPour;
            apply();
            playMovement(movementAt(2));
        }
        if (events == 2) apply();
    } else if (event == "Remove") {
        leave();
        user().setIsPropUsed(false);
        notifications().post(note::kClearPropMask);
    } else if (event == "PaoPaoEnd1") {
        target_.type = kStepBubble;
        apply();
    } else if (event == "to_standby1") {
        armature_->stop();
        armature_->play(petRecord.idleMovement);
    } else if (event == "end") {
        // The activate animation reports to this object too. Its event is the lower-case "end",
        // distinct from the "End" of a booster, and it is found on the scene by its tag.
        if (Node* scene = director().runningScene()) scene->removeChild(kActivateTag);
        if (user().getIsPetTutorial(petRecord.id)) notifications().post(note::kPetEnergyFull, petRecord.id);
    }
}

void qova_GamePropObj::InitPetProgress(int needed) {
    energyMax = needed;
    energy = 0;
    const Vec2 place(size().width / 2, -20);
    Sprite* track = Sprite::create("UI/GameUI/game_pet_p1.png");
    track->setPosition(place);
    addChild(track);
    energyBar = ProgressBar::create("UI/GameUI/game_pet_p2.png");
    energyBar->setPosition(place);
    addChild(energyBar);
    energyLabel = Label::create(energyText(0, energyMax), "UI/Export/json/res/num_font.fnt");
    energyLabel->setScale(0.7f);
    energyLabel->setPosition(energyBar->size().centre());
    energyBar->addChild(energyLabel, kEnergyLabelZ);
    showEnergy();
}

void qova_GamePropObj::showEnergy() {
    // Whole-number division rounds down: 5 of 12 gives 41. A maximum of zero shows an empty bar
    // instead of dividing by it.
    const int percent = energyMax > 0 ? energy * 100 / energyMax : 0;
    energyBar->setPercent(static_cast<float>(std::min(100, percent)));
    energyLabel->setText(energyText(energy, energyMax));
}

void qova_GamePropObj::UpProgress(bool quiet) {
    // With a maximum of 3, the third call fills the bar and plays the fanfare; a fourth counts to
    // 4, is set back to 3 and ends here, so the fanfare does not repeat.
    if (++energy > energyMax) {
        energy = energyMax;
        return;
    }
    if (energy == energyMax && !quiet) {
        armature_->stop();
        armature_->play(petRecord.fullMovement);
        playSound("skillfull");
        // The big animation shows the pet selected in the user's data, while the slot's own
        // movement comes from petRecord.
        const PetSkillData& selected =
            qova_PetData::SharedPetData()->getPetSkillDataByIndex(user().getSelectPetIndex());
        Armature* activate = Armature::create(selected.armatureName);
        activate->setPosition(
            {director().visibleSize().width / 2, director().visibleSize().height * kActivateHeight});
        director().runningScene()->addChild(activate, kActivateZ, kActivateTag);
        activate->play(fmt::format("{}_Activate", selected.armatureName));
        activate->setFrameHandler({this, &qova_GamePropObj::onFrameEvent});
    } else {
        // A quiet call that fills the bar also ends up here, with the ordinary charge movement.
        playMovement(petRecord.chargeMovement);
    }
    showEnergy();
}

void qova_GamePropObj::resetProgress() {
    energy = 0;
    showEnergy();
    armature_->play(petRecord.resetMovement);
}
