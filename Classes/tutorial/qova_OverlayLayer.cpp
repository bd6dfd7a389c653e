/*
 * Shows tap steps and story dialogs: a speech panel whose texts turn with each tap, its speaker,
 * lit areas, and a hint when the player waits. For a tap step, InitTutorialData builds everything
 * once, and the last tap asks the tutorial manager for the next step. For a story,
 * InitSceneDialogData collects the boxes and doSceneDialog shows one at a time, with toContinue
 * counting up between them. Both use takeTexts, addSpeech and updateText, so texts_, its counters
 * and speech_ belong to the newest panel. A step with a booster slot ends only by a tap on that
 * slot.
 */
#include "Classes/tutorial/qova_OverlayLayer.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "Classes/app/StringUtil.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/economy/qova_PetData.h"
#include "Classes/tutorial/TutorialScript.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Misses.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

using namespace engine;
using namespace tutorialScript;

namespace {

constexpr int kOverlayZ = 99999;
constexpr int kTouchPriority = -1000;
constexpr int kDarknessZ = 100;
constexpr int kHintZ = 100;
constexpr int kPanelZ = 200;
constexpr int kArrowZ = 200;
constexpr int kPetDemoZ = 200;
constexpr int kPetDemoTag = 9998;
constexpr int kPictureZ = 300;
constexpr int kHeroZ = 300;
constexpr int kStepHeroTag = kNoTag;
constexpr int kBoxHeroTag = 2;
constexpr int kBoxPanelTag = 1;
constexpr int kTextArrowZ = 10;
constexpr int kTextArrowTag = 200;
constexpr int kDarknessOpacity = 204;
constexpr int kHelpGuideShadeOpacity = 150;
constexpr float kHintLift = 10;
constexpr float kRaisedHintLift = 400;
constexpr float kHintFontSize = 40;
constexpr float kTextScale = 0.8f;
constexpr float kBob = 10;
constexpr float kBobTime = 0.5f;
constexpr float kArrivalTime = 0.6f;
constexpr float kRise = 200;
constexpr float kGrowDelay = 0.2f;
constexpr float kGrowTime = 0.4f;
constexpr const char* kHintFont = "UI/Export/json/res/text_font.ttf";
constexpr const char* kHintText = "Tap to continue!";

qova_TutorialManager& manager() {
    return *qova_TutorialManager::getInstance();
}

std::string config(std::string_view key, std::string_view fallback) {
    return qova_ConfigData::SharedConfigData()->getValueByKey(key, fallback);
}

bool showsTextArrow() {
    return config("show_text_arrow", "0") != "0";
}

std::vector<std::string> areaNames(const Json& tapLayer) {
    const Json types = tapLayer["tutorialAreaType"];
    return types.isText() ? StringUtil::split(types.text(), ",") : std::vector<std::string>();
}

}  // namespace

bool qova_OverlayLayer::init(TutorialType type) {
    boosterSlot_ = 0;
    type_ = type;
    handleTouches(Swallow::Yes, kTouchPriority);
    setZ(kOverlayZ);

    // It hears only the taps that the overlay declines, and only in the lower left quarter, where the
    // button's centre stands.
    MenuItem* button =
        MenuItem::create(Sprite::create(), Sprite::create(),
                         {this, [this](MenuItem&) { type_ == kTapStep ? removeLayer() : toContinue(); }});
    button->setSize(director().visibleSize());
    button->setPosition({0, 0});
    Menu* menu = Menu::create({button});
    menu->setPosition({0, 0});
    addChild(menu, 0);

    tapTime_ = static_cast<float>(std::atof(config("tap_time", "2").c_str()));
    // The hint first comes after tap_time seconds, 2 if the configuration names none. A tap that
    // takes the hint away starts the wait again.
    scheduleOnce(&qova_OverlayLayer::tapToContinueTimer, tapTime_);
    return true;
}

