/*
 * Walks the player through a JSON script one step at a time and opens the story dialogs.
 * InitTutorialData or InitTutorialDataWithFile fills script_, startTutorial sets step_ back to 0,
 * and each doTutorial call then clears up after the previous step and shows the next through
 * showStep, until endTutorial hands over to the end callback. What a step puts on screen hangs on
 * the layer that host_ selects or on the running scene, so the host must be set before a gesture
 * or lock-out step comes up. abandonTutorial drops all of this state without running the callback.
 */
#include "Classes/tutorial/qova_TutorialManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Classes/app/Notes.h"
#include "Classes/app/Tags.h"
#include "Classes/board/qova_GameObj.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/tutorial/TutorialScript.h"
#include "Classes/tutorial/qova_GuideScene.h"
#include "Classes/tutorial/qova_MaskLayer.h"
#include "Classes/tutorial/qova_OverlayLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Misses.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kIndexPath = "JSON/tutorial.json";
constexpr const char* kLevelScript = "JSON/tutorial_{:04d}.json";
constexpr const char* kLevelDialog = "JSON/dialog_{:04d}.json";
// The stored flag reads true until the level's story has been shown; level 12 uses the key
// LV_12_DIALOG.
constexpr const char* kDialogShown = "LV_{}_DIALOG";
constexpr int kTapStepZ = 20000;
constexpr int kMaskZ = 200;
constexpr int kLevelDialogZ = 100;
constexpr int kSceneDialogZ = 400;

bool contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

qova_TutorialManager* qova_TutorialManager::getInstance() {
    return Shared<qova_TutorialManager>::get();
}

void qova_TutorialManager::destroyInstance() {
    Shared<qova_TutorialManager>::destroy();
}

// Both documents begin as empty objects, so stepCount finds no list and gives 0 until a script is
// loaded.
qova_TutorialManager::qova_TutorialManager()
    : script_(JsonDocument::parse("{}")), index_(JsonDocument::parse("{}")) {
    Init();
}

qova_TutorialManager::~qova_TutorialManager() = default;

void qova_TutorialManager::Init() {
    index_ = JsonDocument::load(kIndexPath);
    if (!index_.ok()) misses().report("tutorial index", kIndexPath, index_.fault());
    tutorialLevels_ = tutorialScript::integers(index_.root()["tutorialLevelID"]);
    dialogLevels_ = tutorialScript::integers(index_.root()["dialogLevelID"]);
}

bool qova_TutorialManager::isTutorialLevel(int level) const {
    return contains(tutorialLevels_, level);
}

bool qova_TutorialManager::isDialogLevel(int level) const {
    return contains(dialogLevels_, level);
}

qova_GameScene* qova_TutorialManager::getgameScene() const {
    return gameScene_.get();
}

void qova_TutorialManager::setgameScene(qova_GameScene* scene) {
    gameScene_ = scene;
}

qova_GuideScene* qova_TutorialManager::getguideScene() const {
    return guideScene_.get();
}

void qova_TutorialManager::setguideScene(qova_GuideScene* guide) {
    guideScene_ = guide;
}

// Keeps the board in mapLayer_ after the first lookup. The demonstration is left out of that
// lookup: its board must come through setqova_MapLayer, or a play scene that is still set would
// supply its own board instead.
qova_MapLayer* qova_TutorialManager::getqova_MapLayer() {
    if (!mapLayer_ && host_ != kGuideHost && gameScene_) mapLayer_ = gameScene_->getMapLayer();
    return mapLayer_.get();
}

void qova_TutorialManager::setqova_MapLayer(qova_MapLayer* board) {
    mapLayer_ = board;
}

// Null when no host is set or the host's scene is missing, so callers test the result before
// adding or removing anything.
Node* qova_TutorialManager::hostLayer() const {
    if (host_ == kPlayHost && gameScene_) return gameScene_->getGameLayer();
    if (host_ == kGuideHost && guideScene_) return guideScene_->maskHost();
    return nullptr;
}

float qova_TutorialManager::hostMapWidth() const {
    if (host_ == kPlayHost && gameScene_) return static_cast<float>(gameScene_->getMapWidth());
    if (host_ == kGuideHost && guideScene_) return guideScene_->getMapWidth();
    return 0;
}

// The first fault found is the one reported. On failure script_ becomes an empty object, so steps
// of an earlier script cannot run under the new name. step_ is left alone in both cases;
// startTutorial is what rewinds it.
bool qova_TutorialManager::loadScript(std::string_view path) {
    JsonDocument script = JsonDocument::load(path);
    const Json steps = script.root()["steps"];
    std::string fault = script.ok() ? "" : script.fault();
    if (fault.empty() && !steps.isList()) fault = "steps: expected a list";
    if (fault.empty() && steps.items().empty()) fault = "steps: the list is empty";
    if (!fault.empty()) {
        misses().report("tutorial script", path, fault);
        script_ = JsonDocument::parse("{}");
        scriptPath_.clear();
        return false;
    }
    script_ = std::move(script);
    scriptPath_ = path;
    return true;
}

