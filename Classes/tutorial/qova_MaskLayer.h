// Darkens the screen except a few rectangles. Plain (type 1), it lets touches through only in the first
// rectangle, over a button that a tutorial points at. Enforcing (type 2), it is one step of a script: the
// player's gesture must start in the first rectangle (a booster slot, the pet slot or a cell) and end in
// one of the others; it is passed to the host as it goes, and its end, or the booster's use, moves the
// script on. It may also play the gesture itself.
#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/scene/Layer.h"

class qova_GameScene;
class qova_GuideScene;

class qova_MaskLayer : public engine::Layer {
public:
    enum tutorialType { kPlainHighlight = 1, kEnforcedGesture = 2 };

    static qova_MaskLayer* create() { return engine::makeAndInit<qova_MaskLayer>(); }
    bool init();

    tutorialType getTutorialType() const { return tutorialType_; }
    void setTutorialType(tutorialType type) { tutorialType_ = type; }
    float getMapWidth() const { return mapWidth_; }
    void setMapWidth(float width) { mapWidth_ = width; }
    void setGameScene(qova_GameScene* scene);
    void setGuideScene(qova_GuideScene* guide);
    void setNotifyMsg(std::string message) { notifyMsg_ = std::move(message); }

    void setHightLightRect(const std::vector<engine::Rect>& rects);
    // Reads an enforcing step (a step's "tapLayer"). False when the step cannot be served (no rectangle to
    // start in, or a booster slot that the bar does not have); nothing is then left on the mask.
    bool InitTutorialData(engine::Json tapLayer);
    void removeSelf();

private:
    tutorialType tutorialType_ = kPlainHighlight;
    float mapWidth_ = 0;
    std::string notifyMsg_;
};
