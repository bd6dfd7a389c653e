/*
 * Keeps the offer state in the store, with copies of part of it in members, and measures days by
 * local midnights instead of spans of 24 hours. The constructor runs initData(), which loads the
 * rotation table, fills in first-run values and takes the copies that the queries use. Nothing
 * here runs at midnight: getCurPromotionType(), isShownToday() and getLeftTimeForShow() compare a
 * saved time with the clock when they are called. Those three can therefore write to the store
 * although they read like plain getters.
 */
#include "Classes/economy/qova_PromotionData.h"

#include <climits>

#include "Classes/data/qova_ConfigData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr const char* kLastType = "lastSalesPromotionType";
constexpr const char* kLastTypeTime = "lastSalesPromotionTime";
constexpr const char* kBoughtToday = "isBuyToday";
constexpr const char* kBuyTime = "BuyTime";
constexpr const char* kWindowStart = "no_BuyTime";
constexpr const char* kConnectReward = "isFaceBookAward";
constexpr const char* kUnlimitedStartTime = "UnlimitedLifeStartTime";
constexpr const char* kUnlimitedStartDay = "UnlimitedLifeStartDay";

constexpr std::int64_t kDay = 86400;

std::int64_t now() {
    return wallClock().seconds();
}

// Takes off the seconds since local midnight: for 15:00 that is 54000.
std::int64_t midnightBefore(std::int64_t time) {
    return time - wallClock().toLocal(time).secondOfDay();
}

std::int64_t saleDays() {
    return qova_ConfigData::SharedConfigData()->getIntValByKey("sale_Buy", "0");
}

// Until the end of the window that began on the day of `start`.
std::int64_t secondsLeftFrom(std::string_view start) {
    // With "sale_Buy" at 3 and a start at 15:00, the end is 259200 seconds after that day's
    // midnight, so 259200 - 54000 = 205200 are left at the start. The result is 0 or negative once
    // the window is over.
    return midnightBefore(qova_PromotionData::stol(start)) + saleDays() * kDay - now();
}

// A window that begins on a day still to come means that the clock was set back.
std::int64_t withinOneWindow(std::int64_t seconds, bool& isReported) {
    // Folds a longer time back into one window: with three days, or 259200 seconds, 300000 becomes
    // 40800.
    const std::int64_t window = saleDays() * kDay;
    if (seconds <= window) return seconds;
    if (window > 0) return seconds % window;
    // std::exchange sets the caller's flag and hands back its old value, so the warning is logged
    // the first time and not at each refresh of the countdown.
    if (!std::exchange(isReported, true))
        logWarning("CSV/config.csv: \"sale_Buy\" is missing or not above 0; counting one day");
    return seconds % kDay;
}

// Clamping first keeps a far-off saved time from wrapping round when it is narrowed to int.
int toSeconds(std::int64_t seconds) {
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX));
}

// Writes it back, so that the key exists from the first run on.
bool loadFlag(const char* key) {
    const bool value = store().getBool(key);
    store().setBool(key, value);
    return value;
}

}  // namespace

// A first run is seeded with type 1 and the current time, so getCurPromotionType() finds no day
// gone and starts on sale 1. The single flush at the end covers all the writes before it.
void qova_PromotionData::initData() {
    initSalesPromotionData();
    if (getLastPromotionType() == 0) store().setInt(kLastType, 1);
    if (getLastPromotionTime() == "0") store().setText(kLastTypeTime, GetTime());
    noLivesOffer_.shown = loadFlag(noLivesOffer_.shownKey);
    noBuyOffer_.shown = loadFlag(noBuyOffer_.shownKey);
    loadFlag(kBoughtToday);
    connectRewardTaken_ = loadFlag(kConnectReward);
    buyTime_ = store().getText(kBuyTime);
    unlimitedStartTime_ = store().getText(kUnlimitedStartTime);
    unlimitedStartDay_ = store().getText(kUnlimitedStartDay, "00");
    store().flush();
}

void qova_PromotionData::initSalesPromotionData() {
    rotation_.load("CSV/SalesPromotion.csv", [](const TableRow& row) {
        return SalesPromotion{
            .id = row.integer(0), .promotionType = row.integer(1), .spareNumber = row.integer(2)};
    });
}

std::string qova_PromotionData::GetTime() {
    return ltos(now());
}

std::string qova_PromotionData::GetDayTime() {
    return ltos(wallClock().localNow().dateNumber());
}

std::string qova_PromotionData::getSecondsOfThisDay(std::int64_t time) {
    return ltos(wallClock().toLocal(time).secondOfDay());
}

std::int64_t qova_PromotionData::getSecondsOfThisDay() {
    return wallClock().localNow().secondOfDay();
}

// Rounds the gap up to whole days. From 23:00 yesterday to 01:00 today the gap to midnight is 3600
// seconds, and (3600 + 86399) / 86400 gives 1, though only two hours passed. Two times on the same
// day give a gap of 0 or less, hence 0.
int qova_PromotionData::dayCompare(std::string_view later, std::string_view earlier) {
    if (later.empty() || earlier.empty()) return 0;
    const std::int64_t gap = midnightBefore(stol(later)) - stol(earlier);
    return gap > 0 ? static_cast<int>((gap + kDay - 1) / kDay) : 0;
}

