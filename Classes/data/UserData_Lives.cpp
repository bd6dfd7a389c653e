#include "Classes/data/UserData.h"

#include "Classes/data/qova_ConfigData.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

constexpr const char* kLives = "USER_LIVES";
constexpr const char* kLastUse = "LAST_USE_LIVES_TIME";
constexpr const char* kRecoverTime = "LIFE_RECOVER_TIME";

// The Java side reads these unscrambled copies, to tell the player when the lives are full.
constexpr const char* kPlainLives = "CLEAR_USER_LIVES";
constexpr const char* kPlainLastUse = "CLEAR_LAST_USE_LIVES_TIME";
constexpr const char* kPlainRecoverTime = "CLEAR_RECOVER_TIME_2";
constexpr const char* kPlayerWasTold = "HAS_PUSH_LIFE_RECOVER_MSG1";

constexpr int kMostLives = 100;
constexpr int kUsualPlayCost = 10;
constexpr int kMinute = 60;

qova_ConfigData& config() {
    return *qova_ConfigData::SharedConfigData();
}

int lifeBonusFor(int stars) {
    switch (stars) {
        case 1: return config().getIntValByKey("life_bonus_1", "0");
        case 2: return config().getIntValByKey("life_bonus_2", "5");
        case 3: return config().getIntValByKey("life_bonus_3", "10");
        default: return 0;
    }
}

}  // namespace

int UserData::GetUserLives() const {
    return readNumber(kLives, config().getIntValByKey("max_life", ""));
}

// The plain copy goes first, so that one flush commits both.
void UserData::SetUserLives(int lives) {
    store().setText(kPlainLives, std::to_string(lives));
    writeNumber(kLives, lives);
}

int UserData::GetMaxLives() const {
    return std::min(kMostLives, config().getIntValByKey("max_life", "100"));
}

int UserData::getPlayCostLife() const {
    const std::string cost = config().getValueByKey("cost_life", "");
    return cost.empty() ? kUsualPlayCost : toInt(cost);
}

int UserData::GetLifeRecoverTime() {
    const int configured = config().recoverTime();
    if (!config().getValueByKey("recover_time", "").empty()) {
        store().setText(kPlainRecoverTime, std::to_string(configured));
        store().flush();
    }
    if (const int period = readNumber(kRecoverTime, configured); period > 0) return period;

    if (!std::exchange(isRecoverTimeReported_, true))
        engine::logWarning("the save's {} is not above 0; using {}", kRecoverTime, configured);
    return configured;
}

std::int64_t UserData::GetLastUseLifeTime() const {
    return GetLongValueByKey(kLastUse, "0");
}

void UserData::SetLastUseLifeTime(std::int64_t seconds) {
    store().setText(kPlainLastUse, std::to_string(seconds));
    writeNumber(kLastUse, seconds);
}

void UserData::reduceLives(int count) {
    const std::int64_t now = getCurrentTime();
    const int period = GetLifeRecoverTime();
    int lives = GetUserLives();
    std::int64_t last = GetLastUseLifeTime();
    // Nothing counts lives during a level. Those that came due meanwhile are the player's before the new
    // phase below would start their wait again.
    if (lives < GetMaxLives() && now - last >= period) {
        const std::int64_t due = (now - last) / period;
        lives = static_cast<int>(std::min<std::int64_t>(lives + due, GetMaxLives()));
        last += due * period;
    }
    // The lives and the clock that brings them back are saved together.
    const engine::Store::Batch spending;
    SetUserLives(lives - count);
    store().setBool(kPlayerWasTold, false);

    // The seconds of the running countdown stay; its minutes start again. That can be more than a short
    // period, and must not hand back at once a life that was not due.
    const std::int64_t wait = last + period - now;
    const std::int64_t headStart = kMinute - wait % kMinute;
    SetLastUseLifeTime(now - headStart % period);
}

void UserData::lifeBonusByStarCnt(int stars) {
    reduceLives(-lifeBonusFor(stars));
}
