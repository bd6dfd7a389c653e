/*
 * Runs the sign-in calendar from saved counts and notifications. Entering fills the day cells,
 * finds the next reward from the number of days already counted, and lets getRes(0) choose the
 * panels; later kEverySign notes run getRes again, which may open the claim, count the day at once
 * or change nothing. A claim travels from cpBtnCallBack, directly or through the share response,
 * to shareSucc, which saves the day and pays through playAnima. nextRewardIndex_ and
 * daysToNextReward_ tie these steps together, so bindEvents has to set them before getRes reads
 * them.
 */
#include "Classes/economy/qova_EverySignLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/OpJni.h"
#include "Classes/app/Sound.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/app/UIUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kPrizeFile = "UI/sign_inUI/Node_prize.csb";
constexpr const char* kAwardFile = "UI/sign_inUI/Award.csb";
constexpr const char* kGiftTile = "UI/sign_inUI/day_tile_gift.png";  // a day that brings a reward
constexpr const char* kAwardName = "awardsNode";
constexpr int kAwardZ = 100;
// Both delays are in seconds: the calendar appears 0.3 s after entering, and its resting clip
// starts 1 s after that.
constexpr float kShowDelay = 0.3f;
constexpr float kStayDelay = 1;
// Fractions of the visible size: half the width and 0.618 of the height, so the award keeps its
// relative place on any screen.
constexpr Vec2 kAwardPlace{0.5f, 0.618f};

// Panels missing from this list are out of reach of showPanels and would keep whatever visibility
// they had.
constexpr std::string_view kPanels[] = {"today_Panel", "next_Panel", "Panel_2", "Panel_4", "Panel_5"};

qova_EverySignData& rewards() {
    return *qova_EverySignData::SharedConfigData();
}

std::string amountText(int amount) {
    return fillPattern("x%d", amount);
}

// The frame of the picture's clip that shows the reward; none for a code that names nothing.
std::optional<int> prizeFrame(std::string_view code) {
    if (code == "G") return 0;
    // The length is tested first, so an empty code never reaches code[0]. "A" gives 1 and "C"
    // gives 'C' - 'A' + 1 = 3; frame 0 belongs to "G".
    if (code.size() == 1 && code[0] >= 'A' && code[0] <= 'D') return code[0] - 'A' + 1;
    return std::nullopt;
}

void showReward(Node& holder, std::string_view code) {
    // The holder is emptied first because showNextReward fills the same one again and again;
    // otherwise the pictures would pile up.
    holder.removeAllChildren();
    Node* picture = engine::loadLayout(kPrizeFile);
    if (!picture) return;
    holder.addChild(picture);
    // With an unknown code the picture stays on the frame it was loaded with.
    if (const auto frame = prizeFrame(code))
        Timeline::of(*picture).showFrame("prize", static_cast<float>(*frame));
}

void setLabel(Node* label, std::string_view text) {
    // The cast gives null for a missing node as well as for one that is not a Text, so both are
    // passed over quietly.
    if (auto* found = dynamic_cast<Text*>(label)) found->setText(text);
}

// The table writes a line break as "\n".
std::string textOf(std::string_view key) {
    const std::string written = UINameUtil::sharedUINameUtil()->getUIName(key);
    std::string text;
    for (std::size_t at = 0; at < written.size(); ++at) {
        // The bound is checked before the next character is read, so a backslash at the very end
        // is kept as it is. When a pair is found, the extra step below skips its second character,
        // and four written characters a, backslash, n, b become three.
        const bool isBreak = written[at] == '\\' && at + 1 < written.size() && written[at + 1] == 'n';
        text += isBreak ? '\n' : written[at];
        if (isBreak) ++at;
    }
    return text;
}

}  // namespace

bool qova_EverySignLayer::init() {
    UINameUtil::sharedUINameUtil()->initData();
    if (!loadLayout("SIGN_IN_LAYOUT", {.out = "hide"})) return false;
    // Stays hidden until showLayer runs, while onEnter already fills in the cells behind it.
    layout().setVisible(false);
    // Takes the touches meant for the map, also before the calendar shows.
    handleTouches(Swallow::Yes);
    // Only its date matters here: the dialog does not listen yet.
    user().getGetAwardsDay();
    setKeysEnabled(true);
    return true;
}

void qova_EverySignLayer::onEnter() {
    Dialog::onEnter();
    layout().run(sequence(delay(kShowDelay), call([this] { showLayer(); })));
    // bindEvents comes before getRes, which needs the loaded reward table and the next reward's
    // index. The 0 shows the calendar without opening a claim.
    bindEvents();
    getRes(0);
}

void qova_EverySignLayer::showLayer() {
    // The delayed call may arrive after closing has begun, and playing "show" then would disturb
    // the closing.
    if (isLeaving()) return;
    playClip("show");
    layout().setVisible(true);
    layout().run(sequence(delay(kStayDelay), call([this] { stayLayer(); })));
}

void qova_EverySignLayer::stayLayer() {
    if (!isLeaving()) playClip("static");
}

