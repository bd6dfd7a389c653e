#include "Classes/economy/qova_PropStoreLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_GamePropData.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kPressedOpacity = 210;

}  // namespace

bool qova_PropStoreLayer::init() {
    if (!loadLayout("PROP_STORE_LAYOUT", {.in = "layout_in", .out = "layout_out"})) return false;
    bindButton("common_btn_close", &qova_PropStoreLayer::onClose);
    bindButton("btn_prop_purchase", &qova_PropStoreLayer::onBuy);
    observe(note::kShopOpened, &qova_PropStoreLayer::hideForShop);
    observe(note::kShopClosed, &qova_PropStoreLayer::showAfterShop);
    return true;
}

void qova_PropStoreLayer::updatePropInfo(int code) {
    booster_ = code % 10;
    for (int number = 1; number <= 4; ++number)
        find(fmt::format("Image_prop_{}", number)).setVisible(number == booster_);
    const GameProp& record = qova_GamePropData::getInstance()->GetPropByIndex(booster_ - 1);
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

void qova_PropStoreLayer::purchase(int price) {
    UserData& user = *UserData::sharedUserData();
    if (user.GetUserGold() < price) {
        playSound("btnClick");
        return notifications().post(note::kOpenShop);
    }
    playSound("item_collect");
    user.SetUserGold(user.GetUserGold() - price);
    notifications().post(note::kGoldModify);
    const GameProp& record = qova_GamePropData::getInstance()->GetPropByIndex(booster_ - 1);
    user.SetPropCnt(booster_, user.GetPropCnt(booster_) + record.packSize);
    notifications().post(note::kPurchaseProp, booster_);
    giveTouchesBack();
    stopListening();
    removeFromParent();
}

void qova_PropStoreLayer::onClose() {
    playSound("btnClick");
    giveTouchesBack();
    close();
}

void qova_PropStoreLayer::giveTouchesBack() {
    if (auto* host = dynamic_cast<Layer*>(parent())) host->setTouchEnabled(true);
}

void qova_PropStoreLayer::showAfterShop() {
    dim(true);
    setVisible(true);
}

void qova_PropStoreLayer::onExit() {
    stopClip("layout_out");
    stopClip("layout_in");
    stopClip("Animation0");
    Dialog::onExit();
}
