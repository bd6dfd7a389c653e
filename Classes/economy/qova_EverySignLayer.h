// The daily sign-in: a calendar of 21 days with the month's rewards on their days and a tick on each day
// signed in, the next reward and how many sign-ins it is away, and the claim, which may be shared first. Only
// the map's rewards entry would open it, and the map has none.
#pragma once

#include "Classes/app/Dialog.h"
#include "Classes/economy/qova_EverySignData.h"

class qova_EverySignLayer : public Dialog {
public:
    static constexpr int kDays = 21;
    static constexpr int kZ = 111;

    static qova_EverySignLayer* create() { return engine::makeAndInit<qova_EverySignLayer>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    // Any key closes it, as the close button does.
    void onKeyReleased(engine::Key) override;

    // Asks for today's sale, which turns the daily rotation of sales on. Nothing shows it from here, and no
    // button has it yet.
    void GetBtnCallBack();

    int daysToNextReward() const { return daysToNextReward_; }
    int nextRewardIndex() const { return nextRewardIndex_; }

private:
    void showLayer();
    void stayLayer();
    void bindEvents();
    // Shows the state of today's sign-in, and counts the day where that needs no claim. `open` is 1 while
    // today's sign-in is still to be made.
    void getRes(int open);
    void countWithoutClaim();
    void cpBtnCallBack();
    // Counts today, and grants the reward that it reaches. Only once a day, however often it is asked.
    void shareSucc();
    void playAnima(const SignData& reward);
    void removeAwardsLayer();
    void CloseBtnCallBack() { CloseLayer(); }
    void CloseLayer();

    engine::Node* slot(int day) const;
    void tick(int day, bool shown) const;
    void showPanels(std::initializer_list<std::string_view> shown);
    void showClaim(bool shown);
    void showNextReward();
    void showDaysLeft();

    int daysToNextReward_ = 0;
    int nextRewardIndex_ = 0;
    // The claim button stands for today's reward, which has yet to be paid.
    bool claimOpen_ = false;
    // The award view counts as a dialog of its own while it shows.
    bool awardDimmed_ = false;
};