// Runs before anything is built, because lightAreas and onTouchBegan index the bar by slot - 1
// with no check of their own. Slots count from 1: on a bar of four, 4 is index 3, while 0 or 5
// gets the step refused.
bool qova_OverlayLayer::slotsExist(const Json& tapLayer) const {
    std::vector<int> slots;
    for (const char* member : {"srcTouchArea", "targetTouchArea"}) {
        const Json area = tapLayer[member];
        if (area["AreaType"].textOr("") == "Prop" && area["propIndex"].isInteger())
            slots.push_back(area["propIndex"].integer());
    }
    const std::vector<std::string> names = areaNames(tapLayer);
    // The step's own number counts only when Prop is among its areas, since lightAreas reads it
    // only then.
    if (std::ranges::find(names, "Prop") != names.end() && tapLayer["propIndex"].isInteger())
        slots.push_back(tapLayer["propIndex"].integer());
    const int count = static_cast<int>(manager().getPropsRect().size());
    for (const int slot : slots) {
        if (slot >= 1 && slot <= count) continue;
        manager().reportBrokenStep(fmt::format("booster slot {} is not among the bar's {}", slot, count));
        return false;
    }
    return true;
}

void qova_OverlayLayer::takeTexts(const Json& keys) {
    texts_.clear();
    for (const Json& key : keys.itemsIfAny()) {
        // A key that is not text still takes a place, so the number of taps matches the script's
        // list.
        texts_.push_back(UINameUtil::sharedUINameUtil()->getUIName(key.isText() ? key.text() : ""));
    }
    // textsLeft_ includes the text on show, so with a single text there is nothing left to turn
    // to.
    textCount_ = textsLeft_ = static_cast<int>(texts_.size());
    allShown_ = textCount_ <= 1;
}

// Needs takeTexts first, with at least one text, since it shows the front one. The panel is
// returned without a parent, so that each caller adds it with its own order and tag; the speaker
// is added here.
qova_OverlayLayer::Speech qova_OverlayLayer::addSpeech(const Json& tapLayer, Node& under, int heroTag) {
    const Size size = sizeOf(tapLayer["panelSize"]);
    const bool shown = size.width != 0 && size.height != 0;

    Speech speech;
    speech.panel = NineSlice::create(kPanelArt);
    speech.panel->setSize(size);
    speech.panel->setAnchor({0.5f, 0.5f});
    speech.panel->setPosition(pointOf(tapLayer["panelPos"]));
    speech.panel->setVisible(shown);

    speech.label = panelText(texts_.front(), size, colourOf(tapLayer["textColor"], kBlack), kTextScale);
    speech.panel->addChild(speech.label);

    // Whoever speaks stands beside the panel, as long as there is one.
    if (Sprite* figure = heroOf(tapLayer["showHero"])) {
        // The speaker is not a child of the panel, so a panel without size has to hide it
        // separately.
        figure->setVisible(shown);
        under.addChild(figure, kHeroZ, heroTag);
    }
    return speech;
}

bool qova_OverlayLayer::InitTutorialData(const Json& step) {
    const Json tapLayer = step["tapLayer"];
    if (tapLayer["tutorialText"].itemsIfAny().empty()) {
        manager().reportBrokenStep("a tap step needs a text");
        return false;
    }
    if (!slotsExist(tapLayer)) return false;

    for (const char* member : {"srcTouchArea", "targetTouchArea"}) {
        // Called for what it stores, not for the rectangle: a Prop area leaves its number in
        // boosterSlot_. The target is read second, so its slot replaces the source's.
        if (tapLayer[member].exists()) getAreaRect(tapLayer[member]);
    }
    takeTexts(tapLayer["tutorialText"]);
    speech_ = addSpeech(tapLayer, *this, kStepHeroTag);
    addChild(speech_.panel, kPanelZ);
    addPictures(tapLayer["showPic"]);
    // The arrow hangs on speech_.panel, so the speech has to be built by now.
    if (textCount_ > 1 && showsTextArrow()) bob(*createTextArrow());
    if (tapLayer["petIndex"].isInteger()) addPetDemo(tapLayer["petIndex"].integer());
    if (tapLayer["tutorialAreaType"].exists()) lightAreas(tapLayer);
    return true;
}

