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
    // The "Tap to continue!" hint.
    static constexpr int kHintTag = 999;
    // A story box is still arriving while an action of this tag runs on the overlay.
    static constexpr int kArrivalTag = 100;
    // Story box i goes by kBoxTag + i.
    static constexpr int kBoxTag = 1000;

    static qova_OverlayLayer* create(TutorialType type) {
        return engine::makeAndInit<qova_OverlayLayer>(type);
    }
    bool init(TutorialType type);

    // Builds a tap step from the step object (its "tapLayer"). False when the step cannot be shown (no text,
    // or a booster slot that the bar does not have); nothing is then left on the overlay.
    bool InitTutorialData(const engine::Json& step);
    void setHightLightRect(const std::vector<engine::Rect>& rects);
    engine::Sprite* showArrow(engine::Rect rect, ArrowDirection direction);
    engine::Sprite* createTextArrow();
    void updateText();
    engine::Rect getAreaRect(const engine::Json& area);

    // Story mode. False when the file has no box that can be shown.
    bool InitSceneDialogData(std::string_view path);
    void doSceneDialog();
    void toContinue();

    bool onTouchBegan(const engine::Touch& touch) override;
    void tapToContinueTimer(float elapsed);
    // The invisible button's, which hears only the taps that the overlay lets through.
    void removeLayer();

    // Touches are handled only while it is set.
    void setFlag(bool on) { touchFlag_ = on; }
    TutorialType type() const { return type_; }
    // The booster slot (from 1) that the finishing tap must hit; 0 for none.
    int boosterSlot() const { return boosterSlot_; }

private:
    // The panel, its label and the hero beside it, as a tap step and a story box both have them.
    struct Speech {
        engine::NineSlice* panel = nullptr;
        engine::Label* label = nullptr;
    };

    // False, having reported it, when the step would point at a booster slot that the bar does not have.
    bool slotsExist(const engine::Json& tapLayer) const;
    void takeTexts(const engine::Json& keys);
    Speech addSpeech(const engine::Json& tapLayer, engine::Node& under, int heroTag);
    void addPictures(const engine::Json& pictures);
    void addPetDemo(int pet);
    void lightAreas(const engine::Json& tapLayer);
    void finishStep();
    void bob(engine::Node& arrow) const;

    TutorialType type_ = kTapStep;
    std::vector<std::string> texts_;
    int textCount_ = 0;
    int textsLeft_ = 0;
    bool allShown_ = true;
    float tapTime_ = 2;
    Speech speech_;
    int dialogStep_ = 0;
    engine::JsonDocument dialogScript_ = engine::JsonDocument::parse("{}");
    std::vector<engine::Json> boxes_;
    bool raisedHint_ = false;
    bool touchFlag_ = true;
    int boosterSlot_ = 0;
};
