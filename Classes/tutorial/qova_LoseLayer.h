// The dialog of a level that is lost for good. It leads to another try or to the map.
#pragma once

#include "Classes/tutorial/LevelDialog.h"
#include "engine/animation/Armature.h"

class qova_LoseLayer : public LevelDialog {
public:
    static qova_LoseLayer* create() { return engine::makeAndInit<qova_LoseLayer>(); }
    bool init();
    void onEnter() override;

    // No button is bound to these. The first skips to the next level; the second leaves for the map as the
    // close button does, but leaves the ad alone.
    void onNext();
    void onClose() {
        leaveForMap(Map::Plain, [this] { doClear(); });
    }
    // The hero stands on the dialog's stage, downcast.
    void addRole();
    // The dialog's animations carry no event that it acts on.
    void onFrameEvent(engine::Armature&, const std::string&) {}

private:
    void onOpened() override;
    void callLose();
    void onMenu() {
        leaveForMap(Map::Plain, [this] { doClear(); });
    }
    // The level leaves nothing behind that the map would have to clear.
    void doClear() {}
    void onRetry() { leaveForMap(Map::AutoSelect); }
};
