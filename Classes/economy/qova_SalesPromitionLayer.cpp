/*
 * Shows the current sale as a dialog and hands a tap on its buy button to the gold purchase code.
 * The layout loads hidden, gets the sale's pictures on entering, and appears after a short delay
 * with one clip that gives way to a looping one. The player's close plays a hide clip first, while
 * a close note removes the dialog at once; both ways end in onExit.
 */
#include "Classes/economy/qova_SalesPromitionLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/economy/qova_BuyGoldData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kShowDelay = 0.3f;
constexpr float kRestAfterShow = 1;
constexpr int kFirstSale = 1;
constexpr int kLastSale = 4;
// Tells the map that no gold shop is wanted after the pop-up.
constexpr int kNoShop = -1;

bool isSale(int type) {
    return type >= kFirstSale && type <= kLastSale;
}

}  // namespace

bool qova_SalesPromitionLayer::init() {
    if (!loadLayout("SALES_PROMOTION_LAYOUT", {})) return false;
    layout().setVisible(false);
    setKeysEnabled(true);
    return true;
}

void qova_SalesPromitionLayer::onEnter() {
    Dialog::onEnter();
    observe(note::kCloseSalesPromotion, [this](int) {
        stopListening();
        removeFromParent();
    });
    layout().run(sequence(delay(kShowDelay), call([this] { show(); })));
    bindButton("Button_Close", &qova_SalesPromitionLayer::onClose);
    bindButton("Button_get", &qova_SalesPromitionLayer::onBuy);
    // Runs while the layout is still hidden, so the pictures are in place before show() reveals
    // them.
    showSale(qova_PromotionData::SharedPromotionData()->getCurPromotionType());
}

void qova_SalesPromitionLayer::show() {
    playClip("show");
    layout().setVisible(true);
    layout().run(sequence(delay(kRestAfterShow),
                          call([this] { Timeline::of(layout()).play("static", {}, Looping::Yes); })));
}

void qova_SalesPromitionLayer::showSale(int type) {
    // Any other type leaves the layout's own pictures, and onBuy then sells nothing.
    if (!isSale(type)) return logWarning("there is no sale of type {}", type);
    find<Sprite>("cuxiao_price").setPicture(fmt::format("UI/SalesPromotionUI/cuxiao_price_{}.png", type));
    find<Sprite>("cuxiao_coins").setPicture(fmt::format("UI/SalesPromotionUI/cuxiao_coins_{}.png", type));
}

void qova_SalesPromitionLayer::onBuy() {
    playSound("btnClick");
    const int type = qova_PromotionData::SharedPromotionData()->getCurPromotionType();
    // The type is read again at the tap: type 1 buys 10006 and type 4 buys 10009.
    if (isSale(type)) qova_BuyGoldData::SharedBuyGoldData()->buyGold(type + kSaleCode);
}

void qova_SalesPromitionLayer::onClose() {
    if (isLeaving()) return;
    stopListening();
    playSound("btnClick2");
    // Removal is left to the clip's callback; removing the layer here would cut the clip off.
    Timeline::of(layout()).switchTo("hide", {this, &qova_SalesPromitionLayer::removeFromParent}, Looping::No);
    notifications().post(note::kOpenShop, kNoShop);
}

void qova_SalesPromitionLayer::onKeyReleased(Key) {
    onClose();
}

void qova_SalesPromitionLayer::onExit() {
    Timeline::of(layout()).stopAll();
    Dialog::onExit();
    // Sent on every exit, whichever way the dialog was closed.
    notifications().post(note::kShopClosed);
}
