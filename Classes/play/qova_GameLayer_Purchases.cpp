// What is bought during a level: a pack of boosters flies from the middle of the screen into its slot, and
// gold bought in the shop rains down as coins.
#include "Classes/play/qova_GameLayer.h"

#include <utility>

#include "Classes/app/Notes.h"
#include "Classes/app/UIUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_BuyGoldData.h"
#include "Classes/play/qova_GameScene.h"
#include "analytics/MobClickCpp.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"

using namespace engine;

namespace {

constexpr const char* kCountFont = "UI/Export/json/res/num_font.fnt";
constexpr int kPackZ = 100;
constexpr int kCoinsZ = 1000;
// Without a banner below it the bar stands this much lower.
constexpr float kBannerHeight = 70;

}  // namespace

void qova_GameLayer::purchasePropSucceed(int booster) {
    playPurchaseAnim(booster, boosterRecord(booster).packSize);
    selectedPropId = 0;
}

// The level holds still while the pack is shown; the shop has already put it in stock.
void qova_GameLayer::playPurchaseAnim(int booster, int quantity) {
    const GameProp& record = boosterRecord(booster);
    const int price = quantity > 0 ? record.price / quantity : 0;
    umeng::MobClickCpp::buy(std::to_string(booster), quantity, price);
    if (!gameScene->isHalted()) pause();
    if (!std::exchange(isPackDimmed, true)) UIUtil::sharedUIUtil()->showBackLayer(this, true);

    Sprite* pack = Sprite::create(fmt::format("UI/PropUI/{}.png", booster));
    Label* count = Label::create(fmt::format("*{}", record.packSize), kCountFont);
    count->setPosition({pack->size().width - 20, 20});
    pack->addChild(count);
    pack->setScale(0);
    pack->setPosition(toLocal(director().visibleSize().at({0.5f, 0.618f})));
    addChild(pack, kPackZ, quantity * 100 + booster);
    pack->run(
        sequence(scaleTo(0.6f, 2), scaleTo(0.4f, 1.5f), call([this, pack] { purchaseAnimCallBack(*pack); })));
}

void qova_GameLayer::purchaseAnimCallBack(Node& pack) {
    if (std::exchange(isPackDimmed, false)) UIUtil::sharedUIUtil()->hideBackLayer(this);
    const int booster = pack.tag() % 10;
    const Node& slot = find(fmt::format("mask_prop_{}", booster));
    const Vec2 half = Vec2(slot.size().width, slot.size().height) / 2.0f;
    Vec2 landing = slot.parent()->toWorld(slot.position()) + half;
    if (!user().getIsBottomAds()) landing.y -= kBannerHeight;
    pack.run(sequence(delay(0.2f), together(moveTo(0.6f, toLocal(landing)), scaleTo(0.5f, 1)), removeSelf()));

    Label* carrier = Label::create(fmt::format("+{}", pack.tag() / 100), kCountFont);
    carrier->setPosition(toLocal(landing + half));
    carrier->setOpacity(0);
    carrier->setVisible(false);
    addChild(carrier, kPackZ);
    carrier->run(call([this, carrier, booster] { cntLabelCallback(*carrier, booster); }));
    showSlot(booster, 0);
}

void qova_GameLayer::cntLabelCallback(Node& carrier, int booster) {
    carrier.removeFromParent();
    showSlot(booster, user().GetPropCnt(booster));
    if (!gameScene->isHalted()) resume();
}

void qova_GameLayer::purchaseSucc() {
    Armature* coins = Armature::create("qova_jinbi");
    coins->setPosition(director().visibleSize().centre());
    coins->play("qova_jinbi");
    coins->setMovementHandler({coins, &Node::removeFromParent});
    director().runningScene()->addChild(coins, kCoinsZ);
    // The credit has started the period, so an open shop stops offering it.
    if (qova_BuyGoldData::SharedBuyGoldData()->startedUnlimitedLives())
        notifications().post(note::kAdjustScrollView);
}
