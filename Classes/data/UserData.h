// The player's state. One half lives in the save: nothing of it is cached here, and every setter has reached
// the disk when it returns. The other half, at the end, is what screens hand to one another during a run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/app/Property.h"
#include "engine/core/View.h"

class UserData {
public:
    static UserData* sharedUserData();
    // The next `sharedUserData` makes a new one.
    static void destroyShared() { delete mUserData; }
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;
    ~UserData();

    // Scrambled numbers under any key. The fallback is unscrambled like a stored value, so it has to be
    // scrambled too; only "0" reads the same either way.
    void SetValueByKey(std::string_view key, std::string_view value);
    int GetValueByKey(std::string_view key, std::string_view fallback) const;
    std::int64_t GetLongValueByKey(std::string_view key, std::string_view fallback) const;
    void setBoolWithKey(std::string_view key, bool value);
    bool getBoolWithKey(std::string_view key, bool fallback) const;
    static std::string int2str(int value, int /*unused*/ = 0) { return std::to_string(value); }

    // Seconds since 1970, and whole days since then in UTC.
    static std::int64_t getCurrentTime();
    static int GetDayTime();

    int GetUnlockLevel() const;
    // Never lowers it unless forced. Reported to analytics and to the social network.
    void SetUnlockLevel(int level, bool force = false);
    int GetLevelStarNum(int level) const;
    void SetLevelStarNum(int level, int stars);
    // Of the levels that are unlocked.
    int getTotalStars() const;
    // Of the last play, won or lost. A new best is kept and reported too.
    int GetLevelScore(int level) const;
    void SetLevelScore(int level, int score);
    int GetLevelHighScore(int level) const;
    void SetLevelHighScore(int level, int score);
    int GetLevelLoseCount(int level) const;
    // Counts one more.
    void SetLevelLoseCount(int level);
    // The losses that make a level kinder. The count stays as it is once it is above 10.
    int getLevelLoseTimes(int level) const;
    void setLevelLoseTimes(int level, int times);
    int getAnimUnlockLevel() const;
    void setAnimUnlockLevel(int level);
    // 0 before the rating prompt, then the level at which it was shown, and 2 once the player has rated.
    int GetUserRate() const;
    void SetUserRate(int state);
    // Whether the new-player pack has been taken.
    bool GetIsNewbie() const;
    void SetIsNewbie();

    // Kept in the save, and never read by the game.
    void SetAddProbability(int loseTimes);
    void EndGameState(int state);
    void SetLevelMode(int mode);

    int GetUserGold() const;
    void SetUserGold(int gold);
    // Spends when negative.
    void addGold(int amount);

    int GetUserLives() const;
    void SetUserLives(int lives);
    int GetMaxLives() const;
    int getPlayCostLife() const;
    // In seconds, and always above 0. The next life is due that long after the last use.
    int GetLifeRecoverTime();
    std::int64_t GetLastUseLifeTime() const;
    void SetLastUseLifeTime(std::int64_t seconds);
    // Adds when negative, with neither floor nor cap, and moves the next life to within the period's last
    // minute. Lives that were due by then are counted first, up to the cap.
    void reduceLives(int count);
    void lifeBonusByStarCnt(int stars);

    // Boosters go by their number, 1 to 4. The level is 1 once the booster is unlocked.
    int GetPropCnt(int booster) const;
    void SetPropCnt(int booster, int count);
    int getIsPropLevel(int booster) const;
    void setPropLevel(int booster, int level);
    // True while the tutorial is still to be shown.
    bool getIsPropTutorial(int booster) const;
    void setIsPropTutorial(int booster, bool pending);
    engine::Vec2 getPropSelectedPosOffset() const;

    // Pets go by their id, 1001 to 1004. Level 0 is locked.
    int getPetLevel(int pet) const;
    void setPetLevel(int pet, int level);
    int getLootItemCnt(int material) const;
    void setLootItemCnt(int material, int count);
    int getUsedStars() const;
    void setUsedStars(int stars);
    int getLastSelectedPetIndex() const;
    void setLastSelectedPetIndex(int pet);
    bool getIsPetTutorial(int number) const;

