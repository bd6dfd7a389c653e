// How a booster or a pet's skill reaches the board: a node with one armature that knows its record and the
// cell it was aimed at, and hands the effect to the rules at the frame events of its movements. It leaves at
// "Remove". The pet slot's own object also carries the pet's energy bar.
#pragma once

#include "Classes/data/GamePropInfo.h"
#include "Classes/data/qova_GamePropData.h"
#include "Classes/economy/qova_PetData.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/Progress.h"

class qova_MapLayer;

class qova_GamePropObj : public engine::Node {
public:
    enum class Mode { Booster = 1, Pet = 2 };
    static constexpr int kArmatureTag = 1;
    // The activate animation that a full pet plays over the screen.
    static constexpr int kActivateTag = 90001;
    // Step codes that go to the rules in place of a booster's id.
    static constexpr int kStepBubble = 99;
    static constexpr int kStepPour = 100;

    // The booster's animation must be loaded already.
    static qova_GamePropObj* create(const GameProp& booster) {
        return engine::makeAndInit<qova_GamePropObj>(booster);
    }
    static qova_GamePropObj* create(const PetSkillData& pet) {
        return engine::makeAndInit<qova_GamePropObj>(pet);
    }
    bool init(const GameProp& booster) { return InitGamePropObj(booster); }
    bool init(const PetSkillData& pet) { return InitPetPropObj(pet); }
    bool InitGamePropObj(const GameProp& booster);
    bool InitPetPropObj(const PetSkillData& pet);

    void setMapLayer(qova_MapLayer* board) { mapLayer = board; }
    // At the release point. False when the cell will not take it, and the object has then gone.
    bool triggerPropSkill(engine::Vec2 point);
    bool triggerPetPropSkill(engine::Vec2 point);
    void playArmAnim();
    // A pet takes on the look of the booster that its record names.
    void createDragItem();

    void InitPetProgress(int needed);
    // Quiet once the level's target is met: the energy still counts, the fanfare does not play.
    void UpProgress(bool quiet);
    void resetProgress();
    bool isPetPropAble() const { return energy == energyMax; }
    bool isPetPropDragable() const { return petRecord.dragable; }

    engine::Armature* armature() const { return armature_; }
    Mode mode() const { return mode_; }
    const GameProp& booster() const { return boosterRecord; }
    const PetSkillData& pet() const { return petRecord; }
    const GamePropInfo& target() const { return target_; }
    int getEnergy() const { return energy; }
    int getEnergyMax() const { return energyMax; }

    void onFrameEvent(engine::Armature&, const std::string& event);
    void shakeCallback();

private:
    void adopt(engine::Armature* armature, int tag);
    void playMovement(std::string_view movement);
    // Entry i of the movements of the booster that this object shows, a pet's drag item for a pet.
    const std::string& movementAt(int index) const;
    int movementCount() const;
    void apply();
    void applyPetSkill();
    void leave();
    void showEnergy();

    qova_MapLayer* mapLayer = nullptr;
    engine::Armature* armature_ = nullptr;
    GameProp boosterRecord;
    GamePropInfo target_;
    PetSkillData petRecord;
    engine::ProgressBar* energyBar = nullptr;
    engine::Label* energyLabel = nullptr;
    int energyMax = 0;
    int energy = 0;
    Mode mode_ = Mode::Booster;
};
