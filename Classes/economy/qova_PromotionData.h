// The state of the sales offers and of the two hours of unlimited lives. Times are seconds since 1970 and
// days are yyyymmdd, both as decimal text, which is how the save holds them; an empty time means never.
#pragma once

#include <cstdint>

#include "Classes/app/Property.h"
#include "Classes/data/Table.h"

struct SalesPromotion {
    int id = 0;
    int promotionType = 0;
    int spareNumber = 0;
};

class qova_PromotionData {
public:
    // In seconds.
    static constexpr int kUnlimitedLifeTime = 7200;

    static qova_PromotionData* SharedPromotionData() { return Shared<qova_PromotionData>::get(); }
    qova_PromotionData() { initData(); }
    void initData();
    void initSalesPromotionData();

    static std::string GetTime();
    static std::string GetDayTime();
    // Since local midnight.
    static std::string getSecondsOfThisDay(std::int64_t time);
    static std::int64_t getSecondsOfThisDay();
    // How many local midnights lie between `earlier` and `later`; 0 when it is not earlier, or either is
    // empty.
    static int dayCompare(std::string_view later, std::string_view earlier);
    static std::int64_t stol(std::string_view text);
    static std::string ltos(std::int64_t number) { return std::to_string(number); }

    // Whether the offer for those who buy nothing, or who are out of lives, has been shown today.
    bool getIsNoBuyShow() { return noBuyOffer_.isShownToday(); }
    void setIsNoBuyShow(bool shown) { noBuyOffer_.setShown(shown); }
    bool getIsNoPowerShow() { return noLivesOffer_.isShownToday(); }
    void setIsNoPowerShow(bool shown) { noLivesOffer_.setShown(shown); }

    void setIsBuyToday(bool bought);
    // Notes that a sale pack was bought now.
    void setBuyTime();
    const std::string& getBuyTime() const { return buyTime_; }
    // Whether that was within the sale window, which is "sale_Buy" days long.
    bool isBuyToday() const;
    // Seconds until the sale window ends. Windows follow one another from midnight to midnight.
    int getLeftTimeForShow();

    // Starts a period now.
    void setUnlimitedLifeStartTime();
    // Only in the save: this run goes on with the time it knows.
    void clearUnlimitedLifeStartTime();
    const std::string& getUnlimitedLifeStartTime() const { return unlimitedStartTime_; }
    const std::string& getUnlimitedLifeStartDay() const { return unlimitedStartDay_; }
    bool isUnderUnlimitedLifeStatus() const;
    // Also true when the clock has been set back to before the start.
    static bool twoHourLater(std::int64_t start, std::int64_t now);

    // Whether the gold for connecting to the social network has been taken.
    bool isFaceBookAward() const { return connectRewardTaken_; }
    void setFaceBookAward(bool taken);

    // Today's sale. It changes at the first call of each new day.
    int getCurPromotionType();
    int getLastPromotionType() const;
    void setLastPromotionType(int type);
    std::string getLastPromotionTime() const;
    void setLastPtomotionTime(std::string_view time);

    // The chosen pack carries the unlimited-lives bonus, and the shop was showing that offer.
    PROPERTY(bool, isUnlimitedLife, setUnlimitedLife, packHasBonus_) = false;
    PROPERTY(bool, IsFromUnlimitedLifePromotionLayer, setIsFromUnlimitedLifePromotionLayer,
             bonusOffered_) = false;
    PROPERTY(bool, isShowFaceBookLoginAwardLayer, setShowFaceBookLoginAwardLayer, connectRewardDue_) = false;
    // The percentage by which each loss makes a level's rarest piece rarer still.
    PROPERTY(int, Getggxs, Setggxs, ggxs_) = 0;

private:
    struct DailyOffer {
        const char* shownKey;
        const char* timeKey;
        bool shown = false;

        bool isShownToday();
        void setShown(bool isShown);
    };

    Table<SalesPromotion> rotation_;
    DailyOffer noBuyOffer_{"isNoBuyShow", "NoBuyShowTime"};
    DailyOffer noLivesOffer_{"isNoPowerShow", "NoPowerShowTime"};
    bool connectRewardTaken_ = false;
    // A window of no days is told of once.
    bool isSaleDaysReported_ = false;
    std::string buyTime_;
    std::string unlimitedStartTime_;
    std::string unlimitedStartDay_;
};

inline qova_PromotionData& promotions() {
    return *qova_PromotionData::SharedPromotionData();
}
