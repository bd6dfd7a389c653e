/*
 * Loads the sign-in rewards, finds the next one for a count, and pays one into UserData. The index
 * from nextRewardIndex is what daysToReward expects.
 */
#include "Classes/economy/qova_EverySignData.h"

#include "Classes/app/Notes.h"
#include "Classes/data/UserData.h"
#include "engine/core/Notifications.h"

namespace {

SignData parse(const TableRow& row) {
    return {.day = row.integer(0), .rewardCode = row.text(1), .amount = row.integer(2)};
}

}  // namespace

void qova_EverySignData::initData() {
    rows_.load("CSV/SignRewards.csv", &parse);
}

int qova_EverySignData::nextRewardIndex(int count) const {
    const auto& rows = rows_.records();
    // Relies on rows in ascending order of day. With days 3 and 7, a count of 3 gives index 1, and
    // 7 gives 2, the table's size.
    const auto next = std::ranges::find_if(rows, [count](const SignData& row) { return row.day > count; });
    return static_cast<int>(next - rows.begin());
}

int qova_EverySignData::daysToReward(int index, int count) const {
    return index < DataSize() ? getValueByKey(index).day - count : kNoRewardLeft;
}

void qova_EverySignData::grant(const SignData& reward) {
    UserData& user = *UserData::sharedUserData();
    const std::string& code = reward.rewardCode;
    if (code.size() == 1 && code[0] >= 'A' && code[0] <= 'D') {
        // "A" is booster 1 and "D" is 4. A code that is neither a booster nor "G" grants nothing.
        const int booster = code[0] - 'A' + 1;
        user.SetPropCnt(booster, user.GetPropCnt(booster) + reward.amount);
    } else if (code == "G") {
        user.SetUserGold(user.GetUserGold() + reward.amount);
        engine::notifications().post(note::kGoldModify);
    }
}
