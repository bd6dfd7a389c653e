/*
 * Passes the board's events on to the play scene and puts the board's questions to it. Each method
 * tests gameScene first, so a board without a scene drops its reports and answers for itself.
 */
#include "Classes/board/qova_MapLayer.h"

#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"

void qova_MapLayer::GameMove() {
    if (gameScene) gameScene->GameMove();
}

void qova_MapLayer::MapLayerRemoveObj(qova_GameObj* piece) {
    if (gameScene) gameScene->GameSceneRemoveObj(piece);
}

void qova_MapLayer::RemoveGrid(qova_GameGrid* cell) {
    if (gameScene) gameScene->RemoveGrid(cell);
}

void qova_MapLayer::addTime() {
    if (gameScene) gameScene->addTime();
}

void qova_MapLayer::addTimeAnim(engine::Vec2 start) {
    if (gameScene) gameScene->addTimeAnim(start);
}

void qova_MapLayer::comb(int count) {
    if (gameScene) gameScene->comb(count);
}

void qova_MapLayer::moveComb(int streak) {
    if (gameScene) gameScene->moveComb(streak);
}

void qova_MapLayer::haltLevel() {
    if (gameScene) gameScene->halt();
}

void qova_MapLayer::loseLevel() {
    // The loss goes to the game layer, while the halt before it goes to the scene.
    if (gameScene) gameScene->getGameLayer()->GameLose();
}

bool qova_MapLayer::isLevelCompleted() const {
    // Without a scene the level never counts as completed.
    return gameScene && gameScene->getGameLayer()->isCompleted;
}

bool qova_MapLayer::isStillWanted(std::string_view pieceKey) const {
    // Without a scene every kind counts as wanted.
    return !gameScene || gameScene->getGameLayer()->ObjIsComplete(pieceKey);
}
