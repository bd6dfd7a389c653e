// The life shop over the map: fills the lives up to the cap for gold. It takes the gold and goes, and the map
// flies the heart and gives the lives when it lands. When gold is short it waits, hidden, under the gold
// shop.
#pragma once

#include "Classes/app/Dialog.h"

class qova_BuyLifeLayer : public Dialog {
public:
    static qova_BuyLifeLayer* create() { return engine::makeAndInit<qova_BuyLifeLayer>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;
    // Gives way to the friends that may be asked for lives, or to the prompt to connect. No button has it
    // yet.
    void onAskLife();

private:
    void onButtonTouch(engine::Widget& button, engine::TouchPhase phase) override;
    void onBuy();
    void purchase(int price);
    void onClose();
    void hideForShop();
    void showAfterShop();
    // Where the heart starts, as a height on the screen.
    int lifeIconHeight();
};
