// The column of offers at the right of the map, under the top bar: the daily sign-in with its tip, and from
// level 18 the new-player pack until it is taken, then today's sale with the time that it has left.
#include "Classes/menus/qova_LevelScene.h"

#include "Classes/app/Notes.h"
#include "Classes/app/StringUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_EverySignLayer.h"
#include "Classes/economy/qova_NewbieLayer.h"
#include "Classes/economy/qova_PromotionData.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Timeline.h"

using namespace engine;

namespace {

// The drops below are measured from the top of the screen, and for all but the sign-in item its
// height is taken off as well. With a screen 1280 high and an item of 100, the sign-in stands at
// 1110, the sale at 1020, the pack at 1010 and the countdown at 952. Pack and sale nearly
// coincide, so only one of them may show at a time.
constexpr int kColumnZ = 5;
constexpr int kCountdownZ = 6;
constexpr int kTipZ = 999;
constexpr float kColumnX = -75;  // from the right
constexpr float kRewardsDrop = 170;
constexpr float kSaleDrop = 160;
constexpr float kNewbieDrop = 170;
constexpr float kCountdownDrop = 228;

// getRes() finds the tip again by this name and the two tags, so they must match the tree that
// InitSalesPromotion() builds.
constexpr const char* kRewardsMenu = "RewardsItem";
constexpr int kRewardsTag = 11111;
constexpr int kTipTag = 222;
constexpr const char* kSaleMenu = "mSalesPromotion";
constexpr const char* kSaleItem = "mSalesPromotionItem";
constexpr int kSaleItemTag = 100001;
// The name of the button inside the loaded layout. NewbieOK() looks it up by the same name to take
// the icon away.
constexpr const char* kNewbieIcon = "btn_newhand";
constexpr const char* kSaleIcon = "btn_gold";
constexpr const char* kSalePicture = "UI/Export/json/res/cuxiao_icon.png";
constexpr const char* kSaleGonePicture = "UI/Export/json/res/cuxiao_icon_2.png";

// The calendar has this many days; the tip does not call to a month that is done.
constexpr int kSignInDays = 21;
// Seconds for which one tap keeps the guarded buttons of the map from answering another.
constexpr float kClickPause = 1.3f;
constexpr float kCountdownTick = 1;

MenuItem* makeItem(std::string_view normal, std::string_view pressed, MenuItem::ActivateHandler action) {
    MenuItem* item = MenuItem::create(Sprite::create(normal), Sprite::create(pressed), std::move(action));
    item->setDisabledLook(Sprite::create(pressed));
    return item;
}

// An icon that keeps moving. Its button holds all that it shows, so that hiding the button hides the icon.
Node* addIcon(Node& map, std::string_view file, Vec2 position) {
    // Without the layout an empty node stands in. The later searches for its button then find
    // nothing, and their callers pass over a null.
    Node* icon = loadLayout(file);
    if (!icon) icon = Node::create();
    icon->setPosition(position);
    map.addChild(icon, kColumnZ);
    Timeline::of(*icon).play("static", {}, Looping::Yes);
    return icon;
}

void withdraw(Widget* button) {
    if (!button) return;
    button->setVisible(false);
    button->setEnabled(false);
}

}  // namespace

void qova_LevelScene::observeOfferNotes() {
    observe(note::kOpenPet, &qova_LevelScene::openPetLayout);
    observe(note::kSalesPromotionSucc, &qova_LevelScene::SalesPromotionSuc);
    // A pack taken before this map came has nothing left to show on it.
    newPlayerPackShown_ = UserData::sharedUserData()->GetIsNewbie();
    observe(note::kNewbieOk, &qova_LevelScene::NewbieOK);
    observe(note::kOpenSalesPromotion, &qova_LevelScene::openSalesPromotionFromNoPower);
    observe(note::kOpenSalesPromotionNoBuy, &qova_LevelScene::openSalesPromotionFromNoBuy);
}