// Null when the layout has no cell for that day, so callers test the result before use.
Node* qova_EverySignLayer::slot(int day) const {
    return layout().findNode(fmt::format("FileNode_{}", day));
}

void qova_EverySignLayer::tick(int day, bool shown) const {
    if (Node* place = slot(day); place && place->findNode("ok_share"))
        place->findNode("ok_share")->setVisible(shown);
}

void qova_EverySignLayer::bindEvents() {
    bindButton("Button_Close", &qova_EverySignLayer::CloseBtnCallBack);
    bindButton("btn_cp", &qova_EverySignLayer::cpBtnCallBack);
    // Keeps the claim shut until getRes finds that today's sign-in earns the next reward.
    showClaim(false);

    const int count = user().getGetAwardsDayNum();
    for (int day = kDays; day >= 1; --day) {
        Node* place = slot(day);
        if (!place) continue;
        // Every cell starts as a plain numbered day. The pass over the reward table below then
        // swaps the number for a prize on the days that have one.
        for (const char* part : {"prize", "Label"})
            if (Node* node = place->findNode(part)) node->setVisible(false);
        if (Node* number = place->findNode("num")) {
            number->setVisible(true);
            setLabel(number, std::to_string(day));
        }
        // With a count of 3, days 1 to 3 are ticked and the rest are cleared.
        tick(day, count >= day);
    }

    rewards().initData();
    // Runs from the last row to the first, so if two rows name the same day, the one with the
    // lower index is drawn last and stays.
    for (int key = rewards().DataSize() - 1; key >= 0; --key) {
        const SignData row = rewards().getValueByKey(key);
        if (Node* place = slot(row.day)) {
            if (auto* tile = place->findNode<Sprite>(fmt::format("tile_{}", row.day)))
                tile->setPicture(kGiftTile);
            if (Node* prize = place->findNode("prize")) {
                prize->setVisible(true);
                showReward(*prize, row.rewardCode);
            }
            if (Node* label = place->findNode("Label")) {
                label->setVisible(true);
                setLabel(label, amountText(row.amount));
            }
            if (Node* number = place->findNode("num")) number->setVisible(false);
        }
    }
    // The index comes first because the distance is measured to that row.
    nextRewardIndex_ = rewards().nextRewardIndex(count);
    daysToNextReward_ = rewards().daysToReward(nextRewardIndex_, count);
    showNextReward();

    // Observing starts after the table and the index are ready, since getRes and shareSucc both
    // rely on them.
    observe(note::kEverySign, &qova_EverySignLayer::getRes);
    observe(note::kSignShareResponse, &qova_EverySignLayer::shareSucc);
    observe(note::kNoInternet, &qova_EverySignLayer::CloseLayer);
}

// Row 0 stands in when the month has no reward left.
void qova_EverySignLayer::showNextReward() {
    const SignData next =
        rewards().getValueByKey(nextRewardIndex_ < rewards().DataSize() ? nextRewardIndex_ : 0);
    // Both labels get the amount, whichever of the two panels getRes shows.
    setText("today_label_coins", amountText(next.amount));
    setText("next_label_coins", amountText(next.amount));
    showReward(find("prize"), next.rewardCode);
}

void qova_EverySignLayer::showDaysLeft() {
    // One day left has a text of its own without a number; the general text further down is a
    // pattern that takes the count.
    if (daysToNextReward_ == 1) return setText("daily_Label", textOf("sign.day"));
    if (daysToNextReward_ == qova_EverySignData::kNoRewardLeft)
        return setText("daily_Label", textOf("sign.reset"));
    setText("daily_Label", fillPattern(textOf("sign.days"), daysToNextReward_));
}

void qova_EverySignLayer::showPanels(std::initializer_list<std::string_view> shown) {
    // Sets each listed panel on or off in one pass, so a change of state can't leave a panel of
    // the earlier state showing.
    for (const std::string_view panel : kPanels)
        find(panel).setVisible(std::ranges::find(shown, panel) != shown.end());
}

// The button and claimOpen_ change together, so shareSucc accepts a claim just while the button is
// offered.
void qova_EverySignLayer::showClaim(bool shown) {
    auto& button = find<Button>("btn_cp");
    button.setVisible(shown);
    button.setZoomsOnPress(shown);
    claimOpen_ = shown;
}

// Picks one of four states. With the next reward on day 5 and the sign-in open online, a count of
// 4 opens the claim, as 5 == 4 + 1, while a count of 2 is below 5 - 1 and the day is counted
// without a button, provided the date differs from the recorded one. Offline, nothing is counted
// or claimed.
void qova_EverySignLayer::getRes(int open) {
    const bool online = OpJni::toConnect();
    const int count = user().getGetAwardsDayNum();
    if (open && count == 0) {
        // A new month: last month's ticks go, and the first reward is next.
        nextRewardIndex_ = 0;
        daysToNextReward_ = rewards().daysToReward(0, 0);
        showNextReward();
        for (int day = 1; day <= kDays; ++day) tick(day, false);
    }
    // Read after the reset above, which may have moved the index back to 0.
    const int nextDay = rewards().getValueByKey(nextRewardIndex_).day;
    if (!open) {
        showClaim(false);
        showPanels({"next_Panel", online ? "Panel_2" : "Panel_5"});
    } else if (!online) {
        showClaim(false);
        showPanels({"today_Panel", "Panel_4"});
    } else if (nextDay == count + 1) {
        showClaim(true);
        showPanels({"today_Panel"});
    } else if (count < nextDay - 1 && user().getGetTime() != user().getGetAwardsDayData()) {
        showClaim(false);
        showPanels({"next_Panel", "Panel_5"});
        countWithoutClaim();
    } else {
        // Nothing to change, so the panels and the days-left text stay as they are.
        return;
    }
    showDaysLeft();
}