std::int64_t qova_PromotionData::stol(std::string_view text) {
    // Thirty thousand years either way: whatever a damaged save holds, sums of times do not overflow.
    constexpr std::int64_t kFurthest = 1'000'000'000'000;
    return std::clamp(toLong(text), -kFurthest, kFurthest);
}

// Asking can write: a missing time, or one from before today's midnight, resets the flag. A time
// ahead of the clock leaves it as it is.
bool qova_PromotionData::DailyOffer::isShownToday() {
    const std::string time = store().getText(timeKey);
    if (time.empty() || stol(time) < midnightBefore(now())) setShown(false);
    return shown;
}

// The time is stamped for false as well, which keeps isShownToday() from resetting again on the
// same day.
void qova_PromotionData::DailyOffer::setShown(bool isShown) {
    shown = isShown;
    store().setBool(shownKey, shown);
    store().setText(timeKey, GetTime());
}

void qova_PromotionData::setIsBuyToday(bool bought) {
    store().setBool(kBoughtToday, bought);
    store().flush();
}

void qova_PromotionData::setBuyTime() {
    buyTime_ = GetTime();
    store().setText(kBuyTime, buyTime_);
}

// Goes by the purchase time and not by the flag that setIsBuyToday() saves. With "sale_Buy" at 3,
// the day of purchase and the two after it count, as 0, 1 and 2 midnights are below 3. A purchase
// time ahead of the clock counts too.
bool qova_PromotionData::isBuyToday() const {
    if (buyTime_.empty()) return false;
    return stol(buyTime_) > now() || dayCompare(GetTime(), buyTime_) < saleDays();
}

// Tries the window opened by a purchase, then the saved one that began without a purchase, and if
// both are over starts a new one now and saves its start.
int qova_PromotionData::getLeftTimeForShow() {
    // With no purchase known, one exactly a window ago is assumed. Its time is already used up, so
    // the check below falls through, and isBuyToday() still answers false. This is kept in memory
    // and not saved.
    if (buyTime_.empty()) buyTime_ = ltos(now() - saleDays() * kDay);
    if (const auto sincePurchase = secondsLeftFrom(buyTime_); sincePurchase > 0)
        return toSeconds(sincePurchase);

    if (const std::string start = store().getText(kWindowStart); !start.empty()) {
        if (const auto left = secondsLeftFrom(start); left > 0)
            return toSeconds(withinOneWindow(left, isSaleDaysReported_));
    }
    const std::string start = GetTime();
    store().setText(kWindowStart, start);
    return toSeconds(secondsLeftFrom(start));
}

void qova_PromotionData::setUnlimitedLifeStartTime() {
    unlimitedStartTime_ = GetTime();
    unlimitedStartDay_ = GetDayTime();
    store().setText(kUnlimitedStartTime, unlimitedStartTime_);
    store().setText(kUnlimitedStartDay, unlimitedStartDay_);
    store().flush();
}

void qova_PromotionData::clearUnlimitedLifeStartTime() {
    store().setText(kUnlimitedStartTime, "");
    store().flush();
}

bool qova_PromotionData::isUnderUnlimitedLifeStatus() const {
    return !unlimitedStartTime_.empty() && !twoHourLater(stol(unlimitedStartTime_), now());
}

// The end is exclusive: a period begun at 1000 still runs at 8199 and is over at 8200.
bool qova_PromotionData::twoHourLater(std::int64_t start, std::int64_t now) {
    return now < start || now - start >= kUnlimitedLifeTime;
}

void qova_PromotionData::setFaceBookAward(bool taken) {
    connectRewardTaken_ = taken;
    store().setBool(kConnectReward, taken);
    store().flush();
}

// Moves the rotation on by the number of midnights since the last change, in one step however many
// days were missed.
int qova_PromotionData::getCurPromotionType() {
    const int last = getLastPromotionType();
    const int days = dayCompare(GetTime(), getLastPromotionTime());
    // Also 0 when the saved time is ahead of the clock, so setting the clock back keeps the
    // current sale.
    if (days == 0) return last;

    const auto& rows = rotation_.records();
    // An empty table has to be caught before the modulo below, which would divide by zero. Nothing
    // is saved, so the days gone by still count at the next call.
    if (rows.empty()) {
        logWarning("CSV/SalesPromotion.csv has no rows; staying with sale {}", last);
        return last;
    }
    // The last type doubles as a position: each row names the sale that follows the one of its number.
    const std::uint32_t position = static_cast<std::uint32_t>(last) + days - 2;
    // With last type 2 and one day gone, the position is 2 + 1 - 2 = 1, the second row. Three days
    // gone give 3, which wraps to the first row of a three-row table.
    const int type = rows[position % rows.size()].promotionType;
    // Type and time are saved together; with the new time dayCompare() gives 0 for the rest of the
    // day, so the sale moves on once.
    setLastPromotionType(type);
    setLastPtomotionTime(GetTime());
    return type;
}

int qova_PromotionData::getLastPromotionType() const {
    return store().getInt(kLastType);
}

void qova_PromotionData::setLastPromotionType(int type) {
    store().setInt(kLastType, type);
    store().flush();
}

std::string qova_PromotionData::getLastPromotionTime() const {
    return store().getText(kLastTypeTime, "0");
}

void qova_PromotionData::setLastPtomotionTime(std::string_view time) {
    store().setText(kLastTypeTime, time);
    store().flush();
}