void qova_OverlayLayer::addPictures(const Json& pictures) {
    for (const Json& picture : pictures.itemsIfAny()) {
        if (!picture["picType"].isText() || !picture["picPos"].isObject()) continue;
        if (Sprite* sprite = manager().getSpriteByStr(picture["picType"].text())) {
            sprite->setPosition(pointOf(picture["picPos"]));
            addChild(sprite, kPictureZ);
        }
    }
}

void qova_OverlayLayer::addPetDemo(int pet) {
    const Size screen = director().visibleSize();
    Node* stage = Node::create();
    stage->setAnchor({0.5f, 0.5f});
    stage->setPosition({screen.width / 2, screen.height / 2});
    addChild(stage, kPetDemoZ, kPetDemoTag);
    int z = 0;
    for (const std::string& key : qova_PetData::SharedPetData()->getPetSkillDataByIndex(pet).demoList) {
        // Skipped entries are counted too, so a figure's depth follows its place in the list.
        const int order = z++;
        // The file, the armature and its movement; a shorter value shows nothing.
        const std::vector<std::string> fields = StringUtil::split(config(key, ""), ";");
        if (fields.size() < 3) {
            logError("pet demonstration {}: \"{}\" needs a file, an armature and a movement", pet, key);
            continue;
        }
        // The file comes first, since the armature is then created by its name alone.
        armatures().load(fields[0]);
        Armature* figure = Armature::create(fields[1]);
        figure->play(fields[2]);
        stage->addChild(figure, order);
    }
}

void qova_OverlayLayer::lightAreas(const Json& tapLayer) {
    // The areas are gathered for a single darkness: with Move and Target in one step, two separate
    // ones would each cover the other's hole.
    std::vector<Rect> lit;
    const auto light = [&](Rect rect, std::optional<ArrowDirection> arrow) {
        lit.push_back(rect);
        if (arrow) showArrow(rect, *arrow);
    };
    const auto lightAll = [&](const std::vector<Rect>& rects) {
        lit.insert(lit.end(), rects.begin(), rects.end());
    };
    const Json cell = tapLayer["GridCoord"];

    for (const std::string& name : areaNames(tapLayer)) {
        if (name == "Move") light(manager().getMoveAreaRect(), kBelow);
        if (name == "Time") light(manager().getTimeAreaRect(), kBelow);
        if (name == "Target") light(manager().getTargetAreaRect(), kBelow);
        if (name == "Prop" && tapLayer["propIndex"].isInteger()) {
            // slotsExist has matched this number to the bar, so the index below is in range. It
            // replaces a slot that getAreaRect stored earlier.
            boosterSlot_ = tapLayer["propIndex"].integer();
            raisedHint_ = true;
            light(manager().getPropsRect()[boosterSlot_ - 1], kAbove);
        }
        if (name == "Pet") light(manager().getPetRect(), kAbove);
        if (name == "Bomb" || name == "Clock") {
            const Rect piece =
                name == "Bomb" ? manager().getTutorialBombPos() : manager().getTutorialClockPos();
            // A rectangle without width gets no arrow, and setHightLightRect makes no hole for it.
            light(piece, piece.size.width != 0 ? std::optional(kBelow) : std::nullopt);
        }
        // The list holds the row, then the column; an entry that is not a whole number counts as
        // 0.
        if (name == "Grid" && cell.isList() && cell.items().size() >= 2)
            light(manager().getTutorialGridPos(cell[0].integerOr(0), cell[1].integerOr(0)), kBelow);
        if (name == "GridRow") {
            for (const Json& row : tapLayer["GridRowsIndex"].itemsIfAny()) {
                if (row.isInteger()) lightAll(manager().getGridRowRects(row.integer()));
            }
        }
        if (name == "GridCol") {
            for (const Json& col : tapLayer["GridColsIndex"].itemsIfAny()) {
                if (col.isInteger()) lightAll(manager().getGridColRects(col.integer()));
            }
        }
        if (name == "Grids") lightAll(manager().getGridsRect(tapLayer["ShowGrids"]));
        if (name == "OffsetGrids") {
            const Json shift = tapLayer["posOffset"];
            const Vec2 offset = shift.isList() && shift.items().size() >= 2
                                    ? Vec2(shift[0].numberOr(0), shift[1].numberOr(0))
                                    : Vec2();
            // With a shift of (0, -40), a cell at (120, 300) is lit at (120, 260).
            for (Rect rect : manager().getGridsRect(tapLayer["ShowOffsetGrids"])) {
                rect.origin += offset;
                lit.push_back(rect);
            }
        }
    }
    // Reached even when no area gave a rectangle; the screen is then dark throughout.
    setHightLightRect(lit);
}

