/*
 * Shows one layout with buttons, a slider, a check box and six animated pieces, wired up by widget
 * name. onLaunch fixes the design size, builds the layer and makes its scene the current one; from
 * then on the layer reacts to touches and keys. Closing plays the leaving animation first, and the
 * director is told to end only when that is over.
 */
#include "desktop/SampleScreen.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Timeline.h"

namespace desktop {
namespace {

using namespace engine;

constexpr Size kDesign{720, 1280};
// The place in this list ties a name to its widget: "berry" at 0 belongs to piece_1 and begins its
// movement names, such as "berry_Remove".
constexpr const char* kPieces[] = {"berry", "acorn", "flower", "leaf", "dewdrop", "toadstool"};

class SampleLayer : public Layer {
public:
    bool init() {
        // The layout comes first, because the lookups and handlers below go through root_.
        root_ = loadLayout("Sample/sample.json");
        if (!root_) return false;
        addChild(root_);
        coverScreen(widget<ImageView>(*root_, "background"));
        bindButton("btn_pop", &SampleLayer::pop);
        bindButton("btn_drop", &SampleLayer::drop);
        bindButton("btn_close", &SampleLayer::close);
        widget<Slider>(*root_, "slider").setChangeHandler({this, &SampleLayer::onSlide});
        widget<CheckBox>(*root_, "box").setToggleHandler({this, &SampleLayer::onToggle});
        setKeysEnabled(true);
        Timeline::of(*root_).play("layer_in");
        return true;
    }

    void onKeyReleased(Key) override { close(); }

private:
    void coverScreen(ImageView& background) {
        background.setSize(kDesign);
        // The larger ratio covers both sides: a layer of 900 by 1280 gives max(1.25, 1), so the
        // picture is scaled by 1.25 and runs over at top and bottom.
        background.setScale(std::max(size().width / kDesign.width, size().height / kDesign.height));
    }

    void bindButton(const char* name, void (SampleLayer::*act)()) {
        widget<Button>(*root_, name).setTouchHandler({this, [this, act](Widget& button, TouchPhase phase) {
                                                          if (phase != TouchPhase::Ended) return;
                                                          logDebug("pressed {}", button.name());
                                                          audio().playEffect("Sound/btnClick.ogg");
                                                          (this->*act)();
                                                      }});
    }

    // Each piece a moment after the one before.
    void ripple(const char* first, float wait, const char* second) {
        for (int i = 0; i < std::ssize(kPieces); ++i) {
            auto& piece = widget<Armature>(*root_, fmt::format("piece_{}", i + 1));
            const auto play = [&piece, i](const char* movement) {
                // Runs after the loop has moved on, so i and movement are held by value.
                return call(
                    [&piece, i, movement] { piece.play(fmt::format("{}_{}", kPieces[i], movement)); });
            };
            // A second press would otherwise leave the earlier sequence running, and its late
            // movement would cut into the new one.
            piece.stopAllActions();
            // The sixth piece waits 0.3 s, so after pop it plays Remove at 0.3 s and Add at 1 s.
            piece.run(sequence(delay(0.06f * i), play(first), delay(wait), play(second)));
        }
    }

    void pop() {
        audio().playEffect("Sound/reward.ogg");
        ripple("Remove", 0.7f, "Add");
    }

    void drop() { ripple("MoveDown", 0.2f, "MoveEnd"); }

    void close() {
        Timeline& timeline = Timeline::of(*root_);
        // The button and a key can both ask again while the layer is leaving; that must not
        // restart the animation.
        if (!timeline.isPlaying("layer_out")) timeline.switchTo("layer_out", [] { director().end(); });
    }

    void onSlide(Slider&, int percent) { widget<LoadingBar>(*root_, "bar").setPercent(percent); }
    void onToggle(CheckBox&, bool selected) { widget(*root_, "fireflies").setVisible(selected); }

    Node* root_ = nullptr;
};

}  // namespace

bool SampleScreen::onLaunch() {
    View& view = director().view();
    const Size frame = view.frameSize();
    // Cross-multiplied to compare shapes without dividing: 1920 by 1080 gives 777600 against
    // 2457600, so the height decides. A frame of exactly 9 by 16 goes by width.
    view.setDesign(kDesign,
                   frame.height * kDesign.width >= frame.width * kDesign.height ? Fit::Width : Fit::Height);

    SampleLayer* layer = makeAndInit<SampleLayer>();
    if (!layer) return false;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    director().replaceScene(scene);
    return true;
}

void SampleScreen::onEnterBackground() {
    director().suspend();
}

void SampleScreen::onEnterForeground() {
    director().resume();
}

}  // namespace desktop
