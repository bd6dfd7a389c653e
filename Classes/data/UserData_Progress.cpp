/*
 * Keeps the player's progress by level: unlocks, stars, scores, losses and the one-time states
 * around them. Values are read from the save on each call. Raising the unlocked level or matching
 * the best score also passes the result on to the social network, under the player's own id.
 */
#include "Classes/data/UserData.h"

#include "Classes/app/OpJni.h"
#include "Classes/app/StringUtil.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

constexpr const char* kUnlockLevel = "UNLOCK_LEVEL";
constexpr const char* kStars = "LEVEL_STAR_%d";
constexpr const char* kScore = "LEVEL_SCORE_%d";
constexpr const char* kHighScore = "LEVEL_HIGH_SCORE_%d";
constexpr const char* kLoseCount = "LOSE_LEVEL_%d";
constexpr const char* kLoseTimes = "LEVEL_%d_LOSE_TIMES";
constexpr const char* kAnimUnlockLevel = "ANIM_UNLOCK_LEVEL";
constexpr const char* kRateState = "USER_RATE_BOOL";
constexpr const char* kNewbiePack = "SetIsNewbie";

constexpr int kMostLoseTimes = 10;
// The pack counts as taken only at exactly this value; the 0 of a missing entry means it is still
// to be had.
constexpr int kNewbiePackTaken = 1000;

std::string ownSocialId() {
    return std::to_string(qova_FacebookMgr::GetInstance()->m_myselfInfo.m_llUserID);
}

}  // namespace

int UserData::GetUnlockLevel() const {
    return readNumber(kUnlockLevel, 1);
}

void UserData::SetUnlockLevel(int level, bool force) {
    // With level 7 unlocked, 5 stops here unless forced, while 7 goes through and is reported
    // again.
    if (level < GetUnlockLevel() && !force) return;
    writeNumber(kUnlockLevel, level);
    OpJni::onEvent("level_unlock", "level_unlock", level);

    // Unlocking level 8 means that 7 was won, so 7 is reported with its score. That score comes
    // from the save, so SetLevelScore has to run before this for the report to carry the latest
    // play.
    const int won = level - 1;
    qova_FacebookMgr::GetInstance()->setUserUnlockLevel(ownSocialId(), won, GetLevelScore(won));
    qova_FacebookMgr::GetInstance()->setUserLevelAndScore(ownSocialId(), won, GetLevelScore(won));
}

int UserData::GetLevelStarNum(int level) const {
    return readNumber(fillPattern(kStars, level));
}

void UserData::SetLevelStarNum(int level, int stars) {
    writeNumber(fillPattern(kStars, level), stars);
}

int UserData::getTotalStars() const {
    int total = 0;
    // Counting down reads the unlocked level just once. A level without an entry adds 0, and stars
    // saved above the unlocked level are left out.
    for (int level = GetUnlockLevel(); level >= 1; --level) total += GetLevelStarNum(level);
    return total;
}

int UserData::GetLevelScore(int level) const {
    return readNumber(fillPattern(kScore, level));
}

void UserData::SetLevelScore(int level, int score) {
    writeNumber(fillPattern(kScore, level), score);
    // The last score is already written, so a lower one is kept without touching the best. With a
    // best of 500, 400 ends here, while 500 is stored and reported again.
    if (score < GetLevelHighScore(level)) return;
    SetLevelHighScore(level, score);
    qova_FacebookMgr::GetInstance()->setUserLevelAndScore(ownSocialId(), level, score);
}

int UserData::GetLevelHighScore(int level) const {
    return readNumber(fillPattern(kHighScore, level));
}

void UserData::SetLevelHighScore(int level, int score) {
    writeNumber(fillPattern(kHighScore, level), score);
}

int UserData::GetLevelLoseCount(int level) const {
    return readNumber(fillPattern(kLoseCount, level));
}

void UserData::SetLevelLoseCount(int level) {
    // Widened before the 1 is added, so the sum cannot overflow an int.
    writeNumber(fillPattern(kLoseCount, level), std::int64_t{GetLevelLoseCount(level)} + 1);
}

int UserData::getLevelLoseTimes(int level) const {
    // A plain integer under its own key, apart from the scrambled count that SetLevelLoseCount
    // raises.
    return store().getInt(fillPattern(kLoseTimes, level));
}

void UserData::setLevelLoseTimes(int level, int times) {
    // Tests the stored count, not the new one: 10 can still be replaced by 11, but then 11 stays,
    // even against a 0.
    if (getLevelLoseTimes(level) > kMostLoseTimes) return;
    store().setInt(fillPattern(kLoseTimes, level), times);
    store().flush();
}

int UserData::getAnimUnlockLevel() const {
    return readNumber(kAnimUnlockLevel);
}

void UserData::setAnimUnlockLevel(int level) {
    writeNumber(kAnimUnlockLevel, level);
}

int UserData::GetUserRate() const {
    return readNumber(kRateState);
}

void UserData::SetUserRate(int state) {
    writeNumber(kRateState, state);
}

bool UserData::GetIsNewbie() const {
    return readNumber(kNewbiePack) == kNewbiePackTaken;
}

void UserData::SetIsNewbie() {
    writeNumber(kNewbiePack, kNewbiePackTaken);
}

void UserData::SetAddProbability(int loseTimes) {
    writeNumber("AddProbability", loseTimes);
}

void UserData::EndGameState(int state) {
    writeNumber("EndGameState", state);
}

void UserData::SetLevelMode(int mode) {
    writeNumber("LEVEL_MODE", mode);
}
