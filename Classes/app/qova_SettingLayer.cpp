/*
 * Fills the dialog's controls from UserData and writes each change straight back, so closing has
 * nothing to save. A slider change updates the stored switch, the stored volume, the mark for
 * "off" and the audio engine together. The login buttons follow notifications, which are observed
 * from `onEnter` to `onExit`.
 */
#include "Classes/app/qova_SettingLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A stored volume below the bottom is raised to it, and stored so.
int openingPercent(int stored, void (UserData::*store)(int)) {
    // A stored 0 comes back as 10 and is written as 10. Values above the top are returned as they
    // are.
    if (stored >= qova_SettingLayer::kLowest) return stored;
    (user().*store)(qova_SettingLayer::kLowest);
    return qova_SettingLayer::kLowest;
}

// Pulls a percent into the allowed range: 3 becomes 10, 97 becomes 90, and 50 stays.
int snapped(int percent) {
    return std::clamp(percent, qova_SettingLayer::kLowest, qova_SettingLayer::kHighest);
}

}  // namespace

bool qova_SettingLayer::init() {
    if (!loadLayout("SETTING_LAYOUT", {.in = "layout_in", .out = "layout_out"})) return false;
    bindButton("common_btn_close", &qova_SettingLayer::onClose);
    bindButton("btn_connect", [] { qova_FacebookMgr::GetInstance()->Login(); });
    bindButton("btn_loginOut", [] { qova_FacebookMgr::GetInstance()->Logout(); });
    showLogin(qova_FacebookMgr::GetInstance()->IsLogin());
    bindSliders();
    auto& tips = find<CheckBox>("setting_ckb_tips");
    tips.setSelected(user().getIsTips());
    tips.setToggleHandler({this, &qova_SettingLayer::onTips});
    showTips(user().getIsTips());
    setKeysEnabled(true);
    return true;
}

void qova_SettingLayer::bindSliders() {
    auto& sound = find<Slider>("setting_slider_sound");
    // The position is set before the handler is bound, so opening the dialog cannot reach the
    // handler and overwrite the stored switch.
    sound.setPercent(openingPercent(user().GetSoundValue(), &UserData::SetSoundValue));
    // The mark also shows when the sound is switched off while its stored volume is above the
    // bottom.
    find("setting_sound_close").setVisible(sound.percent() == kLowest || !user().GetIsSoundOn());
    sound.setChangeHandler({this, &qova_SettingLayer::onSoundSlider});

    auto& music = find<Slider>("setting_slider_music");
    music.setPercent(openingPercent(user().GetMusicValue(), &UserData::SetMusicValue));
    find("setting_music_close").setVisible(music.percent() == kLowest || !user().GetIsMusicOn());
    music.setChangeHandler({this, &qova_SettingLayer::onMusicSlider});
}

// Exactly one of the two buttons can be seen and pressed at a time.
void qova_SettingLayer::showLogin(bool loggedIn) {
    auto& logOut = find<Widget>("btn_loginOut");
    logOut.setVisible(loggedIn);
    logOut.setEnabled(loggedIn);
    auto& connect = find<Widget>("btn_connect");
    connect.setVisible(!loggedIn);
    connect.setEnabled(!loggedIn);
}

void qova_SettingLayer::onEnter() {
    observe(note::kFacebookLogin, [this](int) { showLogin(true); });
    observe(note::kFacebookLogout, [this](int) { showLogin(false); });
    // Whatever the social network was asked for goes on without the dialog.
    observe(note::kNoInternet, [this](int) {
        stopListening();
        removeFromParent();
    });
    Dialog::onEnter();
}

void qova_SettingLayer::onSoundSlider(Slider& slider, int percent) {
    // Everything below reads the percent back from the slider, so it works with the limited value.
    // A drag to 4 ends at 10: sound off, mark shown, volume 0. A drag to 50 gives (50 - 10) / 80,
    // a volume of 0.5.
    slider.setPercent(snapped(percent));
    user().SetIsSoundOn(slider.percent() > kLowest);
    find("setting_sound_close").setVisible(slider.percent() == kLowest);
    user().SetSoundValue(slider.percent());
    audio().setEffectsVolume(volumeOf(slider.percent()));
}

void qova_SettingLayer::onMusicSlider(Slider& slider, int percent) {
    slider.setPercent(snapped(percent));
    const bool on = slider.percent() > kLowest;
    user().SetIsMusicOn(on);
    // Unlike effects, music is already running, so it has to be paused or resumed here as well as
    // changed in volume.
    qova_SoundController::shareSoundController()->setBackgroundSound(on);
    find("setting_music_close").setVisible(slider.percent() == kLowest);
    user().SetMusicValue(slider.percent());
    audio().setMusicVolume(volumeOf(slider.percent()));
}

void qova_SettingLayer::onTips(CheckBox&, bool selected) {
    user().setIsTips(selected);
    showTips(selected);
}

void qova_SettingLayer::showTips(bool on) {
    setText("setting_ckb_text", UINameUtil::sharedUINameUtil()->getUIName(on ? "hint.on" : "hint.off"));
}

void qova_SettingLayer::onKeyReleased(Key) {
    // Any key closes the dialog, but a second one while it is leaving must not start the closing
    // again.
    if (!isLeaving()) onClose();
}

void qova_SettingLayer::onClose() {
    playSound("btnClick");
    close();
}

void qova_SettingLayer::onExit() {
    stopClip("layout_out");
    stopClip("layout_in");
    // The observers hold a bare pointer to this dialog, so none may stay registered once it has
    // left.
    notifications().stopObserving(*this);
    Dialog::onExit();
}
