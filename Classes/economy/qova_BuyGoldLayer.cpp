/*
 * Lists five packs and passes the one tapped to qova_BuyGoldData. On the way it keeps the flags in
 * qova_PromotionData that decide, once the purchase completes, whether unlimited lives come with
 * it. The panel is chosen on entering and again on kAdjustScrollView.
 */
#include "Classes/economy/qova_BuyGoldLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/StringUtil.h"
#include "Classes/economy/qova_BuyGoldData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"

using namespace engine;

bool qova_BuyGoldLayer::init() {
    if (!loadLayout("SHOP_LAYOUT", {.in = "layout_in", .out = "layout_out"})) return false;
    initLayerTexture();
    bindButton("common_btn_close", &qova_BuyGoldLayer::onClose);
    for (int pack = 1; pack <= kPacks; ++pack) {
        // Tags run from 10001 to 10005; buyGold takes them modulo 10000, so 10003 is pack 3.
        const int tag = kFirstPackTag + pack - 1;
        Widget& button = find<Widget>(fmt::format("shop_btn_buy_{}", pack));
        button.setTag(tag);
        bindButton(button.name(), [this, tag] { onBuy(tag); });
    }
    observe(note::kAdjustScrollView, &qova_BuyGoldLayer::SalePanelChange);
    setKeysEnabled(true);
    return true;
}

void qova_BuyGoldLayer::initLayerTexture() {
    promotions().setIsFromUnlimitedLifePromotionLayer(true);
}

void qova_BuyGoldLayer::onEnter() {
    Dialog::onEnter();
    choosePanel();
}

bool qova_BuyGoldLayer::choosePanel() {
    // Days are compared as numbers and strictly: a period that started today hides the offer until
    // tomorrow, even after it has run out.
    const bool offers =
        !promotions().isUnderUnlimitedLifeStatus() &&
        toLong(promotions().getUnlimitedLifeStartDay()) < toLong(qova_PromotionData::GetDayTime());
    find("Panel_1").setVisible(offers);
    find("Panel_2").setVisible(!offers);
    return offers;
}

void qova_BuyGoldLayer::SalePanelChange() {
    // Needed apart from the panel's answer, since choosePanel also returns false while a period
    // runs and would clear the flag.
    const bool running = promotions().isUnderUnlimitedLifeStatus();
    const bool offers = choosePanel();
    // While a period runs, the flag stays as it was.
    if (!running) promotions().setIsFromUnlimitedLifePromotionLayer(offers);
}

void qova_BuyGoldLayer::onBuy(int tag) {
    logDebug("btn click {}", tag);
    playSound("btnClick");
    // Set before the purchase starts, because the credit reads it later; pack 1 turns it off,
    // packs 2 to 5 turn it on.
    promotions().setUnlimitedLife(tag != kFirstPackTag);
    qova_BuyGoldData::SharedBuyGoldData()->buyGold(tag);
}

void qova_BuyGoldLayer::onKeyReleased(Key key) {
    if (key == Key::Back && !isLeaving()) onClose();
}

void qova_BuyGoldLayer::onClose() {
    playSound("btnClick");
    close();
}

void qova_BuyGoldLayer::onExit() {
    stopClip("layout_out");
    stopClip("layout_in");
    stopClip("Animation0");
    Dialog::onExit();
    // Posted on exit, so it is sent however the dialog leaves; qova_BuyLifeLayer waits for it to
    // show itself again.
    notifications().post(note::kShopClosed);
}