void qova_OverlayLayer::setHightLightRect(const std::vector<Rect>& rects) {
    // Darkness with holes: an inverted clip over a dark layer, the lit rectangles for its stencil.
    Node* stencil = Node::create();
    for (const Rect& rect : rects) {
        if (rect.size.width <= 0 || rect.size.height <= 0) continue;
        Sprite* hole = Sprite::create(kHoleArt);
        const Size art = hole->size();
        hole->setAnchor({0, 0});
        hole->setPosition(rect.origin);
        // The art is stretched to the area: art 50 wide over an area 100 wide gets a scale of 2.
        hole->setScale({rect.size.width / art.width, rect.size.height / art.height});
        stencil->addChild(hole);
    }
    ClippingNode* darkness = ClippingNode::create(stencil);
    darkness->setInverted(true);
    darkness->addChild(ColourLayer::create(kBlack, kDarknessOpacity));
    addChild(darkness, kDarknessZ);
}

void qova_OverlayLayer::bob(Node& arrow) const {
    arrow.run(forever(sequence(moveBy(kBobTime, {0, kBob}), moveBy(kBobTime, {0, -kBob}))));
}

Sprite* qova_OverlayLayer::showArrow(Rect rect, ArrowDirection direction) {
    Sprite* arrow = Sprite::create(kArrowArt);
    arrow->setAnchor({0.5f, 0.5f});
    // Unturned, the arrow points right, so its width is its length in every direction. Half of it
    // puts the tip on the area's edge: below an area that starts at y 500, an arrow 80 wide is
    // centred at 460.
    const float side = arrow->size().width;
    const Vec2 middle = rect.centre();
    switch (direction) {
        case kBelow:
            arrow->setRotation(-90);
            arrow->setPosition({middle.x, rect.origin.y - side / 2});
            break;
        case kAbove:
            arrow->setRotation(90);
            arrow->setPosition({middle.x, rect.top() + side / 2});
            break;
        case kLeft: arrow->setPosition({rect.origin.x - side / 2, middle.y}); break;
        case kRight:
            arrow->setRotation(180);
            arrow->setPosition({rect.right() + side / 2, middle.y});
            break;
    }
    addChild(arrow, kArrowZ);
    bob(*arrow);
    return arrow;
}

Sprite* qova_OverlayLayer::createTextArrow() {
    Node* panel = speech_.panel;
    Sprite* arrow = Sprite::create(kArrowArt);
    arrow->setAnchor({0.5f, 0.5f});
    arrow->setRotation(90);
    // Measured inside the panel: on one 600 wide, the arrow is centred at (550, 50).
    arrow->setPosition({panel->size().width - 50, 50});
    panel->addChild(arrow, kTextArrowZ, kTextArrowTag);
    return arrow;
}

