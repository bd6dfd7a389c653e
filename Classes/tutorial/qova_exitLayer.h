// Asks whether the player really wants to leave a level. It belongs to the play layer's second way to pause,
// so nothing opens it.
#pragma once

#include "Classes/tutorial/LevelDialog.h"

class qova_GameLayer;
class qova_MapLayer;

class qova_exitLayer : public LevelDialog {
public:
    static qova_exitLayer* create() { return engine::makeAndInit<qova_exitLayer>(); }
    bool init();
    void bindScene(qova_MapLayer* board, qova_GameLayer* playLayer);
    void onKeyReleased(engine::Key) override;

private:
    void onKeep();
    void onOut();

    qova_GameLayer* playLayer_ = nullptr;
};
