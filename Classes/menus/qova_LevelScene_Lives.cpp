// The life clock, and how the top bar shows it.
#include "Classes/menus/qova_LevelScene.h"

#include "Classes/app/Notes.h"
#include "Classes/app/StringUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "engine/io/Store.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Written by lifeRecoverTimer on every tick and read back by setbuyLifeEnable.
constexpr const char* kLivesAreUnlimited = "IS_TIME_OUT_UNLIMIT_LIFE";
constexpr const char* kUnlimitedIcon = "_unlimitedLifeIcon";
constexpr int kUnlimitedIconZ = 11111;
constexpr float kUnlimitedTimerScale = 0.5f;

// Tests for equality, so it relies on lives not passing the maximum; creditLives caps its total
// for that.
bool livesAreFull() {
    return user().GetUserLives() == user().GetMaxLives();
}

// One for each whole period that has passed, up to the cap. What has been waited of the next one still
// counts.
void creditLives(std::int64_t now) {
    const int period = user().GetLifeRecoverTime();
    // A saved time ahead of the clock counts as now, so the number of lives due is never negative.
    const std::int64_t last = std::min(user().GetLastUseLifeTime(), now);
    // With a period of 1800 and 4000 seconds passed, 2 lives are due; the saved time moves on by
    // 3600 and the other 400 stay waited. The period must not be 0.
    const std::int64_t due = (now - last) / period;
    // The clock moves on only with the lives it has counted.
    const Store::Batch credit;
    user().SetLastUseLifeTime(last + due * period);
    // The sum is capped in 64 bits before the cast, so a very long absence cannot overflow the
    // int.
    user().SetUserLives(
        static_cast<int>(std::min<std::int64_t>(user().GetUserLives() + due, user().GetMaxLives())));
}

}  // namespace

void qova_LevelScene::InitTopData() {
    const std::int64_t now = UserData::getCurrentTime();
    creditLives(now);
    // With all lives there, nothing is being waited for, so the remainder that creditLives kept is
    // dropped.
    if (livesAreFull()) user().SetLastUseLifeTime(now);
    lifeModify();
    goldModify();
}

void qova_LevelScene::startLifeRecoveryTimer() {
    if (promotions().isUnderUnlimitedLifeStatus()) showUnlimitedLives();
    // One tick runs at once, so the bar need not wait a second for its first values.
    lifeRecoverTimer();
    schedule(&qova_LevelScene::lifeRecoverTimer, 1);
}

void qova_LevelScene::lifeRecoverTimer() {
    user().getGetAwardsDay();
    const bool unlimited = promotions().isUnderUnlimitedLifeStatus();
    // Must be stored before setbuyLifeEnable below, which reads this flag.
    store().setBool(kLivesAreUnlimited, unlimited);
    if (unlimited) {
        showUnlimitedTimeLeft();
        return setbuyLifeEnable();
    }
    endUnlimitedLives();
    notifications().post(note::kAdjustScrollView);
    // A refill is saved before its heart flies; the bar fills when the heart lands.
    if (refillsInFlight_ > 0) return;
    // Two separate tests, not an else: the countdown may credit the last life, and the full bar
    // then shows in the same tick.
    if (!livesAreFull()) countDownToNextLife();
    if (livesAreFull()) showFullBar();
}

void qova_LevelScene::countDownToNextLife() {
    const std::int64_t now = UserData::getCurrentTime();
    const std::int64_t period = user().GetLifeRecoverTime();
    // Far more has passed when the game comes back from the background.
    const std::int64_t waited = std::min(now - user().GetLastUseLifeTime(), period);
    const std::int64_t left = period - waited;
    timerLabel_->setVisible(true);
    timerLabel_->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    // With 500 of 1800 seconds waited, the text reads 21:40 and the bar stands at 27. A negative
    // wait leaves the bar at 0.
    lifeBar_->setPercent(static_cast<int>(std::max<std::int64_t>(waited, 0) * 100 / period));
    if (left > 0) return;
    // Counts again from the saved time, not from the capped wait, so hours away bring all the
    // lives due.
    creditLives(now);
    lifeModify();
}

void qova_LevelScene::showFullBar() {
    timerLabel_->setVisible(false);
    lifeBar_->setPercent(100);
    addLivesButton_->setEnabled(false);
    // Repeats on every tick while the lives are full, so observers must cope with hearing it
    // again.
    notifications().post(note::kLifeIsFull);
}

void qova_LevelScene::showUnlimitedLives() {
    if (!livesLabel_) return;
    lifeBar_->setPercent(100);
    timerLabel_->setVisible(true);
    livesLabel_->setVisible(false);

    Sprite* icon = Sprite::create("UI/Export/json/res/unlimitedLife.png");
    icon->setScale(0.8f);
    icon->setPosition(livesLabel_->position() + Vec2(-17, 4));
    Node& panel = *timerLabel_->parent();
    // Takes away an earlier icon first, so repeated calls leave just one.
    panel.removeChild(kUnlimitedIcon);
    panel.addChild(icon, kUnlimitedIconZ, kUnlimitedIcon);
}

void qova_LevelScene::showUnlimitedTimeLeft() {
    const std::int64_t passed =
        toLong(qova_PromotionData::GetTime()) - toLong(promotions().getUnlimitedLifeStartTime());
    const std::int64_t left = std::abs(qova_PromotionData::kUnlimitedLifeTime - passed);
    timerLabel_->setScale(kUnlimitedTimerScale);
    // 5025 seconds read 1:23:45.
    timerLabel_->setText(fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

void qova_LevelScene::endUnlimitedLives() {
    timerLabel_->setScale(kTimerScale);
    timerLabel_->parent()->removeChild(kUnlimitedIcon);
    livesLabel_->setVisible(true);
    // Runs on each tick without unlimited lives; showFullBar disables the button again when
    // nothing can be refilled.
    addLivesButton_->setEnabled(true);
    promotions().clearUnlimitedLifeStartTime();
}

// Only ever disables the button; endUnlimitedLives enables it again.
void qova_LevelScene::setbuyLifeEnable() {
    if (addLivesButton_ && store().getBool(kLivesAreUnlimited)) addLivesButton_->setEnabled(false);
}
