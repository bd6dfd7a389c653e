/*
 * Sells one pack of the booster that updatePropInfo() last set, so that call has to come before a
 * purchase can do anything. onBuy() passes the displayed price to purchase(), which either pays
 * and removes the dialog or posts kOpenShop and leaves it in place. The kShopOpened and
 * kShopClosed notifications then hide it and bring it back with its booster unchanged.
 */
#include "Classes/economy/qova_PropStoreLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_GamePropData.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kPressedOpacity = 210;
constexpr int kFirstBooster = 1;
constexpr int kLastBooster = 4;

bool isForSale(int booster) {
    return booster >= kFirstBooster && booster <= kLastBooster;
}

}  // namespace

bool qova_PropStoreLayer::init() {
    if (!loadLayout("PROP_STORE_LAYOUT", {.in = "layout_in", .out = "layout_out"})) return false;
    bindButton("common_btn_close", &qova_PropStoreLayer::onClose);
    bindButton("btn_prop_purchase", &qova_PropStoreLayer::onBuy);
    observe(note::kShopOpened, &qova_PropStoreLayer::hideForShop);
    observe(note::kShopClosed, &qova_PropStoreLayer::showAfterShop);
    return true;
}

// The last digit picks the booster: 3002 gives 2. A digit outside 1 to 4 sets booster_ to 0, which
// purchase() refuses.
void qova_PropStoreLayer::updatePropInfo(int code) {
    const int booster = code % 10;
    booster_ = isForSale(booster) ? booster : 0;
    for (int number = kFirstBooster; number <= kLastBooster; ++number)
        find(fmt::format("Image_prop_{}", number)).setVisible(number == booster_);
    if (booster_ == 0) {
        // Nothing to sell: the shop shows no price and only its close button does anything.
        logWarning("the booster shop has no booster for the code {}", code);
        for (const char* label : {"label_prop_cost", "label_prop_cnt", "deslabel"}) setText(label, "");
        return;
    }
    const GameProp& record = qova_GamePropData::getInstance()->GetPropByIndex(booster_ - 1);
    // This has to stay a bare number, because onBuy() reads the price back from the label.
    setText("label_prop_cost", std::to_string(record.price));
    setText("label_prop_cnt", fmt::format("*{}", record.packSize));
    setText("deslabel", record.description);
}

void qova_PropStoreLayer::onButtonTouch(Widget& button, TouchPhase phase) {
    if (button.name() == "btn_prop_purchase" && phase == TouchPhase::Began)
        find("label_prop_cost").setOpacity(kPressedOpacity);
}

void qova_PropStoreLayer::onBuy() {
    purchase(toInt(find<Text>("label_prop_cost").text()));
}

// Gold equal to the price is enough and leaves 0. When it falls short nothing is changed, so the
// player can press the button again after the shop closes.
void qova_PropStoreLayer::purchase(int price) {
    if (!isForSale(booster_)) return;
    UserData& user = *UserData::sharedUserData();
    if (user.GetUserGold() < price) {
        playSound("btnClick");
        return notifications().post(note::kOpenShop);
    }
    playSound("item_collect");
    {
        // The pack flies into its slot afterwards; it is the player's from here.
        const Store::Batch payment;
        user.SetUserGold(user.GetUserGold() - price);
        const GameProp& record = qova_GamePropData::getInstance()->GetPropByIndex(booster_ - 1);
        user.SetPropCnt(booster_, user.GetPropCnt(booster_) + record.packSize);
    }
    // The block above has ended, and the batch with it, before observers hear of the new gold and
    // the booster.
    notifications().post(note::kGoldModify);
    notifications().post(note::kPurchaseProp, booster_);
    // Has to come before removeFromParent(), since it reaches the host through parent().
    giveTouchesBack();
    stopListening();
    removeFromParent();
}

void qova_PropStoreLayer::onClose() {
    playSound("btnClick");
    giveTouchesBack();
    close();
}

// The cast gives null when there is no parent or it is not a Layer, and then nothing is done.
void qova_PropStoreLayer::giveTouchesBack() {
    if (auto* host = dynamic_cast<Layer*>(parent())) host->setTouchEnabled(true);
}

void qova_PropStoreLayer::showAfterShop() {
    dim(true);
    setVisible(true);
}

// A purchase removes the dialog without going through close(), so clips are stopped here, where
// both ways out pass.
void qova_PropStoreLayer::onExit() {
    stopClip("layout_out");
    stopClip("layout_in");
    stopClip("Animation0");
    Dialog::onExit();
}
