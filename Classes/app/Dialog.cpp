/*
 * Carries a dialog from its layout through its opening clip to one of two ways out. Entering the
 * scene dims the parent and plays the clip for coming; leaving it gives the dim back, however the
 * dialog was removed. Both ways out first set one flag that every bound button checks, and then
 * either play the clip for going or close the transition over the screen.
 */
#include "Classes/app/Dialog.h"

#include "Classes/app/Transition.h"
#include "Classes/app/UIUtil.h"
#include "Classes/data/qova_LayoutData.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kLayoutZ = 10;

// Buttons are held back by their binding, and the panels go on taking the touches meant for the screen
// behind; sliders and boxes would act on their own.
void stopControls(Node& node) {
    // Only these two kinds are disabled; the walk goes on through all descendants, so nested ones
    // are found too.
    if (dynamic_cast<Slider*>(&node) || dynamic_cast<CheckBox*>(&node))
        static_cast<Widget&>(node).setEnabled(false);
    for (Node* child : node.children()) stopControls(*child);
}

}  // namespace

bool Dialog::loadLayout(std::string_view name, Look look) {
    look_ = std::move(look);
    Node* loaded = engine::loadLayout(qova_LayoutData::SharedLayoutData()->getLayoutUrlByName(name));
    // An empty node stands in for a layout that failed to load, so that `layout()` still has
    // something to refer to.
    layout_ = loaded ? loaded : Node::create();
    addChild(layout_, kLayoutZ);
    return loaded;
}

void Dialog::onEnter() {
    Layer::onEnter();
    if (look_.dims) dim();
    if (!look_.in.empty()) playClip(look_.in, {this, &Dialog::onOpened});
}

void Dialog::onExit() {
    undim();
    Layer::onExit();
}

void Dialog::setText(std::string_view name, std::string_view text) const {
    find<Text>(name).setText(text);
}

void Dialog::bind(std::string_view name, std::function<void()> onLift) {
    find<Widget>(name).setTouchHandler(
        {this, [this, onLift = std::move(onLift)](Widget& button, TouchPhase phase) {
             // Checked at each touch, not when binding, so buttons bound long before fall silent
             // at once.
             if (leaving_) return;
             onButtonTouch(button, phase);
             if (phase == TouchPhase::Ended) onLift();
         }});
}

void Dialog::playClip(std::string_view clip, Timeline::EndHandler onEnd) const {
    Timeline::of(*layout_).play(clip, std::move(onEnd));
}

void Dialog::stopClip(std::string_view clip) const {
    Timeline::of(*layout_).stop(clip);
}

void Dialog::dim(bool instant) {
    // Gives back an earlier dim first, so a second call cannot count the dialog twice.
    undim();
    countsAsOpen_ = true;
    dimmed_ = parent();
    UIUtil::sharedUIUtil()->showBackLayer(dimmed_, instant);
}

void Dialog::undim() {
    // The flag is cleared as it is read, so closing and then `onExit` hide the back layer once per
    // showing.
    if (std::exchange(countsAsOpen_, false)) UIUtil::sharedUIUtil()->hideBackLayer(dimmed_);
}

void Dialog::stopListening() {
    leaving_ = true;
    if (layout_) stopControls(*layout_);
}

void Dialog::close() {
    stopListening();
    // With no clip for going, the dialog is removed at once.
    if (look_.out.empty()) return removeFromParent();
    Timeline::of(*layout_).switchTo(look_.out, {this, &Dialog::removeFromParent});
}

void Dialog::leaveScreen(Handler<> onCovered) {
    stopListening();
    transition::close(*this, std::move(onCovered));
}
