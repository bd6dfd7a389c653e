#include "Classes/menus/qova_rateLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/OpJni.h"
#include "Classes/app/Sound.h"
#include "Classes/data/UserData.h"
#include "analytics/MobClickCpp.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr int kStars = 5;
constexpr float kConnectionCheck = 1;
// What the analytics count a visit to the store from here as.
constexpr const char* kRateEvent = "8";

}  // namespace

bool qova_rateLayer::init() {
    if (!loadLayout("RATE_LAYOUT", {.in = "layou_in", .out = "layou_out"})) return false;
    rating_ = kStars;
    // The stars only show: the rating that is asked for and paid for is always five.
    for (int star = 1; star <= kStars; ++star) {
        find<Widget>(fmt::format("star{}_1", star)).setTouchEnabled(false);
        Widget& filled = find<Widget>(fmt::format("star{}_2", star));
        filled.setTouchEnabled(false);
        filled.setVisible(star <= rating_);
    }
    playClip("ok_show");
    bindEvents();
    setKeysEnabled(true);
    return true;
}

void qova_rateLayer::bindEvents() {
    bindButton("btn_close", &qova_rateLayer::onClose);
    bindButton("btn_ok", &qova_rateLayer::onRate);
    ConnUpdate();
    schedule(&qova_rateLayer::ConnUpdate, kConnectionCheck);
}

void qova_rateLayer::ConnUpdate() {
    const bool online = OpJni::toConnect();
    find("btn_ok").setVisible(online);
    find("txt_tips").setVisible(!online);
}

void qova_rateLayer::onRate() {
    umeng::MobClickCpp::event(kRateEvent);
    UserData& user = *UserData::sharedUserData();
    {
        // The reward and the mark that it was given are saved together, so it is never paid twice.
        const engine::Store::Batch reward;
        user.SetUserGold(user.GetUserGold() + kReward);
        user.SetUserRate(kRated);
    }
    notifications().post(note::kGoldModify);
    notifications().post(note::kPurchaseSucc, kReward);
    OpJni::callToMarket();
    playSound("btnClick");
    close();
}

void qova_rateLayer::onClose() {
    playSound("btnClick2");
    close();
}

void qova_rateLayer::onKeyReleased(Key) {
    if (!isLeaving()) onClose();
}

void qova_rateLayer::onExit() {
    stopClip("layou_out");
    stopClip("layou_in");
    stopClip("Animation0");
    unschedule(&qova_rateLayer::ConnUpdate);
    Dialog::onExit();
}