    // Volumes are the percent of their slider, 10 to 90. Switching on lifts one from the bottom to the
    // middle.
    bool GetIsSoundOn() const;
    void SetIsSoundOn(bool on);
    bool GetIsMusicOn() const;
    void SetIsMusicOn(bool on);
    int GetSoundValue() const;
    void SetSoundValue(int percent);
    int GetMusicValue() const;
    void SetMusicValue(int percent);
    bool getIsTips() const;
    void setIsTips(bool on);
    bool getisShowStory() const;
    bool getIsStartAnim() const;

    // The daily sign-in check, which posts note::kEverySign. The first goes by the device's date, and only
    // while offline; the second by the web's, given as year, month and day.
    void getGetAwardsDay();
    void initTime(const std::vector<std::string>& date);
    // The date of the last sign-in as yyyymmdd, and how many there were this month.
    int getGetAwardsDayData() const;
    void setGetAwardsDay(std::int64_t date);
    int getGetAwardsDayNum() const;
    void setGetAwardsDayNum(std::int64_t days);

    // The day, as GetDayTime counts, on which that friend was last asked for a life.
    std::int64_t GetLastAskMessageTime(std::string_view friendId) const;
    void SetAskMessageTime(std::string_view friendId);

    // One entry for each dialog that is open. UIUtil keeps it.
    std::vector<int> openDialogStack;

    // The level that is picked, and how it went.
    PROPERTY(int, GetSelectLevel, SetSelectLevel, selectLevel_) = 1;
    PROPERTY(int, getLevelStars, setLevelStars, levelStars_) = 0;
    PROPERTY(int, getMaxLevel, setMaxLevel, maxLevel_) = 0;
    PROPERTY(int, getBaseScore, setBaseScore, baseScore_) = 0;
    PROPERTY(int, getTargetScore, setTargetScore, targetScore_) = 0;
    PROPERTY(int, getTotalCond, setTotalCond, totalCond_) = 0;  // moves or seconds allowed
    PROPERTY(int, getLeftCond, setLeftCond, leftCond_) = 0;     // and left at the end
    PROPERTY(bool, getisGameFinished, setisGameFinished, isGameFinished_) = false;
    PROPERTY(bool, getIsTargetCompleted, setIsTargetCompleted,
             isTargetCompleted_) = false;  // in any level of this run
    PROPERTY(int, getMaterial1Gain, setMaterial1Gain, material1Gain_) = 0;
    PROPERTY(int, getMaterial2Gain, setMaterial2Gain, material2Gain_) = 0;
    PROPERTY(int, getMaterial3Gain, setMaterial3Gain, material3Gain_) = 0;

    // Both must allow it for a special piece to make its sound.
    PROPERTY(int, getPlaySkill, setPlaySkill, playSkill_) = 0;
    PROPERTY(bool, isEffectSoundOn, setIsEffectSoundOn, effectSoundOn_) = true;

    // The screen, and places on it that things fly to.
    PROPERTY(engine::Fit, getResolutionType, setResolutionType, resolutionType_) = engine::Fit::Width;
    PROPERTY(bool, getIsLoadRes, setIsLoadRes, isLoadRes_) = true;  // the title has yet to load the game
    PROPERTY(float, gettopHeight, settopHeight, topHeight_) = 0;
    PROPERTY(float, getbottomHeight, setbottomHeight, bottomHeight_) = 0;
    PROPERTY(engine::Vec2, getlifeHeartPos, setlifeHeartPos, lifeHeartPos_);
    PROPERTY(engine::Vec2, getcoinPos, setcoinPos, coinPos_);
    PROPERTY(engine::Vec2, getBossPosition, setBossPosition, bossPosition_);

    // Boosters at work.
    PROPERTY(bool, getIsPropUsed, setIsPropUsed, isPropUsed_) = false;
    PROPERTY(std::string, getSelectedObjKey, setSelectedObjKey, selectedObjKey_);
    PROPERTY(engine::Vec2, getBubblePos, setBubblePos, bubblePos_);
    PROPERTY(engine::Vec2, getBottleMouth1, setBottleMouth1, bottleMouth1_);