// Without the flag only the daily sign-in is built, and the sale's label and icons do not exist;
// the methods that touch them check for that.
void qova_LevelScene::InitSalesPromotion(bool flag) {
    const Size visible = director().visibleSize();
    const float x = visible.width + kColumnX;
    MenuItem* rewards = makeItem("UI/sign_inUI/icon_rewards_1.png", "UI/sign_inUI/icon_rewards_2.png",
                                 {this, &qova_LevelScene::OnRewardsLayer});
    rewards->setTag(kRewardsTag);
    const float h = rewards->size().height;
    Sprite* tip = Sprite::create("UI/sign_inUI/rewards_tips.png");
    tip->setPosition({20, h - 20});
    // Hidden until getRes() is told to show it.
    tip->setVisible(false);
    rewards->addChild(tip, kTipZ, kTipTag);
    Menu* rewardsMenu = Menu::create({rewards});
    rewardsMenu->setPosition({x, visible.height - kRewardsDrop});
    addChild(rewardsMenu, kColumnZ, kRewardsMenu);
    observe(note::kEverySign, &qova_LevelScene::getRes);
    if (!flag) return;

    // The plain item stands under the moving icon, which takes its place.
    const float saleY = visible.height - kSaleDrop - h;
    MenuItem* sale = makeItem(kSalePicture, kSaleGonePicture, {this, &qova_LevelScene::OnSalesPromotion});
    sale->setTag(kSaleItemTag);
    sale->setName(kSaleItem);
    // A sale already bought today starts out disabled.
    sale->setEnabled(!promotions().isBuyToday());
    sale->setPosition({x, saleY});
    sale->setVisible(false);
    Menu* saleMenu = Menu::create({sale});
    saleMenu->setName(kSaleMenu);

    addIcon(*this, "UI/newhandIcon.csb", {x, visible.height - kNewbieDrop - h});
    if (auto* icon = findNode<Widget>(kNewbieIcon))
        icon->setTouchHandler({this, &qova_LevelScene::NewbieCallback});
    addIcon(*this, "UI/SalesPromotionIcon.csb", {x, saleY});
    if (auto* icon = findNode<Widget>(kSaleIcon))
        icon->setTouchHandler({this, &qova_LevelScene::SalesPromotionIconCallback});
    addChild(saleMenu, kColumnZ);

    saleCountdown_ = Label::create("00:00:00", "UI/Export/json/res/num_font.fnt");
    saleCountdown_->setScale(0.5f);
    saleCountdown_->setPosition({x, visible.height - kCountdownDrop - h});
    addChild(saleCountdown_, kCountdownZ);

    enableSalesPromotionIcon(!promotions().isBuyToday());
    // Runs even when today's sale has been bought, because each tick asks again and brings the
    // icon back once isBuyToday() turns false.
    schedule(&qova_LevelScene::countBackwardsSalesPromotion, kCountdownTick);
    if (user().GetUnlockLevel() < qova_NewbieLayer::kFirstOfferedLevel) {
        enableSalesPromotionIcon(false);
        // The tick has to stop as well, since it would switch the sale on again within a second.
        unschedule(&qova_LevelScene::countBackwardsSalesPromotion);
        withdraw(findNode<Widget>(kNewbieIcon));
    } else if (!user().GetIsNewbie()) {
        // The pack comes first; the sale waits until it has been taken.
        enableSalesPromotionIcon(false);
        // NewbieOK() switches the sale on once the pack is taken, and that call starts the tick
        // again.
        unschedule(&qova_LevelScene::countBackwardsSalesPromotion);
    } else {
        withdraw(findNode<Widget>(kNewbieIcon));
    }
}

void qova_LevelScene::getRes(int open) {
    Node* menu = findChild(kRewardsMenu);
    Node* item = menu ? menu->findChild(kRewardsTag) : nullptr;
    Node* tip = item ? item->findChild(kTipTag) : nullptr;
    // With 20 days collected the tip can still show; from 21 on it stays hidden whatever is
    // passed.
    if (tip) tip->setVisible(open != 0 && user().getGetAwardsDayNum() < kSignInDays);
}

