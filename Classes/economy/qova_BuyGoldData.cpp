#include "Classes/economy/qova_BuyGoldData.h"

#include "Classes/app/Notes.h"
#include "Classes/app/OpJni.h"
#include "Classes/app/StringUtil.h"
#include "Classes/app/qova_SoundController.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "analytics/MobClickCpp.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

enum class Offer { Shop, Sale, NewPlayer };

struct Pack {
    int number;
    int gold;
    double price;  // for analytics only; the store sets what the player pays
    Offer offer;
    const char* event = nullptr;
    const char* label = nullptr;

    std::string productId() const { return fillPattern("com.larvisto.free.%d", number); }
};

constexpr Pack kPacks[] = {
    {1, 25, 0.99, Offer::Shop, "gold_1"},
    {2, 275, 9.99, Offer::Shop, "gold_10"},
    {3, 575, 19.99, Offer::Shop, "gold_20"},
    {4, 1475, 49.99, Offer::Shop, "gold_50"},
    {5, 3125, 99.99, Offer::Shop, "gold_100"},
    {6, 275, 7.99, Offer::Sale, "sale_buy", "10"},
    {7, 575, 15.99, Offer::Sale, "sale_buy", "20"},
    {8, 1475, 39.99, Offer::Sale, "sale_buy", "50"},
    {9, 3125, 79.99, Offer::Sale, "sale_buy", "100"},
    {10, 50, 1.99, Offer::NewPlayer},
};
constexpr Pack kUnknownPack{0, 0, 0, Offer::Shop};
// The boosters of the new-player pack, one of each: the bottle, the wand and the firecracker.
constexpr int kNewPlayerBoosters[] = {2, 3, 4};
constexpr int kAnalyticsSource = 1;

const Pack& packOf(std::string_view productId) {
    const auto* found = std::ranges::find(kPacks, productId, &Pack::productId);
    return found == std::end(kPacks) ? kUnknownPack : *found;
}

// The gold of every completion is credited; the boosters come with the first only, wherever the store's
// answer finds the player.
void takeNewPlayerPack() {
    UserData& user = *UserData::sharedUserData();
    if (user.GetIsNewbie()) return logInfo("the new-player pack has been taken before");
    user.SetIsNewbie();
    for (const int booster : kNewPlayerBoosters) user.SetPropCnt(booster, user.GetPropCnt(booster) + 1);
}

// A pack of 2 to 5 bought on the gold shop's offer of unlimited lives brings two hours of them, at most one
// period a day. It comes with the gold wherever the store's answer finds the player, so the map and the level
// only show it.
bool takeUnlimitedLives(const Pack& pack) {
    constexpr int kFirstBonusPack = 2;
    qova_PromotionData& promotion = *qova_PromotionData::SharedPromotionData();
    if (pack.offer != Offer::Shop || pack.number < kFirstBonusPack) return false;
    if (!promotion.IsFromUnlimitedLifePromotionLayer()) return false;
    promotion.setIsNoBuyShow(true);
    if (!promotion.isUnlimitedLife()) return false;
    promotion.setIsFromUnlimitedLifePromotionLayer(false);
    if (toLong(promotion.getUnlimitedLifeStartDay()) >= toLong(qova_PromotionData::GetDayTime()))
        return false;
    promotion.setUnlimitedLifeStartTime();
    return true;
}

}  // namespace

void qova_BuyGoldData::buyGold(int code) {
    const auto* pack = std::ranges::find(kPacks, code % 10000, &Pack::number);
    if (pack == std::end(kPacks)) return;
    logDebug("{}", code);
    OpJni::callLaunchPurchaseFlow(pack->productId());
    logDebug("sku_id.c_str()_{}", pack->productId());
}

void qova_BuyGoldData::buySucc(std::string_view productId) {
    qova_SoundController::shareSoundController()->effectSound("buy");
    logDebug("puchase success!!!");

    const Pack& pack = packOf(productId);
    {
        // The gold and all that comes with it, or marks it as bought, are saved together.
        const Store::Batch credit;
        UserData::sharedUserData()->addGold(pack.gold);
        if (pack.offer == Offer::NewPlayer) takeNewPlayerPack();
        startedUnlimitedLives_ = takeUnlimitedLives(pack);
        if (pack.offer == Offer::Sale) {
            qova_PromotionData::SharedPromotionData()->setIsBuyToday(true);
            qova_PromotionData::SharedPromotionData()->setBuyTime();
        }
    }
    notifications().post(note::kGoldModify);
    if (pack.offer == Offer::NewPlayer) {
        notifications().post(note::kNewbieOk);
    } else {
        notifications().post(note::kPurchaseSucc, pack.number);
    }
    startedUnlimitedLives_ = false;

    umeng::MobClickCpp::pay(pack.price, kAnalyticsSource, pack.gold);
    if (pack.event) umeng::MobClickCpp::event(pack.event, pack.label);
    notifications().post(note::kCloseSalesPromotion);
    notifications().post(note::kSalesPromotionSucc);
}
