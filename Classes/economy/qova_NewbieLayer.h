// The new-player pack, offered once: 50 gold and one each of the mallet's three companions for the price of
// store pack 10. The dialog stays open while the store is asked and closes itself when the pack is credited;
// the map hands out the boosters. The back key does not close it. No screen opens it yet.
#pragma once

#include "Classes/app/Dialog.h"

class qova_NewbieLayer : public Dialog {
public:
    static constexpr int kPack = 10;
    // The map offers the pack, and after it today's sale, from this level on.
    static constexpr int kFirstOfferedLevel = 18;

    static qova_NewbieLayer* create() { return engine::makeAndInit<qova_NewbieLayer>(); }
    // With its sound, over `parent`: the map, or the scene that the connect reward's popup leaves.
    static void open(engine::Node& parent);
    bool init();
    void onExit() override;

private:
    void onOpened() override { playClip("Animation0"); }
    void onBuy();
    void onClose();
    void onCredited();
};
