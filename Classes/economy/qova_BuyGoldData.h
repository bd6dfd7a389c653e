// The store's ten packs: starts a purchase through the activity, and credits one that it reports as complete.
// Nothing is kept in between, so every completion is credited on its own.
#pragma once

#include <string_view>

#include "Classes/app/Shared.h"

class qova_BuyGoldData {
public:
    static qova_BuyGoldData* SharedBuyGoldData() { return Shared<qova_BuyGoldData>::get(); }

    // The pack is the code modulo 10000, so a button's tag will do. Any but 1 to 10 starts nothing.
    void buyGold(int code);
    void buySucc(std::string_view productId);
    // While a credit is announced: whether it started a period of unlimited lives.
    bool startedUnlimitedLives() const { return startedUnlimitedLives_; }

private:
    bool startedUnlimitedLives_ = false;
};
