// The settings: sliders for the effects' and the music's volume, whose bottom turns each off, a switch for
// move hints, and the way in to the social network or out of it. The title's settings handler opens it, on
// the title at kZ; no button of the title calls that handler yet.
#pragma once

#include "Classes/app/Dialog.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"

class qova_SettingLayer : public Dialog {
public:
    static constexpr int kZ = 300;
    // A slider's percent stays within these; the bottom means off.
    static constexpr int kLowest = 10;
    static constexpr int kHighest = 90;

    static qova_SettingLayer* create() { return engine::makeAndInit<qova_SettingLayer>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key) override;

    // The volume that a slider's percent stands for, from 0 at the bottom to 1 at the top.
    static float volumeOf(int percent) {
        return static_cast<float>(percent - kLowest) / (kHighest - kLowest);
    }

private:
    void bindSliders();
    void showLogin(bool loggedIn);
    void onSoundSlider(engine::Slider& slider, int percent);
    void onMusicSlider(engine::Slider& slider, int percent);
    void onTips(engine::CheckBox& box, bool selected);
    void showTips(bool on);
    void onClose();
};