// Reached just when the count is at least two short of the reward's day, so the new count is still
// below it. That is why nextRewardIndex_ stays put and no reward is paid here.
void qova_EverySignLayer::countWithoutClaim() {
    const int count = user().getGetAwardsDayNum() + 1;
    tick(count, true);
    {
        // The day and the count go together, or a kill between them counts the day twice or not at all.
        const engine::Store::Batch day;
        user().setGetAwardsDay(user().getGetTime());
        user().setGetAwardsDayNum(count);
    }
    daysToNextReward_ = rewards().daysToReward(nextRewardIndex_, count);
    showNextReward();
}

// With the box ticked, the claim is made when the share is answered.
void qova_EverySignLayer::cpBtnCallBack() {
    qova_FacebookMgr& social = *qova_FacebookMgr::GetInstance();
    // Without a login the ticked box is ignored and the claim is made at once. While a share is
    // out, the claim stays open for its answer.
    if (find<CheckBox>("CheckBox_1").isSelected() && social.IsLogin()) return social.shareAwards();
    shareSucc();
}

void qova_EverySignLayer::shareSucc() {
    // A share answer can come when no claim is open, or after the claim was already made; it is
    // dropped here. The claim is shut before anything is saved, so a repeated call ends at this
    // test.
    if (!claimOpen_) return;
    showClaim(false);
    // The day's tick and its reward are saved together, so a kill between them neither loses nor repeats one.
    const engine::Store::Batch claim;
    const int count = user().getGetAwardsDayNum() + 1;
    tick(count, true);
    user().setGetAwardsDayNum(count);
    user().setGetAwardsDay(user().getGetTime());
    // The day is already counted at this point. With no row left, or with the row's day not
    // reached yet, there is just nothing to pay.
    if (nextRewardIndex_ >= rewards().DataSize()) return;
    const SignData reward = rewards().getValueByKey(nextRewardIndex_);
    if (count < reward.day) return;
    // Runs while the batch is still alive, since that lasts until the function returns, so the
    // grant inside falls under the same save as the count.
    playAnima(reward);
    ++nextRewardIndex_;
    daysToNextReward_ = rewards().daysToReward(nextRewardIndex_, count);
    showNextReward();
}

void qova_EverySignLayer::playAnima(const SignData& reward) {
    // Clears an award still on show, so that two never overlap and the dimming is not applied
    // twice.
    removeAwardsLayer();
    Node* award = engine::loadLayout(kAwardFile);
    // Without its picture the reward is paid all the same, and nothing covers the calendar.
    if (!award) {
        qova_EverySignData::grant(reward);
        return playSound("item_collect");
    }
    // Set alongside the dimming so that removeAwardsLayer knows there is one to undo.
    awardDimmed_ = true;
    UIUtil::sharedUIUtil()->showBackLayer(this, true);
    addChild(award, kAwardZ, kAwardName);
    setLabel(&widget(*award, "Label_award"), amountText(reward.amount));
    showReward(widget(*award, "prize"), reward.rewardCode);
    qova_EverySignData::grant(reward);
    award->setPosition(director().visibleSize().at(kAwardPlace));
    Timeline::of(*award).play("show", {this, &qova_EverySignLayer::removeAwardsLayer}, Looping::Yes);
    playSound("item_collect");
}

void qova_EverySignLayer::removeAwardsLayer() {
    // Swapping the flag to false makes repeated calls harmless: the clip's callback, the next
    // award and onExit can all come here, yet one dimming is undone once.
    if (std::exchange(awardDimmed_, false)) UIUtil::sharedUIUtil()->hideBackLayer(this);
    removeChild(kAwardName);
}

void qova_EverySignLayer::CloseLayer() {
    // The button, a key and the loss of the connection all lead here, and one may follow another
    // while the dialog is leaving.
    if (isLeaving()) return;
    playSound("btnClick2");
    close();
}

void qova_EverySignLayer::GetBtnCallBack() {
    qova_PromotionData::SharedPromotionData()->getCurPromotionType();
}

void qova_EverySignLayer::onKeyReleased(Key) {
    CloseLayer();
}

void qova_EverySignLayer::onExit() {
    notifications().stopObserving(*this);
    // A close while the award shows leaves the award's dim to undo here.
    removeAwardsLayer();
    Dialog::onExit();
}
