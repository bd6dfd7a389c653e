/*
 * Handles pausing on the play screen: the pause dialog, the pause check box with its dimmed layer,
 * the exit dialog, and the switches for sound and music. PauseClick puts its dialog on the scene
 * and enters it in holders_, and runClock counts no time while isHeld finds a dialog there that is
 * still up. The check box takes another path, through switchPause, which fades the dim layer,
 * plays the panel's timeline and tells the scene to pause or resume. bindEvents has to run before
 * that, as it adds the layer that switchPause fades.
 */
#include "Classes/play/qova_GameLayer.h"

#include <algorithm>

#include "Classes/app/Sound.h"
#include "Classes/app/qova_ADMgr.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/tutorial/qova_PauseLayer.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "Classes/tutorial/qova_exitLayer.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kPauseZ = 501;
constexpr int kExitZ = 200;
constexpr const char* kPauseName = "pausePanel";
constexpr const char* kExitName = "exitPanel";
constexpr int kDimTag = 1;
constexpr int kFadeTag = 100;
constexpr int kCooldownTag = 200;
constexpr int kPausedOpacity = 204;

}  // namespace

void qova_GameLayer::bindEvents() {
    find<Widget>("PauseBtn").setTouchHandler({this, &qova_GameLayer::PauseClick});
    blackLayer = &find("black_layer");
    blackLayer->addChild(ColourLayer::create(kBlack, 0), 0, kDimTag);
}

void qova_GameLayer::PauseClick(Widget&, TouchPhase phase) {
    // A win is saved only after its bonus, and leaving before then would throw it away.
    if (isCompleted || gameScene->findChild(kPauseName)) return;
    playSound("btnClick");
    if (phase != TouchPhase::Ended) return;
    qova_PauseLayer* dialog = qova_PauseLayer::create();
    if (!dialog) return;
    // Touches are turned off only once the dialog exists, so a failed creation leaves the level
    // playable.
    gameScene->setTouchEnabled(false);
    dialog->setGameScene(gameScene);
    gameScene->addChild(dialog, kPauseZ, kPauseName);
    holdFor(*dialog);
}

void qova_GameLayer::holdFor(Node& dialog) {
    // Clearing dead entries and this dialog's own earlier one keeps each dialog in the list at
    // most once. The weak pointers do not keep a dialog alive.
    std::erase_if(holders_, [&dialog](const WeakPtr<Node>& holder) { return !holder || holder == &dialog; });
    holders_.emplace_back(&dialog);
}

void qova_GameLayer::letGo(const Node& dialog) {
    std::erase_if(holders_, [&dialog](const WeakPtr<Node>& holder) { return holder == &dialog; });
}

// A dialog that has been taken down no longer holds, even before it is gone at the frame's end.
bool qova_GameLayer::isHeld() const {
    return std::ranges::any_of(holders_,
                               [](const WeakPtr<Node>& holder) { return holder && !holder->wasRemoved(); });
}

void qova_GameLayer::doPause() {
    switchPause(true);
}

void qova_GameLayer::doResume() {
    switchPause(false);
}

void qova_GameLayer::switchPause(bool paused) {
    Node& dim = *blackLayer->findChild(kDimTag);
    CheckBox& box = find<CheckBox>("pause");
    const bool isAllowed =
        gameScene->isTouchEnabled() && qova_TutorialManager::getInstance()->isTutorialEnd();
    // A refused request puts the check box back: a tap that ticked it to pause is unticked again.
    // Requests are refused during the half-second fade, while touches are off and before the
    // tutorial has ended.
    if (dim.hasAction(kFadeTag) || !isAllowed) return box.setSelected(!paused);
    if (findChild(kAimingDimTag)) return;

    playSound("btnClick");
    box.setSelected(paused);
    dim.run(fadeTo(0.5f, paused ? kPausedOpacity : 0), kFadeTag);
    Timeline::of(*layout_).play(paused ? "popup" : "shut");
    if (!paused) return gameScene->resumeGame();
    gameScene->onPause();
    qova_ADMgr::callPause();
}

void qova_GameLayer::menuCallback() {
    gameScene->onPause();
}

void qova_GameLayer::onMenu(Widget&, TouchPhase phase) {
    if (phase != TouchPhase::Ended || findChild(kExitName)) return;
    qova_exitLayer* dialog = qova_exitLayer::create();
    if (!dialog) return;
    playSound("btnClick2");
    playSwipeSoon();
    dialog->bindScene(mapLayer, this);
    addChild(dialog, kExitZ, kExitName);
}

void qova_GameLayer::onRetry(Widget& button, TouchPhase phase) {
    // The tagged delay below does nothing but exist for half a second, and while it does further
    // taps are ignored.
    if (phase != TouchPhase::Ended || button.hasAction(kCooldownTag)) return;
    find<CheckBox>("pause").setSelected(false);
    button.run(delay(0.5f), kCooldownTag);
    doResume();
}

void qova_GameLayer::onSound(CheckBox&, bool off) {
    // A ticked box means off, hence the negation, here and for the music.
    switchSound(!off);
}

void qova_GameLayer::onMusic(CheckBox&, bool off) {
    switchMusic(!off);
}
