/*
 * Sells a full set of lives for gold. A tap on the buy button leads through onBuy to purchase,
 * which opens the gold shop, leaves without a charge, or takes the gold and fills the lives. Notes
 * tie the dialog to the rest: it hides while the gold shop is open, returns when that closes, and
 * removes itself on kCloseBuyLifeLayout, which purchase itself posts.
 */
#include "Classes/economy/qova_BuyLifeLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/StringUtil.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/app/qova_TouchSwallowLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/social/qova_AskLife.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "analytics/MobClickCpp.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kPrice = "buylife_num_gold";
constexpr const char* kRefillItem = "6";
constexpr int kPressedOpacity = 210;
constexpr int kRestingOpacity = 250;
constexpr int kBlockerZ = 999999999;
constexpr int kBlockerTag = 10011;

// Lives past the cap, from a win's star bonus, are as full as the cap.
bool livesAreFull() {
    return user().GetUserLives() >= user().GetMaxLives();
}

}  // namespace

bool qova_BuyLifeLayer::init() {
    if (!loadLayout("BUY_LIFE_LAYOUT", {.out = "layout_out"})) return false;
    bindButton("common_btn_close", &qova_BuyLifeLayer::onClose);
    bindButton("buylife_btn_buy", &qova_BuyLifeLayer::onBuy);
    setText("label_desc", UINameUtil::sharedUINameUtil()->getUIName("life.purchase"));
    // This label is also the source of the price: onBuy reads the number back from it, so its text
    // must stay a plain number.
    setText(kPrice, qova_ConfigData::SharedConfigData()->getValueByKey("buy_life", ""));
    setText("buylife_full", std::to_string(user().GetMaxLives()));
    setKeysEnabled(true);
    return true;
}

void qova_BuyLifeLayer::onEnter() {
    Dialog::onEnter();
    const bool isFull = livesAreFull();
    // The second entrance is for a running period with lives still missing. Full lives take the
    // ordinary entrance even then, but without the looped-in clip that follows it.
    if (!isFull && qova_PromotionData::SharedPromotionData()->isUnderUnlimitedLifeStatus()) {
        playClip("layout_in2");
    } else {
        playClip("layout_in", [this, isFull] {
            if (!isFull) playClip("Animation0");
        });
    }
    observe(note::kShopOpened, &qova_BuyLifeLayer::hideForShop);
    observe(note::kShopClosed, &qova_BuyLifeLayer::showAfterShop);
    observe(note::kCloseBuyLifeLayout, [this](int) { removeFromParent(); });
    notifications().post(note::kLifeLayoutOpened);
}

void qova_BuyLifeLayer::onButtonTouch(Widget& button, TouchPhase phase) {
    if (button.name() != "buylife_btn_buy") return;
    if (phase == TouchPhase::Began) find(kPrice).setOpacity(kPressedOpacity);
    // A cancelled touch restores the label too; otherwise it would stay dimmed after a finger slid
    // off the button.
    if (phase == TouchPhase::Cancelled || phase == TouchPhase::Ended)
        find(kPrice).setOpacity(kRestingOpacity);
}

void qova_BuyLifeLayer::onBuy() {
    purchase(toInt(find<Text>(kPrice).text()));
}

void qova_BuyLifeLayer::purchase(int price) {
    // Gold is checked before lives, so a player short of gold is sent to the shop even with full
    // lives. Gold equal to the price is enough. The dialog stays, and the purchase has to be
    // tapped again afterwards.
    if (user().GetUserGold() < price) {
        playSound("btnClick");
        return notifications().post(note::kOpenShop);
    }
    // Lives may have filled up while the dialog was open; it then goes without taking gold.
    if (livesAreFull()) {
        playSound("btnClick");
        stopListening();
        return removeFromParent();
    }
    playSound("lifeuse");
    {
        // The lives are the player's from here; the map's heart only shows them arriving.
        const Store::Batch payment;
        // With 250 gold, a price of 100 and 2 of 5 lives, this leaves 150 gold and 5 lives. The
        // batch keeps the two changes together in the store.
        user().SetUserGold(user().GetUserGold() - price);
        user().SetUserLives(user().GetMaxLives());
    }
    notifications().post(note::kGoldModify);
    // Measured now, while the icon is still in the layout; the note that carries it goes out after
    // the dialog is removed.
    const int height = lifeIconHeight();
    addChild(qova_TouchSwallowLayer::create(), kBlockerZ, kBlockerTag);
    stopListening();
    // This removes the dialog: nothing below may touch it.
    notifications().post(note::kCloseBuyLifeLayout);
    // From here on only locals, parameters and globals are used, which outlive the dialog.
    notifications().post(note::kPurLifeSucc, height);
    umeng::MobClickCpp::buy(kRefillItem, 1, price);
    umeng::MobClickCpp::event(kRefillItem);
}

int qova_BuyLifeLayer::lifeIconHeight() {
    // The fraction is dropped, as the note carries an int: 612.8 becomes 612.
    return static_cast<int>(find("buylife_lifeicon").worldPosition().y);
}

void qova_BuyLifeLayer::hideForShop() {
    undim();
    setVisible(false);
}

void qova_BuyLifeLayer::showAfterShop() {
    dim(true);
    setVisible(true);
}

void qova_BuyLifeLayer::onAskLife() {
    constexpr int kFriendsZ = 20;
    playSound("btnClick");
    // The two dialogs are of different types, so one is cast to the shared base to give the
    // conditional a single type.
    Dialog* friends = qova_FacebookMgr::GetInstance()->IsLogin()
                          ? static_cast<Dialog*>(qova_AskLife::create())
                          : qova_AskLife3::create();
    // Taken before the removal, after which the dialog can no longer name its parent; the
    // reference also keeps that parent alive until the new dialog is added.
    const RefPtr<Node> parent = this->parent();
    stopListening();
    // Gone first, because its going lifts the dim that the next dialog lays down.
    removeFromParent();
    if (parent && friends) parent->addChild(friends, kFriendsZ);
}

void qova_BuyLifeLayer::onKeyReleased(Key) {
    // Hidden under the gold shop, the key is the shop's.
    if (isVisible() && !isLeaving()) onClose();
}

void qova_BuyLifeLayer::onClose() {
    playSound("btnClick");
    close();
}

void qova_BuyLifeLayer::onExit() {
    stopClip("layout_out");
    stopClip("layout_in");
    stopClip("Animation0");
    Dialog::onExit();
    notifications().post(note::kLifeLayoutClosed);
    notifications().stopObserving(*this);
}
