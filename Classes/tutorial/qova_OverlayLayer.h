// A full-screen panel that talks to the player: a tap step of a tutorial, or a story dialog. A tap step
// darkens the screen except what it points at, shows its texts one tap at a time and, after the last,
// hands on to the next step; a story shows a row of speech boxes, each rising as the next arrives.
// It sees every touch first and keeps all of them, except taps outside a booster slot that the step
// waits for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class NineSlice;
class Sprite;
}  // namespace engine

class qova_OverlayLayer : public engine::Layer {
public:
    enum TutorialType { kTapStep = 0, kStoryDialog = 1 };
    enum ArrowDirection { kBelow = 0, kAbove = 1, kLeft = 2, kRight = 3 };
    // The name a story overlay goes by on the running scene.
    static constexpr const char* kStoryName = "overLayerName";

    static qova_OverlayLayer* create(TutorialType type) {
        return engine::makeAndInit<qova_OverlayLayer>(type);
    }
    bool init(TutorialType type);

    // Builds a tap step from the step object (its "tapLayer"). False when the step cannot be shown (no text,
    // or a booster slot that the bar does not have); nothing is then left on the overlay.
    bool InitTutorialData(engine::Json step);
    void setHightLightRect(const std::vector<engine::Rect>& rects);
    engine::Sprite* showArrow(engine::Rect rect, ArrowDirection direction);
    engine::Sprite* createTextArrow();
    void updateText();
    engine::Rect getAreaRect(engine::Json area);

    // Story mode. False when the file has no box that can be shown.
    bool InitSceneDialogData(std::string_view path);
    void doSceneDialog();
    void toContinue();

    // Touches are handled only while it is set.
    void setFlag(bool on) { touchFlag_ = on; }
    TutorialType type() const { return type_; }
    // The booster slot (from 1) that the finishing tap must hit; 0 for none.
    int boosterSlot() const { return boosterSlot_; }

private:
    TutorialType type_ = kTapStep;
    bool touchFlag_ = true;
    int boosterSlot_ = 0;
};
