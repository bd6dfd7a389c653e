// Darkens the screen except a few rectangles. Plain (type 1), it lets touches through only in the first
// rectangle, over a button that a tutorial points at. Enforcing (type 2), it is one step of a script: the
// player's gesture must start in the first rectangle (a booster slot, the pet slot or a cell) and end in
// one of the others; it is passed to the host as it goes, and its end, or the booster's use, moves the
// script on. It may also play the gesture itself.
//
// Rectangles are in screen coordinates, whichever layer the mask stands on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/Json.h"
#include "engine/scene/Layer.h"

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

class qova_GameScene;
class qova_GuideScene;

class qova_MaskLayer : public engine::Layer {
public:
    enum tutorialType { kPlainHighlight = 1, kEnforcedGesture = 2 };
    // The finger of a played gesture, on the play layer.
    static constexpr const char* kFingerName = "tutorial_mask_finger";

    static qova_MaskLayer* create() { return engine::makeAndInit<qova_MaskLayer>(); }
    bool init();
    void onExit() override;

    tutorialType getTutorialType() const { return tutorialType_; }
    void setTutorialType(tutorialType type) { tutorialType_ = type; }
    float getMapWidth() const { return mapWidth_; }
    void setMapWidth(float width) { mapWidth_ = width; }
    void setGameScene(qova_GameScene* scene);
    void setGuideScene(qova_GuideScene* guide);
    void setNotifyMsg(std::string message) { notifyMsg_ = std::move(message); }

    // The holes, the first of which a plain mask lets touches through and points its arrow at.
    void setHightLightRect(const std::vector<engine::Rect>& rects);
    // Reads an enforcing step (a step's "tapLayer"). False when the step cannot be served (no rectangle to
    // start in, or a booster slot that the bar does not have); nothing is then left on the mask.
    bool InitTutorialData(const engine::Json& tapLayer);
    void removeSelf();

    // Where touches are tested: the holes, but for a booster the targets stand where its picture must go.
    const std::vector<engine::Rect>& touchRects() const { return highlightRects_; }
    // The booster of a booster step, 0 for none.
    int tutorialPropId() const { return tutorialPropId_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override;

    static int MaskPosChangeX(float x) { return static_cast<int>(x); }
    static int MaskPosChangeY(float y) { return static_cast<int>(y); }

private:
    struct Step;

    void createArrow();
    bool readStep(const engine::Json& tapLayer, Step& step) const;
    void addPanel(const Step& step);
    void passBegan(const engine::Touch& touch);
    void passEnded(const engine::Touch& touch);
    void finishStep();

    void propSimulate();
    void propMoveSimulate(float elapsed);
    void finishSimulate(float elapsed);
    engine::Vec2 dragOffset() const;

    tutorialType tutorialType_ = kPlainHighlight;
    float mapWidth_ = 0;
    std::vector<engine::Rect> highlightRects_;
    engine::ClippingNode* clipNode_ = nullptr;
    engine::Node* stencilNode_ = nullptr;
    std::string notifyMsg_;
    engine::WeakPtr<qova_GameScene> gameScene_;
    engine::WeakPtr<qova_GuideScene> guideScene_;
    bool touchStarted_ = false;

    engine::WeakPtr<engine::Sprite> finger_;
    float simInterval_ = 0.1f;
    engine::Vec2 simStep_;
    int simSteps_ = 1;
    int simCounter_ = 0;
    engine::Vec2 simStart_;
    engine::Vec2 simEnd_;
    engine::Vec2 simCurrent_;
    bool playerInputEnabled_ = true;
    int tutorialPropId_ = 0;
};