// With three texts, textsLeft_ starts at 3 and texts_[0] is on show. The first tap makes it 2 and
// shows index 1; the second makes it 1, shows index 2 and sets allShown_, so the third tap ends
// the step or the box. The clamp keeps the index inside the list.
void qova_OverlayLayer::updateText() {
    if (--textsLeft_ <= 1) allShown_ = true;
    if (showsTextArrow()) {
        // The arrow may not exist yet, as it is made only when the configuration asks for it, and
        // that is read again at each turn.
        Node* arrow = speech_.panel->findChild(kTextArrowTag);
        if (!arrow) arrow = createTextArrow();
        // Without this, the old bob would go on beside the new one and both would move the arrow.
        arrow->stopAllActions();
        bob(*arrow);
    }
    const int shown = std::clamp(textCount_ - textsLeft_, 0, textCount_ - 1);
    speech_.label->setText(texts_[shown]);
}

void qova_OverlayLayer::tapToContinueTimer(float) {
    const Size screen = director().visibleSize();
    // With the help guide on, a shade is laid over the overlay and holds the hint. Whichever of
    // the two is added directly carries kHintTag, so one removal by that tag clears both cases.
    Node* holder = this;
    if (UserData::sharedUserData()->getHelpGuide()) {
        holder = ColourLayer::create(kBlack, kHelpGuideShadeOpacity);
        addChild(holder, kHintZ, kHintTag);
    }
    Label* hint = Label::createFromFace(kHintText, kHintFont, kHintFontSize);
    // It stands on its line, just above the bottom bar or, for a booster slot, well clear of it.
    hint->setAnchor({0.5f, 0});
    // Above a bottom bar 90 high, the hint stands at 100, or at 490 when raised.
    const float lift = raisedHint_ ? kRaisedHintLift : kHintLift;
    hint->setPosition({screen.width / 2, UserData::sharedUserData()->getbottomHeight() + lift});
    holder->addChild(hint, kHintZ, kHintTag);
}

// A Prop area also sets boosterSlot_, after which the step waits for a tap on that slot. An area
// that is unknown or cannot be read gives an empty rectangle.
Rect qova_OverlayLayer::getAreaRect(const Json& area) {
    const std::string type = area["AreaType"].textOr("");
    if (type == "Prop") {
        if (!area["propIndex"].isInteger()) return {};
        boosterSlot_ = area["propIndex"].integer();
        const std::vector<Rect> slots = manager().getPropsRect();
        return boosterSlot_ >= 1 && boosterSlot_ <= static_cast<int>(slots.size()) ? slots[boosterSlot_ - 1]
                                                                                   : Rect();
    }
    if (type == "Pet") return manager().getPetRect();
    const Json cell = area["GridCoord"];
    if (type == "Grid" && cell.isList() && cell.items().size() >= 2)
        return manager().getTutorialGridPos(cell[0].integerOr(0), cell[1].integerOr(0));
    return {};
}

bool qova_OverlayLayer::onTouchBegan(const Touch& touch) {
    logDebug("=================================");
    if (!touchFlag_) return false;
    // While a story box arrives, taps are claimed and dropped, so that the next box cannot start
    // moving boxes that are still on their way.
    if (hasAction(kArrivalTag)) return true;
    // Taking the hint away does not use the tap up: it goes on to turn the text or to end the
    // step.
    if (findChild(kHintTag)) {
        removeChild(kHintTag);
        scheduleOnce(&qova_OverlayLayer::tapToContinueTimer, tapTime_);
    }
    if (!allShown_) {
        updateText();
        return true;
    }
    if (type_ == kStoryDialog) {
        texts_.clear();
        toContinue();
        return true;
    }
    // A tap outside the slot is declined and may reach the overlay's own button, but removeLayer
    // does nothing while a slot is set, so the step stays.
    if (boosterSlot_ != 0) {
        // The slot was checked against the bar when the step was built.
        if (!manager().getPropsRect()[boosterSlot_ - 1].contains(touch.location)) return false;
        removeAllChildren();
    }
    finishStep();
    return true;
}