// The host is stored even for a level without a script, because a script loaded later by file name
// still needs it. The index is asked before the file is opened, so an unlisted level reports no
// miss. Level 7 reads JSON/tutorial_0007.json.
void qova_TutorialManager::InitTutorialData(int level, int host) {
    host_ = host;
    if (!isTutorialLevel(level) || !loadScript(fmt::format(kLevelScript, level))) {
        IsTutorial = false;
        return;
    }
    IsTutorial = true;
    TutorialLevel = level;
}

// With step_ at 2, the next doTutorial call shows step 3 of the new file, or ends the script if
// the file has fewer than three steps.
void qova_TutorialManager::InitTutorialDataWithFile(std::string_view path) {
    IsTutorial = loadScript(path);
}

void qova_TutorialManager::startTutorial() {
    step_ = 0;
    IsContinueTutorial = false;
    if (IsTutorial) doTutorial();
}

int qova_TutorialManager::stepCount() const {
    const Json list = steps();
    return list.isList() ? static_cast<int>(list.items().size()) : 0;
}

// Step numbers count from 1 while the list counts from 0. The range test comes first, so 0 and
// numbers past the end answer false without touching the list.
bool qova_TutorialManager::hasMember(int number, std::string_view member) const {
    return number >= 1 && number <= stepCount() && steps()[number - 1][member].exists();
}

// Advances step_ before anything else, so it holds the number of the step being shown. With no
// script loaded it returns without calling endTutorial, and the end callback stays in place.
void qova_TutorialManager::doTutorial() {
    // A step that cannot be shown has been reported; the script goes on with the next.
    for (;;) {
        const int number = ++step_;
        const int count = stepCount();
        if (count == 0) return;
        // Looks at the previous step: a lock-out must give the pieces back before anything new
        // appears. This comes before the end test so that a lock-out in last place is undone too.
        // In a script of two steps whose second is a lock-out, the third call has number 3,
        // unlocks because of step 2, then ends.
        if (hasMember(number - 1, "disabledGemsArray")) {
            resetTutorialSetting();
            removeFinger();
        }
        if (number > count) {
            endTutorial();
            return;
        }
        if (showStep(number)) return;
    }
}

// The members of the step decide its kind. Without tapLayer it is a lock-out with an optional
// hint; with tapToContinue set to true it is a tap panel on the running scene; any other tapLayer
// is a gesture mask on the host's layer.
bool qova_TutorialManager::showStep(int number) {
    const Json step = steps()[number - 1];
    const Json tapLayer = step["tapLayer"];
    if (!tapLayer.exists()) {
        if (step["disabledGemsArray"].exists() && !buildLockOut(step)) return false;
        // Comes after buildLockOut because the hint panel is attached to the shade that
        // buildLockOut leaves in lockOut_.
        doHideOverLay(step);
        IsTutorial = true;
        return true;
    }

    IsTutorial = true;
    if (tapLayer["tapToContinue"].isFlag() && tapLayer["tapToContinue"].flag()) {
        qova_OverlayLayer* overlay = qova_OverlayLayer::create(qova_OverlayLayer::kTapStep);
        // The panel is filled before it joins the scene, so a failure here leaves nothing to
        // remove.
        if (!overlay->InitTutorialData(step)) return false;
        director().runningScene()->addChild(overlay, kTapStepZ, dialogTag::kTutorial);
        return true;
    }

    Node* layer = hostLayer();
    if (!layer) {
        reportBrokenStep("a gesture needs a play screen or the bird's demonstration");
        return false;
    }
    qova_MaskLayer* mask = qova_MaskLayer::create();
    // Unlike the tap panel, the mask is added and given its width and scene before it reads its
    // data. A failure therefore has to take the mask off again and clear this flag.
    user().setIgnoreTutorial(true);
    layer->addChild(mask, kMaskZ, dialogTag::kTutorial);
    mask->setMapWidth(hostMapWidth());
    if (host_ == kPlayHost) mask->setGameScene(gameScene_.get());
    if (host_ == kGuideHost) mask->setGuideScene(guideScene_.get());
    if (mask->InitTutorialData(tapLayer)) return true;
    mask->removeFromParent();
    user().setIgnoreTutorial(false);
    return false;
}

// Names the script and the current step, as in "JSON/tutorial_0003.json step 2".
void qova_TutorialManager::reportBrokenStep(std::string_view reason) {
    misses().report("tutorial step", fmt::format("{} step {}", scriptPath_, step_), reason);
}

