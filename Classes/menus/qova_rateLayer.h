// Asks the player to rate the game in the store, once, and pays 25 gold for going there. The map opens it at
// a level that the rating table marks. It can only be taken while the device is online.
#pragma once

#include "Classes/app/Dialog.h"

class qova_rateLayer : public Dialog {
public:
    static constexpr int kReward = 25;
    // The map's rate state once the player has rated: it asks no more.
    static constexpr int kRated = 2;

    static qova_rateLayer* create() { return engine::makeAndInit<qova_rateLayer>(); }
    bool init();
    void onExit() override;
    // Any key closes it, as the close button does.
    void onKeyReleased(engine::Key) override;

    int rating() const { return rating_; }

private:
    void onOpened() override { playClip("Animation0"); }
    void bindEvents();
    // Shows the button while there is a network, and the hint in its place while there is none.
    void ConnUpdate();
    void onRate();
    void onClose();

    int rating_ = 0;
};
