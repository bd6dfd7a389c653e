/*
 * Builds one step of a guided gesture, or a plain highlight, and turns the player's touches into
 * progress of the script. InitTutorialData has readStep collect the whole step, then draws the
 * holes and the panel and either waits for the player or plays the drag on timers. Touches are
 * handed on to the play scene or the guide scene, and the end of the gesture asks the tutorial
 * manager for the next step. highlightRects_ ties this together: its first entry is the start, the
 * rest are the ends. The map width and the host must be set before InitTutorialData, which relies
 * on both.
 */
#include "Classes/tutorial/qova_MaskLayer.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "Classes/app/Notes.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/board/BoardTerms.h"
#include "Classes/data/UserData.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/tutorial/TutorialScript.h"
#include "Classes/tutorial/qova_GuideScene.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace tutorialScript;

namespace {

constexpr int kDarkOpacity = 100;
constexpr int kHolesZ = 100;
constexpr int kArrowZ = 200;
constexpr int kPanelZ = 200;
constexpr int kFingerZ = 700;
constexpr float kArrowBob = 10;
constexpr float kArrowBobTime = 0.5f;
constexpr float kTextScale = 0.8f;
constexpr float kFinishDelay = 0.1f;
// The played drag lets go a little aside of where it ended, as a finger would.
constexpr Vec2 kLastMove{60, 0};
constexpr Vec2 kLetGo{0, -60};
constexpr int kBottle = 3;

qova_TutorialManager& manager() {
    return *qova_TutorialManager::getInstance();
}

bool isEmpty(const Rect& rect) {
    return rect.size.width <= 0 || rect.size.height <= 0;
}

}  // namespace

// What one step asks for, read whole before anything is shown, so that a step that cannot be served leaves
// nothing behind.
struct qova_MaskLayer::Step {
    // The start comes first if the source gives a rectangle; otherwise the first target takes that
    // place and is tested as the start.
    std::vector<Rect> rects;
    // Set by a target object even if it yields no allowed cell; the manager is then handed an
    // empty list.
    bool hasTargets = false;
    std::vector<int> allowedCells;
    // The target's type, or the source's when there is no target object. InitTutorialData goes by
    // it when it shifts the targets.
    std::string lastAreaType;
    // 0 for none. A negative number in the script names the booster without its slot: -3 gives
    // booster 3 and no rectangle.
    int propId = 0;
    bool startsFromSlot = false;
    std::string text;
    Vec2 panelPos;
    Size panelSize;
    Colour ink = kInk;
    std::string hero;
    Vec2 heroPos;
    bool simulate = false;
};

bool qova_MaskLayer::init() {
    handleTouches(Swallow::Yes);
    observe(note::kEndPlayTutorial, [this](int) { removeSelf(); });
    observe(note::kEndUnlockTutorial, [this](int) { removeSelf(); });
    return true;
}

void qova_MaskLayer::onExit() {
    // A played gesture that is cut short takes its finger with it.
    if (Sprite* finger = finger_.get()) finger->removeFromParent();
    Layer::onExit();
}

void qova_MaskLayer::setGameScene(qova_GameScene* scene) {
    gameScene_ = scene;
}

void qova_MaskLayer::setGuideScene(qova_GuideScene* guide) {
    guideScene_ = guide;
}

void qova_MaskLayer::removeSelf() {
    // Observing ends first, since leaving the parent may release the mask and no note may reach it
    // after that.
    notifications().stopObserving(*this);
    removeFromParent();
}

