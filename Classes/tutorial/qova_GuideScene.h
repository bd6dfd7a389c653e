// The bird's demonstration, opened from the bird's help button during a level. It slides the level's board
// aside, shows a board of its own, and a short script guides the player through picking two pieces, which
// two birds then swap. When its closing script ends it puts the level back as it was and leaves.
//
// It borrows the level reader for its own board; whichever way it leaves, the level's data goes back, and
// a script that cannot run never leaves the level frozen behind it.
#pragma once

#include <optional>

#include "Classes/data/qova_LevelData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class qova_GameObj;
class qova_GameScene;
class qova_MapLayer;

class qova_GuideScene : public engine::Layer {
public:
    static constexpr int kTag = 100101;
    static constexpr int kZ = 20000;
    static constexpr int kLevel = 9999;
    static constexpr int kClosingScript = 9998;
    static constexpr int kFirstBirdTag = 100001;

    static qova_GuideScene* create() { return engine::makeAndInit<qova_GuideScene>(); }
    static engine::Scene* scene();
    bool init();

    // False, with the level untouched, when the demo's level cannot be read.
    bool initGuideData(qova_GameScene* scene);
    float getMapWidth() const;
    // Where the tutorial's masks and lock-outs go.
    engine::Node* maskHost() const;
    qova_MapLayer* board() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void PetBirdStep1();
    void PetBirdStep2();
    void PetBirdStep3();
    void endGuide();
    void onClose();
    void ReClose();
    // The level ends while the demo is open: the level is given back at once and the demo goes.
    void closeAtOnce();

private:
    qova_GameObj* pieceAt(int index) const;
    // Puts the level's board where it was and the level reader back on the level. Once only.
    void giveBackLevel();
    // The play scene takes its touches and its frames again.
    void wakeLevel();
    void releaseTutorial();

    engine::Layer* maskHost_ = nullptr;
    qova_MapLayer* mapLayer = nullptr;
    engine::WeakPtr<qova_GameScene> gameScene;
    engine::Vec2 boardHome_;
    std::optional<LevelContent> levelData_;
    int level_ = 0;
    bool isPicking_ = false;
    bool isClosing_ = false;
};
