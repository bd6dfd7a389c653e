// The root of the play screen. It reads the selected level, builds the board and the play layer around it,
// routes the touches, ticks both, and carries the board's reports to the play layer.
#pragma once

#include "Classes/app/Property.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class qova_GameGrid;
class qova_GameLayer;
class qova_GameObj;
class qova_MapLayer;

class qova_GameScene : public engine::Layer {
public:
    static constexpr int kTag = 1000;

    // A level that cannot be played leads straight on to the map.
    static engine::Scene* scene();
    static qova_GameScene* create() { return engine::makeAndInit<qova_GameScene>(); }
    bool init();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // Null until the scene has entered.
    qova_MapLayer* getMapLayer() const { return mapLayer; }
    qova_GameLayer* getGameLayer() const { return gameLayer; }
    int getMapWidth() const;
    // A touch on the board would reach it now.
    bool takesMoves() const;

    // When the target's intro is over.
    void gameStart();
    // Stops the board, the clock and the check for the level's end, and lets them go on. What is in the air
    // lands.
    void halt();
    void proceed();
    bool isHalted() const { return isHalted_; }
    // The two answers to the offer of more moves.
    void continueGame(int moves);
    void endGame();
    // A pause that also stops the board and the music.
    void onPause();
    void resumeGame();
    // Wins the level at once.
    void pass();
    // Opens the level at the cover's frame event "out_end", as the end of its movement does.
    void onFrameEvent(engine::Armature&, const std::string& event);
    // The gold shop, over whatever dialog found the gold short.
    void openShop();

    // The board's reports.
    void GameMove();
    void GameSceneRemoveObj(qova_GameObj* piece);
    void RemoveGrid(qova_GameGrid* cell);
    void addTime();
    void addTimeAnim(engine::Vec2 start);
    void moveComb(int streak);
    void comb(int count);

    // A boss's attack holds the touches back while it does its work.
    void setEntered(bool entered) { isEntered = entered; }

    PROPERTY(bool, getClickHeightLight, setClickHeightLight, clickHeightLight) = true;  // touches are taken

public:
    // A booster or the pet has been picked from the bar, and the next touch above the bar aims it.
    void selectProp(int id) { selectedProp = id; }
    int getSelectedProp() const { return selectedProp; }
    PROPERTY(bool, isPropTouchBegan, setPropTouchBegan, propTouchBegan) = false;
    PROPERTY(bool, getSelectBird, setSelectBird, selectBird) = false;

    void InitBG();
    bool InitLayer();
    void transformOut();
    void transformOutCallback();
    void showTarget();
    void enableLayers(bool enabled);

    int level = 0;
    qova_MapLayer* mapLayer = nullptr;
    qova_GameLayer* gameLayer = nullptr;
    bool isEntered = false;
    bool isHalted_ = false;

    // Boosters.
    int selectedProp = 0;
    bool isBarTouch_ = false;
    bool isAimingTouch_ = false;
};
