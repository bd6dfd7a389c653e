// The gold shop: five store packs, over a panel that offers two hours of unlimited lives with the larger ones
// once a day. Whatever lies open beneath it steps aside until it closes.
#pragma once

#include "Classes/app/Dialog.h"

class qova_BuyGoldLayer : public Dialog {
public:
    static constexpr int kPacks = 5;
    // A buy button's tag names its pack for qova_BuyGoldData::buyGold.
    static constexpr int kFirstPackTag = 10001;

    static qova_BuyGoldLayer* create() { return engine::makeAndInit<qova_BuyGoldLayer>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

    // Shows today's offer, and notes whether it is the unlimited lives.
    void SalePanelChange();

private:
    // Until a panel is chosen again, a pack bought here counts as bought from the offer of unlimited lives.
    void initLayerTexture();
    // True when the offer of unlimited lives is shown.
    bool choosePanel();
    void onOpened() override { playClip("Animation0"); }
    void onBuy(int tag);
    void onClose();
};
