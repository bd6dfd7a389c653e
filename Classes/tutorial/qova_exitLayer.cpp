/*
 * Puts the choice between keeping on and quitting to a paused play layer: one answer resumes it,
 * the other clears it on the way to the map. Both go through playLayer_, which starts out null, so
 * bindScene has to run before a button or key is handled.
 */
#include "Classes/tutorial/qova_exitLayer.h"

#include "Classes/app/qova_SoundController.h"
#include "Classes/data/UserData.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"

bool qova_exitLayer::init() {
    if (!loadLayout("EXIT_LAYOUT", {.in = "layou_in", .out = "layou_out", .dims = false})) return false;
    bindButton("btn_keep", &qova_exitLayer::onKeep);
    bindButton("btn_quit", &qova_exitLayer::onOut);
    setKeysEnabled(true);
    return true;
}

void qova_exitLayer::bindScene(qova_MapLayer* board, qova_GameLayer* playLayer) {
    setGameScene(board->gameScene);
    playLayer_ = playLayer;
}

void qova_exitLayer::onKeyReleased(engine::Key) {
    // A key counts as keeping on, but not once the dialog is leaving, or it would resume a level
    // that is being left.
    if (!isLeaving()) onKeep();
}

void qova_exitLayer::onKeep() {
    close();
    playLayer_->doResume();
}

void qova_exitLayer::onOut() {
    leaveForMap(Map::AutoSelect, [this] {
        qova_SoundController::shareSoundController()->setBackgroundSound(false);
        gameScene_->halt();
        playLayer_->doClear();
        hideBoardOutline();
        UserData::sharedUserData()->EndGameState(1);
    });
}