    // The pet that assists (an id, or 0), its skill and the passive bonuses.
    PROPERTY(int, getSelectPetIndex, setSelectPetIndex, selectPetIndex_) = 0;
    PROPERTY(int, getTempSelectedPetIndex, setTempSelectedPetIndex, tempSelectedPetIndex_) = 0;
    PROPERTY(int, getSelectedPetCD, setSelectedPetCD, selectedPetCD_) = 0;
    PROPERTY(engine::Vec2, getHammerPos, setHammerPos, hammerPos_);
    PROPERTY(bool, getpropBirdSelected, setpropBirdSelected, propBirdSelected_) = false;
    PROPERTY(bool, getBirdStep3, setBirdStep3, birdStep3_) = false;
    PROPERTY(std::vector<int>, getbirdSelectedObjPos, setbirdSelectedObjPos, birdSelectedObjPos_);
    PROPERTY(int, getMaterialGainCnt, setMaterialGainCnt, materialGainCnt_) = 0;
    PROPERTY(int, getPetSkillCDReduce, setPetSkillCDReduce, petSkillCDReduce_) = 0;
    PROPERTY(int, getAddMoves, setAddMoves, addMoves_) = 0;
    PROPERTY(int, getScoreGainPercent, setScoreGainPercent, scoreGainPercent_) = 0;

    // Tutorials and the bird's demonstration.
    PROPERTY(bool, getIgnoreTutorial, setIgnoreTutorial, ignoreTutorial_) = false;
    PROPERTY(bool, getIsPropTutorialStart, setIsPropTutorialStart, isPropTutorialStart_) = false;
    PROPERTY(bool, getIsPropTutorialFinished, setIsPropTutorialFinished, isPropTutorialFinished_) = false;
    PROPERTY(bool, getIsPetSceneDialog, setIsPetSceneDialog, isPetSceneDialog_) = false;
    PROPERTY(int, getHelpGuide, setHelpGuide, helpGuide_) = 0;
    PROPERTY(bool, getBirdHelpGuide, setBirdHelpGuide, birdHelpGuide_) = false;
    PROPERTY(std::vector<int>, getbirdHelpSelectedObjPos, setbirdHelpSelectedObjPos, birdHelpSelectedObjPos_);

    // The web's date, and today as yyyymmdd when the sign-in was last checked.
    PROPERTY(int, getYear, setYear, year_) = 0;
    PROPERTY(int, getMonth, setMonth, month_) = 0;
    PROPERTY(int, getDay, setDay, day_) = 0;
    PROPERTY(std::int64_t, getGetTime, setGetTime, checkedDate_) = 0;

    // The ad plan.
    PROPERTY(bool, getIsBottomAds, setIsBottomAds, isBottomAds_) = true;
    PROPERTY(int, getLaunchNum, setLaunchNum, launchNum_) = 1;
    PROPERTY(int, getwintNum, setwintNum, winNum_) = 0;
    PROPERTY(int, getFailNum, setFailNum, failNum_) = 0;
    PROPERTY(int, getPauseNum, setPauseNum, pauseNum_) = 0;
    PROPERTY(int, getAdmobNum, setAdmobNum, admobNum_) = 0;
    PROPERTY(int, getCBNum, setCBNum, cbNum_) = 0;
    PROPERTY(int, getBannerNum, setBannerNum, bannerNum_) = 0;
    PROPERTY(std::string, getAdmobBanner, setAdmobBanner, admobBanner_);
    PROPERTY(std::string, getAdmob, setAdmob, admob_);
    PROPERTY(std::string, getCB, setCB, cb_);
    PROPERTY(std::string, getCBKey, setCBKey, cbKey_);

private:
    UserData() = default;
    void InitData();
    int readNumber(std::string_view key, int fallback = 0) const;
    void writeNumber(std::string_view key, std::int64_t value);
    void checkSignIn(std::int64_t today);

    // A save whose recovery period is not above 0 is told of once.
    bool isRecoverTimeReported_ = false;
    static inline UserData* mUserData = nullptr;
};

// The player's state, which most of the game reads and writes.
inline UserData& user() {
    return *UserData::sharedUserData();
}