// While the count is not zero, the sign-in item, the sale icon and the shop buttons refuse taps.
// The call after the pause ends that.
void qova_LevelScene::guardClicks() {
    ++clickGuard_;
    run(sequence(delay(kClickPause), call([this] { ClearBtnClickNum(); })));
}

void qova_LevelScene::OnRewardsLayer() {
    if (clickGuard_ != 0) return;
    guardClicks();
    qova_EverySignLayer* signIn = qova_EverySignLayer::create();
    // The sound and the layer depend on the sign-in being created, but the guard has been taken by
    // then either way.
    if (!signIn) return;
    soundOpening();
    signIn->setSize(director().visibleSize());
    // Added to the running scene and not to the map, so it is ordered among the scene's own
    // children.
    director().runningScene()->addChild(signIn, qova_EverySignLayer::kZ);
}

void qova_LevelScene::NewbieCallback(Widget&, TouchPhase phase) {
    // The handler is called for the other phases of a touch too; the pack opens on the release.
    if (phase == TouchPhase::Ended) showNewbie();
}

void qova_LevelScene::SalesPromotionIconCallback(Widget&, TouchPhase phase) {
    if (phase != TouchPhase::Ended || clickGuard_ != 0) return;
    guardClicks();
    soundOpening();
    OnSalesPromotion();
}

// Switching on also starts the countdown. Switching off leaves it running, so a caller that wants
// the sale to stay hidden must unschedule the tick itself.
void qova_LevelScene::enableSalesPromotionIcon(bool on) {
    auto* icon = findNode<Button>(kSaleIcon);
    if (!icon) return;
    icon->setVisible(on);
    if (saleCountdown_) saleCountdown_->setVisible(on);
    icon->setPicture(on ? kSalePicture : kSaleGonePicture);
    icon->setPressedPicture(on ? pictures().get(kSaleGonePicture) : nullptr);
    icon->setDisabledPicture(on ? pictures().get(kSaleGonePicture) : nullptr);
    icon->setEnabled(on);
    // The tick comes through here too, so this is also called while the countdown is already
    // running.
    if (on) schedule(&qova_LevelScene::countBackwardsSalesPromotion, kCountdownTick);
}

// The hours are not padded, the rest is: 7505 seconds give 2, 305 / 60 = 5 and 7505 % 60 = 5,
// shown as 2:05:05.
void qova_LevelScene::countBackwardsSalesPromotion() {
    const int left = promotions().getLeftTimeForShow();
    enableSalesPromotionIcon(!promotions().isBuyToday());
    const auto twoDigits = [](int value) { return fillPattern(value <= 9 ? "0%d" : "%d", value); };
    if (saleCountdown_)
        saleCountdown_->setText(
            fmt::format("{}:{}:{}", left / 3600, twoDigits(left % 3600 / 60), twoDigits(left % 60)));
}

void qova_LevelScene::SalesPromotionSuc() {
    // The tick may go on; it asks the same question and keeps the icon off.
    if (promotions().isBuyToday()) enableSalesPromotionIcon(false);
}

void qova_LevelScene::openSalesPromotionFromNoPower() {
    // Goes on only when the lives do not cover the cost of a game, as with 0 lives at a cost of 1,
    // and then only if this offer has not been marked as shown.
    if (user().GetUserLives() >= user().getPlayCostLife() || promotions().getIsNoPowerShow() ||
        promotions().isBuyToday())
        return;
    // Marked before anything opens, so a second note does not bring the offer up again.
    promotions().setIsNoPowerShow(true);
    // A player who has had no unlimited lives today is offered them in the gold shop.
    if (toLong(promotions().getUnlimitedLifeStartDay()) < toLong(qova_PromotionData::GetDayTime()))
        onAddGold(nullptr);
    else
        OnSalesPromotion();
}

void qova_LevelScene::openSalesPromotionFromNoBuy() {
    if (promotions().getIsNoBuyShow() || promotions().isBuyToday()) return;
    // A mark of its own, so an offer made for want of lives does not use up this one.
    promotions().setIsNoBuyShow(true);
    OnSalesPromotion();
}