void qova_MaskLayer::setHightLightRect(const std::vector<Rect>& rects) {
    highlightRects_ = rects;
    // A second call replaces the darkness. Laid over the old one, it would dim the screen twice,
    // and each would cover the other's holes.
    if (clipNode_) clipNode_->removeFromParent();

    ColourLayer* dark = ColourLayer::create(kBlack, kDarkOpacity);
    dark->setSize(director().visibleSize());
    // The screen's corner and the rectangles are converted to the mask's own space, so that they
    // line up even when the layer beneath has been moved.
    dark->setPosition(toLocal({0, 0}));
    stencilNode_ = Node::create();
    for (const Rect& rect : rects) {
        NineSlice* hole = NineSlice::create(kHoleArt);
        hole->setAnchor({0, 0});
        hole->setSize(rect.size);
        hole->setPosition(toLocal(rect.origin));
        stencilNode_->addChild(hole);
    }
    clipNode_ = ClippingNode::create(stencilNode_);
    // Inverted, the clip draws the darkness outside the holes; without rectangles the whole screen
    // is dark.
    clipNode_->setInverted(true);
    clipNode_->addChild(dark);
    addChild(clipNode_, kHolesZ);
    // InitTutorialData sets the enforcing type before it comes here, so a gesture step gets no
    // arrow. createArrow takes the first rectangle, so the list must not be empty.
    if (tutorialType_ == kPlainHighlight && !rects.empty()) createArrow();
}

void qova_MaskLayer::createArrow() {
    Sprite* arrow = Sprite::create(kArrowArt);
    arrow->setAnchor({0.5f, 0.5f});
    arrow->setRotation(90);
    // With the hole's top at 180 and an arrow 60 wide, the arrow's centre is at 210 and its tip on
    // the hole's edge.
    const Rect& first = highlightRects_.front();
    // Turned to point down, it stands on the hole by what was its width.
    arrow->setPosition(toLocal({first.centre().x, first.top() + arrow->size().width / 2}));
    addChild(arrow, kArrowZ);
    arrow->run(
        forever(sequence(moveBy(kArrowBobTime, {0, kArrowBob}), moveBy(kArrowBobTime, {0, -kArrowBob}))));
}

