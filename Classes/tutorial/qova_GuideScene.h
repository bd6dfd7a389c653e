// The bird's demonstration, opened from the bird's help button during a level. It slides the level's board
// aside, shows a board of its own, and a short script guides the player through picking two pieces, which
// two birds then swap. When its closing script ends it puts the level back as it was and leaves.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class qova_GameScene;
class qova_MapLayer;

class qova_GuideScene : public engine::Layer {
public:
    static constexpr int kTag = 100101;
    static constexpr int kZ = 20000;
    static constexpr int kLevel = 9999;
    static constexpr int kClosingScript = 9998;

    static qova_GuideScene* create() { return engine::makeAndInit<qova_GuideScene>(); }
    static engine::Scene* scene();
    bool init();

    void initGuideData(qova_GameScene* scene);
    float getMapWidth() const;
    // Where the tutorial's masks and lock-outs go.
    engine::Node* maskHost() const;
    qova_MapLayer* board() const;
};
