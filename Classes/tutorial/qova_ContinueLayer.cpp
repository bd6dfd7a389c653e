/*
 * Sells a continuation of the level or ends it. A purchase runs from the tap through the price on
 * the label to the player's gold, then to the game scene, and closes the dialog. With too little
 * gold it asks for the shop instead; the dialog hides while that is open and returns afterwards
 * for another try. Both buttons use gameScene_, which must be set before a tap.
 */
#include "Classes/tutorial/qova_ContinueLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/data/UserData.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "analytics/MobClickCpp.h"

using namespace engine;

namespace {

constexpr int kMovesOnOffer = 5;

}  // namespace

bool qova_ContinueLayer::init() {
    if (!loadLayout("CONTINUE_GAME_LAYOUT", {.in = "layout_in"})) return false;
    playSound("btnClick2");
    bindButton("btn_end", &qova_ContinueLayer::onEnd);
    bindButton("btn_add_moves", &qova_ContinueLayer::onAddMoves);
    find("label_cost").setPosition(find("btn_add_moves").size().centre());

    // The mode only decides which offer is shown; continueGame is given the same number in both.
    const bool isTimed = qova_LevelData::getInstance()->GetLevelTpye().mode == LevelMode::Time;
    find("offer_moves").setVisible(!isTimed);
    find("offer_time").setVisible(isTimed);
    observe(note::kShopOpened, &qova_ContinueLayer::doHideLayout);
    observe(note::kShopClosed, &qova_ContinueLayer::doShowLayout);
    return true;
}

// The price sinks into the button while it is pressed, stays a little low once it is bought, and comes back
// up when the finger slides off.
void qova_ContinueLayer::onButtonTouch(Widget& button, TouchPhase phase) {
    struct Look {
        float scale;
        int opacity;
    };
    // Moves are passed over so that the pressed look lasts while the finger stays down.
    if (button.name() != "btn_add_moves" || phase == TouchPhase::Moved) return;
    const Look look = phase == TouchPhase::Began   ? Look{0.3f, 210}
                      : phase == TouchPhase::Ended ? Look{0.4f, 210}
                                                   : Look{0.5f, 250};
    find("label_cost").setScale(look.scale);
    find("label_cost").setOpacity(look.opacity);
}

void qova_ContinueLayer::onAddMoves() {
    playSound("btnClick");
    gameScene_->getMapLayer()->removeChild(kEscapeDimTag);
    doPurchase(toInt(find<Text>("label_cost").text()));
}

void qova_ContinueLayer::doPurchase(int price) {
    UserData& user = *UserData::sharedUserData();
    // Gold equal to the price is enough and leaves 0. With less, nothing is taken and the dialog
    // is not closed.
    if (user.GetUserGold() < price) {
        playSound("btnClick");
        return notifications().post(note::kOpenShop);
    }

    playSound("buy");
    // The gold is stored before the note goes out, so that observers read the new amount.
    user.SetUserGold(user.GetUserGold() - price);
    notifications().post(note::kGoldModify, price);
    gameScene_->continueGame(kMovesOnOffer);
    const std::string item = std::to_string(kMovesOnOffer);
    umeng::MobClickCpp::buy(item, 1, price);
    umeng::MobClickCpp::event(item, std::to_string(user.GetSelectLevel()).c_str());
    close();
}

void qova_ContinueLayer::onEnd() {
    playSound("btnClick");
    gameScene_->endGame();
    close();
}

void qova_ContinueLayer::doShowLayout() {
    dim(true);
    setVisible(true);
}
