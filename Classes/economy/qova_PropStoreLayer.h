// The booster shop of the play screen, opened from a slot that has run out. It sells one pack of that booster
// for gold, and when gold is short asks for the gold shop and waits, hidden, until it closes.
#pragma once

#include "Classes/app/Dialog.h"

class qova_PropStoreLayer : public Dialog {
public:
    static qova_PropStoreLayer* create() { return engine::makeAndInit<qova_PropStoreLayer>(); }
    bool init();
    void onExit() override;
    // 3000 and the booster's number, as the bar names its slots.
    void updatePropInfo(int code);
    int booster() const { return booster_; }

private:
    void onOpened() override { playClip("Animation0"); }
    void onButtonTouch(engine::Widget& button, engine::TouchPhase phase) override;
    void onBuy();
    void purchase(int price);
    void onClose();
    void giveTouchesBack();
    // Its dim goes too, so that the shop's is the only one.
    void hideForShop() {
        undim();
        setVisible(false);
    }
    void showAfterShop();

    int booster_ = 0;
};
