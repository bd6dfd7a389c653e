// The daily sign-in's rewards, "CSV/SignRewards.csv": the sign-in count of a month's run at which each one is
// given, and what it is. Also the rules that find the next reward and grant one. The count itself, and the
// day of the last sign-in, are in UserData.
#pragma once

#include "Classes/data/Table.h"

struct SignData {
    int day = 0;             // the sign-in count that earns it, 1 to 21
    std::string rewardCode;  // "A" to "D" a booster, by its number; "G" gold
    int amount = 0;
};

class qova_EverySignData {
public:
    // Days until the next reward when none is left this month.
    static constexpr int kNoRewardLeft = 10000;

    static qova_EverySignData* SharedConfigData() { return Shared<qova_EverySignData>::get(); }
    qova_EverySignData() { initData(); }
    // Only the first call loads.
    void initData();

    // An empty record for a key that the table lacks.
    SignData getValueByKey(int key) const { return elementOrEmpty(rows_.records(), key); }
    int DataSize() const { return static_cast<int>(rows_.records().size()); }

    // The first row that the count has not reached yet; DataSize() when the month has no reward left.
    int nextRewardIndex(int count) const;
    // From that count to the reward of that row, or kNoRewardLeft past the last row.
    int daysToReward(int index, int count) const;
    // Adds what the row gives to the player's stock.
    static void grant(const SignData& reward);

private:
    Table<SignData> rows_;
};
