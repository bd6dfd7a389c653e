/*
 * Shows a level's stars and targets before play, then trades lives for a move to the play scene.
 * The layout is filled once, in init; after that, notifications hide and show the dialog around
 * other layouts. Play runs a fixed chain: lives are taken, a heart flies to the button, plays its
 * clip and rests, and the scene is replaced. The chosen level is handed on through UserData's
 * select level, which closing sets back to 0.
 */
#include "Classes/tutorial/qova_PlayLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/StoreKeys.h"
#include "Classes/app/StringUtil.h"
#include "Classes/app/Tags.h"
#include "Classes/app/qova_TouchSwallowLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_GameObjData.h"
#include "Classes/data/qova_GridData.h"
#include "Classes/data/qova_LevelData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/tutorial/qova_MaskLayer.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/CheckBox.h"

using namespace engine;

namespace {

constexpr const char* kHeartFile = "OBJ/qova_aixin/qova_aixin.ExportJson";
constexpr const char* kPlayButton = "btn_play";
constexpr const char* kIdleClip = "anim_play";

constexpr int kDialogZ = 20;
constexpr int kHeartZ = 100;
constexpr int kHeartTag = 1000;
constexpr int kFlightTag = 200;
constexpr int kTouchLayerZ = 999999;
constexpr int kTouchLayerTag = 10001;
constexpr int kTutorialMaskTag = 99999;
constexpr int kTutorialMaskZ = 50;
constexpr int kTargetsTag = 100;
constexpr int kCountZ = 22;

constexpr int kTargetPitch = 120;
constexpr Vec2 kHeartNudge{-1.5f, 3};
constexpr float kHeartRest = 0.5f;
constexpr int kPlayTutorialLevel = 2;

// The picture gets no position here; spreadOut places it once the row is full.
void addTarget(Node& row, std::string_view armature, std::string_view movement, int count) {
    Armature* picture = Armature::create(armature);
    picture->play(movement);
    Label* label = Label::create(std::to_string(count), "UI/Export/json/res/num_font2.fnt");
    label->setScale(1.2f);
    label->setPosition({15, -20});
    picture->addChild(label, kCountZ);
    row.addChild(picture);
}

void addPieceTargets(Node& row, const std::vector<targetNum>& targets) {
    for (const targetNum& target : targets) {
        const OBJ& kind = qova_GameObjData::SharedGameObjData()->GetOBJByKey(target.key);
        const std::string prefix = kind.movementPrefixFor(kind.iconColour());
        // For a plain colour the movement prefix doubles as the armature's name; other kinds fill
        // the colour into their own armature pattern.
        addTarget(row, kind.isPlainColour() ? prefix : fillPattern(kind.armature, kind.iconColour()),
                  prefix + "_Static", target.count);
    }
}

void addCellTargets(Node& row, const std::vector<targetNum>& targets) {
    for (const targetNum& target : targets) {
        const Grid& kind = qova_GridData::SharedGridData()->GetGridByKey(target.key);
        addTarget(row, target.name, kind.movementPrefix + (kind.isColoured() ? "_Target" : "_Static"),
                  target.count);
    }
}

void spreadOut(Node& row) {
    const std::vector<Node*> pictures = row.children();
    // The cast comes before the subtraction because an unsigned size of 0 would wrap. Three
    // pictures give (3 - 1) * 120 / 2 = 120, so in a row 500 wide they stand at 130, 250 and 370.
    const int halfSpan = (static_cast<int>(pictures.size()) - 1) * kTargetPitch / 2;
    float x = std::trunc(row.size().width / 2 - static_cast<float>(halfSpan));
    for (Node* picture : pictures)
        picture->setPosition({std::exchange(x, x + kTargetPitch), row.size().height / 2});
}

// While this is true the key does not close the dialog. The play tutorial counts only on level 2
// and only when its flag is stored as false: with the default of true, a missing flag holds
// nobody.
bool isHeldByTutorial(int level) {
    return (level == kPlayTutorialLevel && !user().getBoolWithKey(key::kPlayTutorial, true)) ||
           user().getBoolWithKey(key::kPetTutorial, false) ||
           user().getBoolWithKey(key::kPetTutorialLastStep, false);
}

}  // namespace