// Writes to the step alone, so a refusal halfway through needs no undoing. Each refusal reports
// its reason to the manager.
bool qova_MaskLayer::readStep(const Json& tapLayer, Step& step) const {
    qova_TutorialManager& tutorial = manager();
    const auto refuse = [&](std::string_view reason) {
        tutorial.reportBrokenStep(reason);
        return false;
    };
    const Json gesture = tapLayer["enforceTutorial"];
    if (!gesture.isObject()) return refuse("a gesture step needs its \"enforceTutorial\"");

    const Json source = gesture["srcType"];
    if (source.isObject()) {
        step.lastAreaType = source["tutorialAreaType"].isText() ? source["tutorialAreaType"].text() : "";
        if (step.lastAreaType == "Prop" && source["propIndex"].isInteger()) {
            // The booster's number, which also picks its rectangle on the bar.
            const int booster = source["propIndex"].integer();
            // Booster numbers start at 1, the list at 0: on a bar of four, booster 4 takes
            // slots[3], while 0 and 5 are refused.
            const std::vector<Rect> slots = tutorial.getPropsRect();
            if (booster < 0) {
                step.propId = -booster;
            } else if (booster == 0 || booster > static_cast<int>(slots.size())) {
                return refuse(fmt::format("the bar has no place for booster {}", booster));
            } else {
                step.propId = booster;
                step.rects.push_back(slots[booster - 1]);
                step.startsFromSlot = true;
            }
        } else if (step.lastAreaType == "Pet") {
            if (isEmpty(tutorial.getPetRect())) return refuse("there is no pet slot to start from");
            step.rects.push_back(tutorial.getPetRect());
        } else if (step.lastAreaType == "Grid") {
            // Coordinates that cannot be read add no rectangle and are not refused here; the check
            // for an empty list after the target decides.
            if (const std::optional<Place> at = cellOf(source["GridCoord"])) {
                const Rect cell = tutorial.getTutorialGridPos(at->row, at->col);
                if (isEmpty(cell)) return refuse("the gesture starts on a cell without a piece");
                step.rects.push_back(cell);
            }
        }
    }

    const Json target = gesture["destType"];
    if (target.isObject()) {
        step.hasTargets = true;
        step.lastAreaType = target["tutorialAreaType"].isText() ? target["tutorialAreaType"].text() : "";
        // With a width of 0 the division below would fail, so the Grids branch is then passed
        // over.
        const int cols = static_cast<int>(mapWidth_);
        if (step.lastAreaType == "Grid") {
            if (const std::optional<Place> at = cellOf(target["GridCoord"])) {
                const Rect cell = tutorial.getTutorialGridPos(at->row, at->col);
                if (isEmpty(cell)) return refuse("the gesture ends on a cell without a piece");
                step.rects.push_back(cell);
                // Cells are numbered row by row: on a board 9 wide, row 2 and column 4 give 2 * 9
                // + 4 = 22. The Grids branch goes the other way, with 22 / 9 = 2 and 22 % 9 = 4.
                step.allowedCells.push_back(static_cast<int>(static_cast<float>(at->row) * mapWidth_) +
                                            at->col);
            }
        } else if (step.lastAreaType == "Grids" && cols > 0) {
            // Each cell that has a piece gives its hole and is allowed; the others give neither.
            for (const int number : integers(target["ShowGrids"])) {
                if (number < 0) continue;
                const Rect cell = tutorial.getTutorialGridPos(number / cols, number % cols);
                if (isEmpty(cell)) continue;
                step.rects.push_back(cell);
                step.allowedCells.push_back(number);
            }
        } else if (step.lastAreaType == "GridRow") {
            // Whole rows and columns give holes but no allowed cells.
            for (const int row : integers(target["GridRowsIndex"])) {
                const std::vector<Rect> cells = tutorial.getGridRowRects(row);
                step.rects.insert(step.rects.end(), cells.begin(), cells.end());
            }
        } else if (step.lastAreaType == "GridCol") {
            for (const int col : integers(target["GridColsIndex"])) {
                const std::vector<Rect> cells = tutorial.getGridColRects(col);
                step.rects.insert(step.rects.end(), cells.begin(), cells.end());
            }
        }
    }
    if (step.rects.empty()) return refuse("a gesture step needs somewhere to start or to end");

    const std::vector<Json> texts =
        tapLayer["tutorialText"].isList() ? tapLayer["tutorialText"].items() : std::vector<Json>();
    if (texts.empty() || !texts.front().isText()) return refuse("a gesture step needs a text");
    // A key that the table lacks leaves the panel empty, as on a tap step.
    step.text = UINameUtil::sharedUINameUtil()->getUIName(texts.front().text());
    const Json place = tapLayer["panelPos"];
    const Json size = tapLayer["panelSize"];
    if (!place.isObject() || !size.isObject())
        return refuse("a gesture step needs its panel's place and size");
    step.panelPos = pointOf(place);
    step.panelSize = sizeOf(size);
    step.ink = colourOf(tapLayer["textColor"], kInk);
    const Json hero = tapLayer["showHero"];
    if (hero.isObject() && hero["heroType"].isText() && hero["heroType"].text() != "NULL") {
        step.hero = hero["heroType"].text();
        step.heroPos = pointOf(hero["heroPos"]);
    }

    step.simulate = gesture["isTutorialSimulate"].isFlag() && gesture["isTutorialSimulate"].flag();
    // The timers of a played gesture drive the play layer directly, so a mask that has only a
    // guide scene cannot serve it.
    if (step.simulate && !gameScene_) return refuse("only the play screen can play a gesture itself");
    // The drag ends at the centre of the second rectangle. The bottle can do with one, since
    // propSimulate sends it to the middle of the screen.
    if (step.simulate && step.rects.size() < 2 && step.propId != kBottle)
        return refuse("a played gesture needs somewhere to end");
    return true;
}

