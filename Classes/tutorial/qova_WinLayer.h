// The dialog of a level that is won and already saved. It counts the score up, shows the stars, and leads on
// to the next level or to the map.
#pragma once

#include "Classes/tutorial/LevelDialog.h"
#include "engine/animation/Armature.h"

class qova_WinLayer : public LevelDialog {
public:
    static qova_WinLayer* create() { return engine::makeAndInit<qova_WinLayer>(); }
    bool init();
    void onEnter() override;
    void onExit() override;

    // No button is bound to these.
    void onShare();
    void onRetry();
    void onClose() {}
    // The winner cheers on the dialog's stage.
    void addRole();

private:
    void initGameResult();
    void uiAnimEnd();
    void runScore();
    void runScoreCallBack();
    void onFrameEvent(engine::Armature&, const std::string& event);
    void playEffect(int tag, std::string_view movement);
    void callwin();
    void onNext();
    void onMenu() { leaveForMap(Map::Plain); }
    // The level leaves nothing behind that the map would have to clear.
    void doClear() {}

    int level_ = 0;
    int targetScore_ = 0;
    int shownScore_ = 0;
};
