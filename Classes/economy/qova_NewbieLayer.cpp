/*
 * Links the offer's buttons and the credit note to the dialog: onBuy starts the purchase and
 * leaves the dialog open, and onCredited closes it when kNewbieOk arrives.
 */
#include "Classes/economy/qova_NewbieLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/economy/qova_BuyGoldData.h"

using namespace engine;

namespace {

constexpr int kZ = 20;

}  // namespace

void qova_NewbieLayer::open(Node& parent) {
    qova_NewbieLayer* offer = create();
    if (!offer) return;
    playSound("swipe_in_out");
    parent.addChild(offer, kZ);
}

bool qova_NewbieLayer::init() {
    if (!loadLayout("NEWHAND_LAYOUT", {.in = "layout_in", .out = "layout_out"})) return false;
    bindButton("btn_close", &qova_NewbieLayer::onClose);
    bindButton("btn_ok", &qova_NewbieLayer::onBuy);
    observe(note::kNewbieOk, &qova_NewbieLayer::onCredited);
    return true;
}

void qova_NewbieLayer::onBuy() {
    playSound("btnClick");
    qova_BuyGoldData::SharedBuyGoldData()->buyGold(kPack);
}

void qova_NewbieLayer::onClose() {
    playSound("btnClick");
    close();
}

void qova_NewbieLayer::onCredited() {
    // The player may have closed the dialog while the purchase was pending, so a late credit must
    // not close it again.
    if (!isLeaving()) close();
}

void qova_NewbieLayer::onExit() {
    // The clips are stopped before the base class takes the dialog down.
    stopClip("Animation0");
    stopClip("layout_out");
    Dialog::onExit();
}