// IsTutorial is lowered before the callback runs, so a callback that starts another script is not
// undone by the rest of this method.
void qova_TutorialManager::endTutorial() {
    IsTutorial = false;
    if (isDialogLevel(user().GetUnlockLevel())) notifications().post(note::kEndSceneDialog);
    if (user().getIsPetSceneDialog()) {
        user().setIsPetSceneDialog(false);
        notifications().post(note::kEndPetSceneDialog);
    }
    user().setIgnoreTutorial(false);
    IsPropTutorial = false;
    PropTargetPos.clear();
    // Forgotten first, so that a callback that starts another script keeps its board.
    mapLayer_ = nullptr;
    // The handler is moved out of endCallback_ before the call, so it runs once and the callback
    // can register a successor that survives.
    const Handler<> callback = std::exchange(endCallback_, nullptr);
    callback();
}

// The order matters: the finger, the board and the mask are found through host_ and the scene
// pointers, so those are cleared after everything has been taken down.
void qova_TutorialManager::abandonTutorial() {
    removeFinger();
    if (qova_MapLayer* board = getqova_MapLayer()) {
        for (qova_GameObj& piece : board->objMatrix) piece.setEnabled(true);
    }
    takeDownLockOut();
    if (Node* layer = hostLayer()) layer->removeChild(dialogTag::kTutorial);
    if (Scene* scene = director().runningScene()) {
        // Masks and tap panels share one tag but have different parents. The type test keeps this
        // from removing an overlay of another kind.
        auto* overlay = dynamic_cast<qova_OverlayLayer*>(scene->findChild(dialogTag::kTutorial));
        if (overlay && overlay->type() == qova_OverlayLayer::kTapStep) overlay->removeFromParent();
    }
    IsTutorial = false;
    IsContinueTutorial = false;
    IsTimeToTutorial = false;
    IsPropTutorial = false;
    PropTargetPos.clear();
    user().setIgnoreTutorial(false);
    user().setIsPropTutorialStart(false);
    user().setIsPropTutorialFinished(false);
    endCallback_ = nullptr;
    mapLayer_ = nullptr;
    gameScene_ = nullptr;
    guideScene_ = nullptr;
    host_ = kNoHost;
    step_ = 0;
    // With an empty script, a late doTutorial call finds no steps and returns.
    script_ = JsonDocument::parse("{}");
    scriptPath_.clear();
}

Sprite* qova_TutorialManager::getSpriteByStr(std::string_view key) const {
    const Json path = index_.root()["sprite"][key];
    if (!path.isText() || path.text().empty()) return nullptr;
    return Sprite::create(path.text());
}

// Gives the centre of a square cell, x counting columns and y counting rows. The side is the
// smaller of the two fits: 9 by 9 cells in 720 by 900 give min(80, 100) = 80, so x 2, y 0 lies at
// (200, 40). rows and cols must be above zero.
Vec2 qova_TutorialManager::getPos(int x, int y, int rows, int cols, float width, float height) {
    const float side = std::min(width / static_cast<float>(cols), height / static_cast<float>(rows));
    return {side / 2 + static_cast<float>(x) * side, side / 2 + static_cast<float>(y) * side};
}

bool qova_TutorialManager::startLevelDialog(int level) {
    if (!isDialogLevel(level)) return false;
    const std::string shownKey = fmt::format(kDialogShown, level);
    if (!user().getBoolWithKey(shownKey, true)) return false;
    // A story that cannot be shown is not started, so the map goes on at once.
    qova_OverlayLayer* overlay = qova_OverlayLayer::create(qova_OverlayLayer::kStoryDialog);
    if (!overlay->InitSceneDialogData(fmt::format(kLevelDialog, level))) return false;

    // Written once the overlay has been built, so a story that failed to load is tried again next
    // time.
    user().setBoolWithKey(shownKey, false);
    IsTutorial = true;
    TutorialLevel = level;
    step_ = 0;
    IsContinueTutorial = false;
    notifications().post(note::kShowSceneDialog);
    notifications().post(note::kShowPetSceneDialog);
    overlay->setName(qova_OverlayLayer::kStoryName);
    director().runningScene()->addChild(overlay, kLevelDialogZ);
    overlay->doSceneDialog();
    return true;
}

// Keeps no record of having been shown, so the dialog opens on every call whose key leads to a
// usable file. An empty path means there is nothing to tell and changes no state.
void qova_TutorialManager::startSceneDialog(std::string_view key) {
    const std::string path = qova_ConfigData::SharedConfigData()->getValueByKey(key, "");
    if (path.empty()) return;
    qova_OverlayLayer* overlay = qova_OverlayLayer::create(qova_OverlayLayer::kStoryDialog);
    if (!overlay->InitSceneDialogData(path)) return;
    IsTutorial = true;
    step_ = 0;
    IsContinueTutorial = false;
    notifications().post(note::kShowPetSceneDialog);
    director().runningScene()->addChild(overlay, kSceneDialogZ);
    overlay->doSceneDialog();
}
