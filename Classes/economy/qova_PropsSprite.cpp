/*
 * Draws an icon with a count badge and handles the spending of one booster. canSelect() answers
 * whether a pick can be paid for and changes no balance; updatePropCnt() does the spending, so
 * callers ask the first before calling the second. The counts and the gold live in the user data,
 * and the label is a copy refreshed on spending.
 */
#include "Classes/economy/qova_PropsSprite.h"

#include "Classes/app/Notes.h"
#include "Classes/data/UserData.h"
#include "engine/core/Notifications.h"

using namespace engine;

namespace {

constexpr int kBoosters = 4;
constexpr Vec2 kIconPlace{0, 10};
// The count sits on a badge at the icon's lower right, as it does in the play screen's slots.
constexpr Vec2 kBadgePlace{52, -42};

bool isBooster(int booster) {
    return booster >= 1 && booster <= kBoosters;
}

}  // namespace

bool qova_PropsSprite::Init(int booster) {
    setSize({kSide, kSide});
    booster_ = booster;
    icon_ = Sprite::create(fmt::format("UI/PropUI/{}.png", booster));
    icon_->setScale(1);
    icon_->setAnchor(kCentre);
    icon_->setPosition(kIconPlace);
    addChild(icon_);

    Sprite* badge = Sprite::create("UI/Export/json/res/game_badge.png");
    badge->setPosition(kBadgePlace);
    addChild(badge);
    // The range check keeps a number outside 1 to 4 from reaching the user data; such an icon
    // shows 0.
    const int owned = isBooster(booster) ? user().GetPropCnt(booster) : 0;
    count_ = Label::create(std::to_string(owned), "UI/Export/json/res/num_font2.fnt");
    count_->setPosition(badge->size().centre());
    badge->addChild(count_);
    return true;
}

// A locked icon is refused silently, before the shop could be asked for. An owned booster is
// checked ahead of gold, in the order in which updatePropCnt() spends.
bool qova_PropsSprite::canSelect() const {
    if (locked_) return false;
    if (isBooster(booster_) && user().GetPropCnt(booster_) > 0) return true;
    if (user().GetUserGold() >= kPrice) return true;
    notifications().post(note::kOpenShop);
    return false;
}

// Owned boosters go first: with 3 owned the count drops to 2 and gold is untouched. If neither can
// pay, nothing is spent.
void qova_PropsSprite::updatePropCnt(int booster) {
    if (!isBooster(booster)) return;
    UserData& player = user();
    if (const int owned = player.GetPropCnt(booster); owned > 0) {
        player.SetPropCnt(booster, owned - 1);
    } else if (player.GetUserGold() >= kPrice) {
        player.SetUserGold(player.GetUserGold() - kPrice);
        notifications().post(note::kGoldModify, kPrice);
    }
    count_->setText(std::to_string(player.GetPropCnt(booster)));
}
