// The dialog of a level that is lost for good. It leads to another try or to the map.
#pragma once

#include "Classes/tutorial/LevelDialog.h"

class qova_LoseLayer : public LevelDialog {
public:
    static qova_LoseLayer* create() { return engine::makeAndInit<qova_LoseLayer>(); }
    bool init();
    void onEnter() override;

    // Skips to the next level. No button is bound to it.
    void onNext();

private:
    void onOpened() override;
    void callLose();
    void onMenu() { leaveForMap(Map::Plain); }
    void onRetry() { leaveForMap(Map::AutoSelect); }
};