bool qova_MaskLayer::InitTutorialData(const Json& tapLayer) {
    Step step;
    // What follows changes the manager's and the user's state, so it waits until the whole step
    // has been accepted.
    if (!readStep(tapLayer, step)) return false;

    qova_TutorialManager& tutorial = manager();
    tutorial.setIsPropTutorial(true);
    tutorialType_ = kEnforcedGesture;
    tutorialPropId_ = step.propId;
    if (step.startsFromSlot) user().setIsPropTutorialStart(true);
    if (step.hasTargets) tutorial.setPropTargetPos(step.allowedCells);
    setHightLightRect(step.rects);

    // The booster's picture is held off the finger, so the finger must end off the cell by as much.
    if ((step.lastAreaType == "Grid" || step.lastAreaType == "Grids") && tutorialPropId_ > 0) {
        // Only the tested rectangles move, as the holes are already drawn. With an offset of (0,
        // 80), a cell at (300, 400) is tested at (300, 320). Index 0 is left out because the
        // gesture's start stays where it is.
        const Vec2 offset = user().getPropSelectedPosOffset();
        for (std::size_t i = 1; i < highlightRects_.size(); ++i) highlightRects_[i].origin -= offset;
    }
    addPanel(step);

    playerInputEnabled_ = !step.simulate;
    if (!playerInputEnabled_) propSimulate();
    return true;
}

void qova_MaskLayer::addPanel(const Step& step) {
    const float width = step.panelSize.width;
    const float height = step.panelSize.height;
    // A panel without width or height is built but hidden, and its text with it. The hero is added
    // to the mask itself, so it has to be hidden separately.
    const bool isShown = width != 0 && height != 0;
    NineSlice* panel = NineSlice::create(kPanelArt);
    panel->setSize(step.panelSize);
    panel->setAnchor({0.5f, 0.5f});
    panel->setPosition(toLocal(step.panelPos));
    panel->setVisible(isShown);
    addChild(panel, kPanelZ);

    panel->addChild(panelText(step.text, step.panelSize, step.ink, kTextScale), 1);

    if (step.hero.empty()) return;
    if (Sprite* hero = manager().getSpriteByStr(step.hero)) {
        hero->setPosition(toLocal(step.heroPos));
        hero->setVisible(isShown);
        addChild(hero, kPanelZ);
    }
}

void qova_MaskLayer::passBegan(const Touch& touch) {
    // A touch begins on one host only, the play scene if there is one.
    if (qova_GameScene* scene = gameScene_.get()) {
        scene->onTouchBegan(touch);
    } else if (qova_GuideScene* guide = guideScene_.get()) {
        guide->onTouchBegan(touch);
    }
}

void qova_MaskLayer::passEnded(const Touch& touch) {
    // The end goes to each host that is alive, even for a touch that began outside the start and
    // was never passed on by passBegan.
    if (qova_GameScene* scene = gameScene_.get()) scene->onTouchEnded(touch);
    if (qova_GuideScene* guide = guideScene_.get()) guide->onTouchEnded(touch);
}

bool qova_MaskLayer::onTouchBegan(const Touch& touch) {
    const bool isInSource = !highlightRects_.empty() && highlightRects_.front().contains(touch.location);
    // False lets a touch in the first hole fall through to the button there; true swallows it
    // elsewhere. Without rectangles every touch is swallowed.
    if (tutorialType_ == kPlainHighlight) return !isInSource;
    // While the mask plays the gesture itself, it claims the player's touches and passes none on.
    if (!playerInputEnabled_) return true;
    if (isInSource) passBegan(touch);
    // One that starts elsewhere may still end on a target.
    touchStarted_ = true;
    return true;
}

