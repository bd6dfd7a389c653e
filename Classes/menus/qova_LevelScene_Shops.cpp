// The shops that the map opens, and what it shows when something is bought or earned: a coin or a heart that
// flies to the top bar, and gold falling in the middle. What flies is in the save before it takes off; the
// top bar shows it when it lands.
#include "Classes/menus/qova_LevelScene.h"

#include "Classes/app/Notes.h"
#include "Classes/app/OpJni.h"
#include "Classes/app/Sound.h"
#include "Classes/app/StoreKeys.h"
#include "Classes/app/StringUtil.h"
#include "Classes/app/Tags.h"
#include "Classes/app/qova_TouchSwallowLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_BuyGoldData.h"
#include "Classes/economy/qova_BuyGoldLayer.h"
#include "Classes/economy/qova_BuyLifeLayer.h"
#include "Classes/economy/qova_PromotionData.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kShopZ = 20;
constexpr const char* kFlightBlocker = "Nothing2";
constexpr const char* kFlightTouchLayer = "TouchFalse2";
constexpr int kFlightBlockerZ = 9999999;
constexpr int kFlightTouchLayerZ = 999999;
constexpr int kVideoCoinsZ = 10002;
constexpr int kFlightZ = 100;
constexpr int kShowerZ = 500;

constexpr int kVideoCoins = 5;
constexpr int kVideosADay = 2;
constexpr int kConnectCoins = 50;
constexpr Vec2 kHeartTarget{140, -60};  // from the top left

// Takes every touch wherever it lands, for as long as something is on its way to the bar.
Layer* makeFlightBlocker(Size visible) {
    Layer* blocker = Layer::create();
    blocker->setSize(visible);
    blocker->setAnchor(kCentre);
    blocker->setPosition(visible.centre());
    blocker->handleTouches(Swallow::Yes);
    return blocker;
}

Armature* addShower(Node& map, std::string_view movement, int z) {
    Armature* coins = Armature::create("qova_jinbi");
    coins->setPosition(director().visibleSize().centre());
    map.addChild(coins, z);
    coins->play(movement);
    return coins;
}

}  // namespace

void qova_LevelScene::observeShopNotes() {
    observe(note::kPurLifeSucc, &qova_LevelScene::purLifeSucc);
    observe(note::kPurchaseSucc, &qova_LevelScene::purchaseSucc);
    observe(note::kShowAddCoinsAnimation, &qova_LevelScene::playAddCoinsTextAnimation);
}

void qova_LevelScene::onAddLives(Node* button) {
    if (!answerShopTap(button)) return;
    qova_BuyLifeLayer* shop = qova_BuyLifeLayer::create();
    if (!shop) return;
    soundOpening();
    addChild(shop, kShopZ, dialogTag::kLifeShop);
}

void qova_LevelScene::onAddGold(Node* button) {
    if (!answerShopTap(button)) return;
    qova_BuyGoldLayer* shop = qova_BuyGoldLayer::create();
    // Without a shop, what is open stays as it is.
    if (!shop) return;
    soundOpening();
    // Whatever is open steps aside first, so that the shop's dim is the one left on.
    notifications().post(note::kShopOpened);
    addChild(shop, kShopZ, dialogTag::kGoldShop);
}

void qova_LevelScene::blockForFlight() {
    addChild(makeFlightBlocker(director().visibleSize()), kFlightBlockerZ, kFlightBlocker);
    addChild(qova_TouchSwallowLayer::create(), kFlightTouchLayerZ, kFlightTouchLayer);
}

void qova_LevelScene::unblockAfterFlight() {
    removeChild(kFlightBlocker);
    removeChild(kFlightTouchLayer);
}

void qova_LevelScene::showVideoCallBack() {
    user().SetUserGold(user().GetUserGold() + kVideoCoins);
    if (!isActive()) return notifications().post(note::kGoldModify);
    blockForFlight();
    Armature* coins = addShower(*this, "qova_jinbilingqu", kVideoCoinsZ);
    coins->setFrameHandler({this, &qova_LevelScene::onFrameEvent2});
}

void qova_LevelScene::onFrameEvent2(Armature&, const std::string& event) {
    if (event != "End") return;
    if (freeCoinsButton_ && (!OpJni::callIsVideoReady() || store().getInt(key::kVideosToday) >= kVideosADay))
        freeCoinsButton_->setVisible(false);

    const Size visible = director().visibleSize();
    Sprite* coin = Sprite::create("UI/Export/json/res/jinb.png");
    coin->setScale(1.5f);
    coin->setPosition(visible.centre());
    addChild(coin, kFlightZ);
    const Vec2 target = toLocal(user().getcoinPos());
    coin->run(sequence(scaleTo(0.8f, 1.2f), together(scaleTo(0.05f, 1), moveTo(0.4f, target)),
                       fadeTo(0.1f, 0), call([this] { purcoinAnimCB(); }), removeSelf()));
}

void qova_LevelScene::purcoinAnimCB() {
    unblockAfterFlight();
    notifications().post(note::kGoldModify);
}

void qova_LevelScene::purLifeSucc(int height) {
    ++refillsInFlight_;
    blockForFlight();
    const Size visible = director().visibleSize();
    Sprite* heart = Sprite::create("UI/Export/json/res/buylife_icon.png");
    heart->setPosition({visible.width / 2, static_cast<float>(height)});
    addChild(heart, kFlightZ);
    const Vec2 target{kHeartTarget.x, visible.height + kHeartTarget.y};
    heart->run(sequence(scaleTo(0.8f, 1.2f), together(scaleTo(0.1f, 0.4f), moveTo(0.1f, target)),
                        fadeTo(0.1f, 0), call([this] { purLifeAnimCB(); }), removeSelf()));
}

void qova_LevelScene::purLifeAnimCB() {
    unblockAfterFlight();
    --refillsInFlight_;
    lifeModify();
}

void qova_LevelScene::purchaseSucc() {
    Armature* coins = addShower(*this, "qova_jinbi", kShowerZ);
    coins->setMovementHandler({this, &qova_LevelScene::onAnimationEvent});
    if (qova_BuyGoldData::SharedBuyGoldData()->startedUnlimitedLives()) initUnlimitedLifeStatus();
}

// The credit has started the period; the bar shows it at once, and an open shop stops offering it.
void qova_LevelScene::initUnlimitedLifeStatus() {
    showUnlimitedLives();
    notifications().post(note::kAdjustScrollView);
}

void qova_LevelScene::playAddCoinsTextAnimation() {
    const Size visible = director().visibleSize();
    Label* text = Label::create(fmt::format("+{}", kConnectCoins), "UI/Export/json/res/num_font.fnt");
    text->setPosition({visible.width / 2, visible.height / 2 + 20});
    text->setOpacity(0);
    addChild(text, kShowerZ);
    text->run(sequence(together(moveBy(1, {0, -20}), fadeIn(1)), together(moveBy(1, {0, -20}), fadeOut(1)),
                       removeSelf()));
}
