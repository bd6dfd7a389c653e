// The pet screen, over the level map: the four pets in the selector, what the picked one does now and at its
// next level, and the buttons that unlock it (for hazelnuts or gold) or raise it a level (for stars). On
// level 2 it teaches the first unlock, and then hands over to the Play button of the dialog before the level.
#pragma once

#include "Classes/app/Dialog.h"
#include "Classes/tutorial/qova_MaskLayer.h"

class qova_PetLayer : public Dialog {
public:
    // The tutorial's mask over the close button.
    static constexpr int kCloseMaskTag = 99999;
    static constexpr int kMaskZ = 200;

    static qova_PetLayer* create() { return engine::makeAndInit<qova_PetLayer>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

    // Any number whose last digit names the pet: 3 and 1003 both mean the horse.
    void showPetData(int pet);
    int currentPet() const { return currentPet_; }

    void doTutorial();
    void shutDownPetTutorial();
    void unlockAnimEnd();
    void doHideLayout();
    void doClose() { removeFromParent(); }
    static std::string getDescStr(std::string_view key);

private:
    void onOpened() override { doTutorial(); }
    void onClose();
    void onUnlock();
    void onUpgrade();
    void addMask(const engine::Rect& hole, int tag);
    void holdButtons();

    int currentPet_ = 0;
    bool changing_ = false;
    engine::WeakPtr<qova_MaskLayer> unlockMask_;
};