bool qova_PlayLayer::open(Node& host, int level) {
    qova_PlayLayer* dialog = create(level);
    if (!dialog) return false;
    host.addChild(dialog, kDialogZ, dialogTag::kPreLevel);
    return true;
}

// Looks under the running scene and under each of its children, since open may have been given
// either as host. With no running scene the answer is false.
bool qova_PlayLayer::isOnScreen() {
    const auto holdsOne = [](const Node* host) { return host->findChild(dialogTag::kPreLevel) != nullptr; };
    const Scene* scene = director().runningScene();
    return scene && (holdsOne(scene) || std::ranges::any_of(scene->children(), holdsOne));
}

bool qova_PlayLayer::init(int number) {
    level = number;
    armatures().load(kHeartFile);
    if (!loadLayout("PLAY_LAYOUT", {.in = "layout_in", .out = "layout_out"})) return false;

    const int stars = user().GetLevelStarNum(level);
    for (const int star : {1, 2, 3})
        find<CheckBox>(fmt::format("level_star_{}", star)).setSelected(star <= stars);
    setText("label_level", std::to_string(level));
    InitTarget();
    bindEvents();
    setKeysEnabled(true);
    // 0 means that no level is selected. One already there is kept until a touch on Play
    // overwrites it.
    if (user().GetSelectLevel() == 0) user().SetSelectLevel(level);
    return true;
}

void qova_PlayLayer::InitTarget() {
    const Size panel = find("target_panel").size();
    Node& place = find("panel_target_pos");
    Node* row = Node::create();
    row->setAnchor(kCentre);
    row->setSize({panel.width, 0.65f * panel.height});
    row->setPosition(place.size().centre());
    place.addChild(row, 0, kTargetsTag);

    qova_LevelData& data = *qova_LevelData::getInstance();
    // A level that fails to load still gets its dialog, with goal_none shown and Play disabled,
    // which also keeps onEnterCB from starting the idle clip.
    if (!data.InitLveleData(level)) {
        find("goal_none").setVisible(true);
        find<Widget>(kPlayButton).setEnabled(false);
        find<Widget>(kPlayButton).setBright(false);
        return;
    }
    const LevelObjective objective = data.GetLevelTpye();
    switch (objective.targetType) {
        case TargetType::Pieces:
            addPieceTargets(*row, data.GetTargetObjNum());
            find("goal_pieces").setVisible(true);
            break;
        case TargetType::Cells:
            addCellTargets(*row, data.GetTargetGridNum());
            find("goal_cells").setVisible(true);
            break;
        case TargetType::Score:
            setText("label_score", std::to_string(objective.targetScore));
            find("goal_score").setVisible(true);
            break;
        case TargetType::Boss: find("goal_boss").setVisible(true); break;
        case TargetType::None: break;
    }
    // Score and boss levels leave the row empty, and then nothing is placed.
    spreadOut(*row);
}

void qova_PlayLayer::bindEvents() {
    bindButton("common_btn_close", &qova_PlayLayer::onClose);
    bindButton(kPlayButton, &qova_PlayLayer::onPlay);
}

void qova_PlayLayer::onEnter() {
    Dialog::onEnter();
    for (const char* name : {note::kLifeLayoutOpened, note::kPetOpened, note::kShowSceneDialog})
        observe(name, &qova_PlayLayer::doHide);
    for (const char* name : {note::kLifeLayoutClosed, note::kPetClosed, note::kEndSceneDialog})
        observe(name, &qova_PlayLayer::doShow);
    observe(note::kStartToPlay, &qova_PlayLayer::doPlayTutorial);
}

void qova_PlayLayer::onEnterCB() {
    // If the opening ends after Play was pressed, the idle clip must not start over the starting
    // one.
    if (!isStarting && find<Widget>(kPlayButton).isEnabled()) playClip(kIdleClip);
}

void qova_PlayLayer::onExit() {
    notifications().stopObserving(*this);
    armatures().forget(kHeartFile);
    Dialog::onExit();
}

