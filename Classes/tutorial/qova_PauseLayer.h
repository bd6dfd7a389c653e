// The pause button's dialog: resume, restart, quit, and the switches for sound and music. It keeps the
// touches from the board, holds the clock and keeps the level from ending under it; the board plays on.
#pragma once

#include "Classes/tutorial/LevelDialog.h"

// A switch is turned. Each clicks first, so turning the sound on is silent.
void switchSound(bool on);
void switchMusic(bool on);

class qova_PauseLayer : public LevelDialog {
public:
    static qova_PauseLayer* create() { return engine::makeAndInit<qova_PauseLayer>(); }
    bool init();

    // Nothing calls these. The first resumes if the player has that much gold, and takes none of it; the
    // second resumes at once, without the dialog's clip for going.
    void doPurchase(int price);
    void doCloseLayout();

private:
    void bindSwitch(std::string_view name, bool isOn, void (*turn)(bool));
    void onButtonTouch(engine::Widget& button, engine::TouchPhase phase) override;
    void onResume();
    // The board takes touches again and the clock runs on.
    void giveLevelBack();
    void onRestart() { leaveForMap(Map::AutoSelect); }
    void onQuit() { leaveForMap(Map::Plain); }
};
