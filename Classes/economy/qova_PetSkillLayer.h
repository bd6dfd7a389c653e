// The pet selector: four pet cards of which exactly one is picked, a window where the picked pet stands and
// shows its skill, a sign on each card that can be unlocked or raised, and the unlock and level-up
// animations. It speaks to the pet screen only through notifications that carry the pet's id.
//
// qova_PetSkillLayer2 is the smaller selector for another dialog, with a button that opens the pet screen.
// Only unlocked pets can be picked there, and the one picked joins the next level.
#pragma once

#include <map>

#include "engine/animation/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/ui/CheckBox.h"

class qova_PetSkillLayer : public engine::Layer {
public:
    static constexpr int kPetTag = 9999;
    static constexpr int kDemoTag = 9998;
    static constexpr int kSignTag = 100;

    static qova_PetSkillLayer* create() { return engine::makeAndInit<qova_PetSkillLayer>(); }
    // The pet that the selector and the pet screen open on: the squirrel while its unlock is being taught on
    // level 2, else the pet shown last, else the squirrel.
    static int firstPetShown();
    ~qova_PetSkillLayer() override { petBoxes_.clear(); }
    bool init();
    void onEnter() override;
    void onExit() override;

    void initPetSkillState();
    void petSkillSelected(engine::CheckBox& box, bool selected);
    virtual void clickLogic(int pet);
    virtual void showPetSkill(int pet);
    void updateSignStatus();

    virtual void unlockSkill(int pet);
    virtual void upgradePet(int pet);
    void unlockAnim(int pet) { playChange(pet, "unlockPet", "_Unlock"); }
    void upgradeAnim(int pet) { playChange(pet, "uplvl", "_Upgrade"); }
    void onFrameEvent(int pet, const std::string& event);

protected:
    // The layout's name in the layout table.
    bool build(std::string_view layout);
    engine::Node& find(std::string_view name) const;
    engine::Armature* shownPet() const;
    // Shows the pet that the selector starts on.
    virtual void pickFirst();

    engine::RefPtr<engine::Node> layout_;
    std::map<int, engine::CheckBox*> petBoxes_;

private:
    void playChange(int pet, std::string_view sound, std::string_view suffix);
};

class qova_PetSkillLayer2 : public qova_PetSkillLayer {
public:
    static qova_PetSkillLayer2* create() { return engine::makeAndInit<qova_PetSkillLayer2>(); }
    bool init();
    void onEnter() override;

    void clickLogic(int pet) override;
    void showPetSkill(int pet) override;
    void unlockSkill(int pet) override;
    void upgradePet(int pet) override;
    void onPet();

protected:
    void pickFirst() override;
};
