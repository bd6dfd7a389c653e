/*
 * Shows a connection notice that leaves in two ways: the button or a key goes through
 * Dialog::close, while its own close removes it at once.
 */
#include "Classes/social/qova_ConnectLayout.h"

#include "Classes/app/Sound.h"
#include "engine/action/Actions.h"

using namespace engine;

bool qova_ConnectLayout::init() {
    if (!loadLayout("CONNECT_LAYOUT", {.in = "layout_in", .out = "layout_out"})) return false;
    playSound("btnClick2");
    run(sequence(delay(kSwishDelay), call([] { playSound("swipe_in_out"); })));
    bindButton("btn_ok", &qova_ConnectLayout::onOk);
    setKeysEnabled(true);
    return true;
}

void qova_ConnectLayout::TitShow(int mode) {
    // An unknown mode must return before the labels are touched, or all three would end up hidden.
    if (mode != kTryAgain && mode != kFailed) return;
    find("label_try").setVisible(mode == kTryAgain);
    find("label_fail").setVisible(mode == kFailed);
    find("label_link").setVisible(false);
}

void qova_ConnectLayout::close() {
    stopListening();
    removeFromParent();
}

void qova_ConnectLayout::onOk() {
    playSound("btnClick");
    Dialog::close();
}

void qova_ConnectLayout::onKeyReleased(Key) {
    // Ignores keys while the closing is already under way.
    if (!isLeaving()) onOk();
}

void qova_ConnectLayout::onExit() {
    stopClip("layout_in");
    stopClip("layout_out");
    Dialog::onExit();
}