void qova_PlayLayer::doHide() {
    undim();
    setVisible(false);
}

// The mask goes on the running scene, not into the dialog, under a tag by which onPlay removes it.
void qova_PlayLayer::doPlayTutorial() {
    qova_MaskLayer* mask = qova_MaskLayer::create();
    mask->setHightLightRect({find(kPlayButton).worldBounds()});
    director().runningScene()->addChild(mask, kTutorialMaskZ, kTutorialMaskTag);
}

void qova_PlayLayer::doShow() {
    // A note to show may come with no hide before it; the dialog must not then be dimmed a second
    // time.
    if (isVisible()) return;
    setVisible(true);
    dim();
}

void qova_PlayLayer::onKeyReleased(Key) {
    // Hidden under the life shop, the key is the shop's.
    if (isVisible() && !isLeaving() && !isHeldByTutorial(level)) onClose();
}

void qova_PlayLayer::onClose() {
    playSound("btnClick2");
    playLayerOutAnimation();
    // With 0 stored, the next dialog's init selects its own level.
    user().SetSelectLevel(0);
}

// The phase is not looked at, so the first touch event on Play already ends the tutorial's hold on
// the key and selects this level.
void qova_PlayLayer::onButtonTouch(Widget& button, TouchPhase) {
    if (button.name() != kPlayButton) return;
    if (!user().getBoolWithKey(key::kPlayTutorial, true)) user().setBoolWithKey(key::kPlayTutorial, true);
    user().SetSelectLevel(level);
}

void qova_PlayLayer::onPlay() {
    const int cost = user().getPlayCostLife();
    const bool isFree = qova_PromotionData::SharedPromotionData()->isUnderUnlimitedLifeStatus();
    // Having exactly the cost is enough: with a cost of 1, one life passes, while none opens the
    // life layout, with nothing spent and the dialog still there.
    if (isFree || user().GetUserLives() >= cost) {
        isStarting = true;
        stopListening();
        // Lies above the dialog's other children, so that no second press spends lives again while
        // the heart flies.
        addChild(qova_TouchSwallowLayer::create(), kTouchLayerZ, kTouchLayerTag);
        if (!isFree) user().reduceLives(cost);
        notifications().post(note::kLifeModify, cost);
        startPlayAnim();
        find<Widget>(kPlayButton).setEnabled(false);
    } else {
        notifications().post(note::kOpenLifeLayout);
    }
    // Done in both outcomes, so the mask does not stay over the life layout.
    director().runningScene()->removeChild(kTutorialMaskTag);
}

void qova_PlayLayer::startPlayAnim() {
    stopClip(kIdleClip);
    playClip("anim_stop");
    heart = Armature::create("qova_aixin");
    heart->setPosition(user().getlifeHeartPos());
    addChild(heart, kHeartZ, kHeartTag);

    const auto flightTime = static_cast<float>(
        toDecimal(qova_ConfigData::SharedConfigData()->getValueByKey("heart_fly_time", "0.8")));
    // With the default flight time the heart lands after 0.8 s and starts its clip, and 0.5 s
    // later, 1.3 s after the start, the dialog begins to leave the screen.
    heart->run(sequence(moveTo(flightTime, find("play_heart_pos").worldPosition() + kHeartNudge),
                        call([this] { moveCallBack(); }), delay(kHeartRest),
                        call([this] { starPlayAnimCallBack(); })),
               kFlightTag);
    playSound("lifeuse");
}

void qova_PlayLayer::moveCallBack() {
    heart->play("qova_aixin_Animation");
}

void qova_PlayLayer::transfromToGameScene() {
    leaveScreen({this, &qova_PlayLayer::toGameSceneCallBack});
}

void qova_PlayLayer::toGameSceneCallBack() {
    director().replaceScene(qova_GameScene::scene());
}

void qova_PlayLayer::doStarGame(int number) {
    // scene() is given no level, so the number has to be stored before it is called.
    user().SetSelectLevel(number);
    toGameSceneCallBack();
}

void qova_PlayLayer::playLayerInAndOutSound() {
    playSound("swipe_in_out");
}
