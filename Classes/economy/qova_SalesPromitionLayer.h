// Today's sale: a pop-up with the sale's price and coins that sells its pack (6 to 9) through the store. It
// goes at once when any pack is credited, and the player closes it with its button or any key. No screen
// opens it yet.
#pragma once

#include "Classes/app/Dialog.h"

class qova_SalesPromitionLayer : public Dialog {
public:
    static qova_SalesPromitionLayer* create() { return engine::makeAndInit<qova_SalesPromitionLayer>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

    // The pack of a sale of type 1 to 4 is this plus the type; other types sell nothing.
    static constexpr int kSaleCode = 10005;

private:
    void show();
    void showSale(int type);
    void onBuy();
    void onClose();
};