void qova_MaskLayer::onTouchEnded(const Touch& touch) {
    if (tutorialType_ != kEnforcedGesture || !playerInputEnabled_) return;
    // The host may end the tutorial while it handles the touch, and the note of that removes the
    // mask. The reference keeps the members valid until this method returns, and the check after
    // passEnded keeps a removed step from moving the script on.
    const RefPtr<qova_MaskLayer> keep(this);
    passEnded(touch);
    if (wasRemoved()) return;

    // A booster's use ends the step wherever the finger comes up. The finished flag is cleared
    // before the next step begins, which could otherwise take it for its own.
    if (tutorialPropId_ > 0 && user().getIsPropTutorialFinished() && touchStarted_) {
        user().setIsPropTutorialFinished(false);
        user().setIsPropTutorial(tutorialPropId_, false);
        tutorialPropId_ = 0;
        finishStep();
        return;
    }
    const auto isTarget = [&](const Rect& rect) { return rect.contains(touch.location); };
    // The search skips the start, which exists because InitTutorialData accepts no step without a
    // rectangle. Letting go anywhere else leaves the step waiting for another try.
    if (touchStarted_ && std::any_of(highlightRects_.begin() + 1, highlightRects_.end(), isTarget))
        finishStep();
}

// The next step comes first, and may already stand beside this one as it goes.
void qova_MaskLayer::finishStep() {
    touchStarted_ = false;
    manager().doTutorial();
    removeSelf();
}

Vec2 qova_MaskLayer::dragOffset() const {
    qova_GameScene* scene = gameScene_.get();
    return scene && scene->getGameLayer() ? scene->getGameLayer()->getPropSelectedPosOffset() : Vec2();
}

// From (100, 200) to (300, 200), simStep_ is (200, 0), the whole way, because simSteps_ is 1. The
// first tick, at 0.1 s, reports (100, 200) to the layer and puts the finger at the end; the second
// stops the moving, and finishSimulate follows 0.1 s later.
void qova_MaskLayer::propSimulate() {
    qova_GameLayer& layer = *gameScene_->getGameLayer();
    simStart_ = highlightRects_.front().centre();
    Sprite* finger = Sprite::create(kFingerArt);
    finger->setAnchor({0, 1});
    finger->setName(kFingerName);
    finger->setPosition(layer.toLocal(simStart_ + dragOffset()));
    // The finger hangs on the play layer, not on the mask, so it does not go with the mask:
    // finishSimulate and onExit each take it away.
    layer.addChild(finger, kFingerZ);
    finger_ = finger;

    // The bottle shakes the whole board, so its drag goes to the middle of the screen.
    simEnd_ = tutorialPropId_ == kBottle || highlightRects_.size() < 2 ? director().visibleSize().centre()
                                                                       : highlightRects_[1].centre();
    simInterval_ = 0.1f;
    simSteps_ = 1;
    simCounter_ = 0;
    simStep_ = simEnd_ - simStart_;
    simCurrent_ = simStart_;
    schedule(&qova_MaskLayer::propMoveSimulate, simInterval_);
}

void qova_MaskLayer::propMoveSimulate(float) {
    if (simCounter_ == simSteps_) {
        unschedule(&qova_MaskLayer::propMoveSimulate);
        scheduleOnce(&qova_MaskLayer::finishSimulate, kFinishDelay);
        return;
    }
    // The scene is held weakly and may be gone by the time a tick comes.
    qova_GameScene* scene = gameScene_.get();
    if (!scene) return;
    qova_GameLayer& layer = *scene->getGameLayer();
    layer.touchMoveSimulate(simCurrent_);
    simCurrent_ += simStep_;
    ++simCounter_;
    if (Sprite* finger = finger_.get()) finger->setPosition(layer.toLocal(simCurrent_ + dragOffset()));
}

// The mask goes first, and then the next step comes.
void qova_MaskLayer::finishSimulate(float) {
    if (Sprite* finger = finger_.get()) finger->removeFromParent();
    finger_ = nullptr;
    if (qova_GameScene* scene = gameScene_.get()) {
        qova_GameLayer& layer = *scene->getGameLayer();
        // For a drag that ended at (300, 200), the last move is reported at (360, 200) and the
        // release at (300, 140).
        layer.touchMoveSimulate(simCurrent_ + kLastMove);
        layer.toucheEndSimulate(simCurrent_ + kLetGo);
    }
    // removeSelf may drop the last other reference, and the mask has to outlive the rest of this
    // method.
    const RefPtr<qova_MaskLayer> keep(this);
    removeSelf();
    manager().doTutorial();
}
