/*
 * Binds the pause dialog's buttons and its two switches once, in init, and each switch then writes
 * its new state straight to UserData. Resuming gives the touches and the clock back to the game
 * scene before the dialog goes. Restart and quit leave for the map instead and do no such handing
 * back here.
 */
#include "Classes/tutorial/qova_PauseLayer.h"

#include "Classes/app/Sound.h"
#include "Classes/data/UserData.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "engine/ui/CheckBox.h"

using namespace engine;

void switchSound(bool on) {
    playSound("btnClick");
    UserData::sharedUserData()->SetIsSoundOn(on);
}

// Music, unlike sound, is also passed to the controller, since a track may be playing when the
// switch is turned.
void switchMusic(bool on) {
    playSound("btnClick");
    UserData::sharedUserData()->SetIsMusicOn(on);
    qova_SoundController::shareSoundController()->setBackgroundSound(on);
}

bool qova_PauseLayer::init() {
    if (!loadLayout("PAUSE_LAYOUT", {.in = "layer_in", .out = "layer_out"})) return false;
    bindButton("btn_resume", &qova_PauseLayer::onResume);
    bindButton("btn_restart", &qova_PauseLayer::onRestart);
    bindButton("btn_quit", &qova_PauseLayer::onQuit);
    bindSwitch("CheckBox_music", UserData::sharedUserData()->GetIsMusicOn(), switchMusic);
    bindSwitch("CheckBox_sound", UserData::sharedUserData()->GetIsSoundOn(), switchSound);
    showNativeAd("PAGE_PAUSE", "CheckBox_sound");
    return true;
}

// The box's mark is a slash, so selected means off.
void qova_PauseLayer::bindSwitch(std::string_view name, bool isOn, void (*turn)(bool)) {
    CheckBox& box = find<CheckBox>(name);
    box.setSelected(!isOn);
    // With music on the box starts unselected; a tap selects it and so calls turn(false).
    box.setToggleHandler([turn](CheckBox&, bool selected) { turn(!selected); });
}

void qova_PauseLayer::onButtonTouch(Widget& button, TouchPhase phase) {
    LevelDialog::onButtonTouch(button, phase);
    // Any phase other than Began and Moved restores full size, so a cancelled press does not leave
    // the button small.
    button.setScale(phase == TouchPhase::Began || phase == TouchPhase::Moved ? 0.8f : 1);
}

void qova_PauseLayer::giveLevelBack() {
    gameScene_->setTouchEnabled(true);
    gameScene_->getGameLayer()->letGo(*this);
}

void qova_PauseLayer::onResume() {
    playSound("btnClick");
    giveLevelBack();
    close();
}

void qova_PauseLayer::doPurchase(int price) {
    if (UserData::sharedUserData()->GetUserGold() < price) return;
    doCloseLayout();
}

void qova_PauseLayer::doCloseLayout() {
    giveLevelBack();
    removeFromParent();
}