// The members are written before removeFromParent, which may release the overlay; after it only
// the manager is used. The next step is therefore built once this overlay has left.
void qova_OverlayLayer::finishStep() {
    manager().setIsTapTutorial(false);
    raisedHint_ = false;
    removeFromParent();
    manager().doTutorial();
}

void qova_OverlayLayer::removeLayer() {
    if (boosterSlot_ != 0) return;
    removeAllChildren();
    removeFromParent();
}

bool qova_OverlayLayer::InitSceneDialogData(std::string_view path) {
    dialogScript_ = JsonDocument::load(path);
    boxes_.clear();
    dialogStep_ = 0;
    // Boxes without a text are left out, since addSpeech needs one. dialogStep_ thus counts the
    // boxes kept: if the second of three is dropped, step 1 shows the third.
    for (const Json& step : dialogScript_.root()["steps"].itemsIfAny()) {
        const Json box = step["tapLayer"];
        if (box["tutorialText"].itemsIfAny().empty()) {
            misses().report("story", path, "a box needs a text");
            continue;
        }
        boxes_.push_back(box);
    }
    // A faulty script is reported, but the boxes that could be read are still shown; false means
    // that there are none.
    if (!dialogScript_.ok()) misses().report("story", path, dialogScript_.fault());
    return !boxes_.empty();
}

// Shows the box that dialogStep_ points at, or ends the tutorial once the count has passed the
// last one. The boxes must have been loaded before.
void qova_OverlayLayer::doSceneDialog() {
    const int step = dialogStep_;
    if (step >= static_cast<int>(boxes_.size())) {
        manager().endTutorial();
        removeFromParent();
        return;
    }
    // The delay only marks the arrival, by its tag, for onTouchBegan. Its 0.6 s covers the rise of
    // the old boxes and the new one's wait and growth, 0.2 + 0.4 s.
    run(delay(kArrivalTime), kArrivalTag);
    // Boxes 0 and 1 appear at once and move nothing. When box 2 comes, box 1 rises by 200 while
    // box 0 rises, fades and is removed; when box 3 comes, the same happens to boxes 2 and 1. So
    // no more than two boxes remain after an arrival.
    if (step > 1) {
        if (Node* previous = findChild(kBoxTag + step - 1)) previous->run(moveBy(kArrivalTime, {0, kRise}));
        if (Node* older = findChild(kBoxTag + step - 2)) {
            older->run(
                sequence(together(moveBy(kArrivalTime, {0, kRise}), fadeTo(kArrivalTime, 0)), removeSelf()));
        }
    }

    const Size screen = director().visibleSize();
    Node* box = Node::create();
    box->setSize(screen);
    box->setAnchor({0.5f, 0.5f});
    box->setPosition({screen.width / 2, screen.height / 2});
    // The step number in the tag is how the next two boxes find this one to move it.
    addChild(box, 0, kBoxTag + step);

    const Json tapLayer = boxes_[step];
    // This starts the counters afresh, and the new speech_ makes later taps turn this box's texts,
    // not those of the one before.
    takeTexts(tapLayer["tutorialText"]);
    speech_ = addSpeech(tapLayer, *box, kBoxHeroTag);
    box->addChild(speech_.panel, kPanelZ, kBoxPanelTag);
    if (step > 1) {
        box->setScale(0);
        box->run(sequence(delay(kGrowDelay), scaleTo(kGrowTime, 1)));
    }
    if (textCount_ > 1 && showsTextArrow()) bob(*createTextArrow());
}

void qova_OverlayLayer::toContinue() {
    // The count goes up first, so box 0 is shown only by calling doSceneDialog itself after
    // loading.
    ++dialogStep_;
    doSceneDialog();
}
