/*
 * Builds the play screen's bars from the layout and the level data, and answers the board's
 * reports of matches. init prepares what needs no board; SetMapLayer must follow before the board
 * reports anything, since it sets up the targets, starts the watch for the end and supplies the
 * pointer that comb reads. From onEnter on, the layer also answers notifications about purchases,
 * boosters and the pet. Widgets are looked up by name below uiRoot.
 */
#include "Classes/play/qova_GameLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/UIUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ComboData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_LayoutData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "analytics/MobClickCpp.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/ui/Timeline.h"

using namespace engine;

namespace {

constexpr int kWidgetTreeTag = 10004;
constexpr int kComboZ = 600;

int configured(std::string_view key) {
    return qova_ConfigData::SharedConfigData()->getIntValByKey(key, "0");
}

}  // namespace

bool qova_GameLayer::init(int number) {
    level = number;
    levelType = qova_LevelData::getInstance()->GetLevelTpye();
    UserData& user = *UserData::sharedUserData();
    // The user data is shared and outlives a level, so the marks left by the one before are
    // cleared here.
    user.setPlaySkill(false);
    user.setisGameFinished(false);
    user.setIsTargetCompleted(false);
    user.setIsEffectSoundOn(true);
    flyOffY = static_cast<float>(configured("flyOffY"));
    flyRight = static_cast<float>(configured("flyRight"));
    flyLeft = static_cast<float>(configured("flyLeft"));
    umeng::MobClickCpp::startLevel(std::to_string(level));
    qova_FacebookMgr::GetInstance()->getRankByFriend(level);

    layout_ = loadLayout(qova_LayoutData::SharedLayoutData()->getLayoutUrlByName("GAME_LAYOUT"));
    uiRoot = layout_ ? layout_->findChild(kWidgetTreeTag) : nullptr;
    // find() searches from uiRoot without a check, so nothing that looks up a widget may come
    // before this.
    if (!uiRoot) return false;
    addChild(layout_, 0, 1);
    bindEvents();
    setKeysEnabled(true);

    comboArmature = Armature::create("qova_combo");
    comboArmature->setVisible(false);
    // A fraction of the visible screen: about (360, 791) on 720 by 1280. comb moves it to each
    // cheer's own place.
    comboArmature->setPosition(director().visibleSize().at({0.5f, 0.618f}));
    addChild(comboArmature, kComboZ);
    InitBottom();
    InitTOP();
    qova_PromotionData::SharedPromotionData()->Setggxs(configured("ggxs"));
    return true;
}

void qova_GameLayer::InitTOP() {
    UserData& user = *UserData::sharedUserData();
    user.settopHeight(find("game_strip").size().height);
    find<Text>("game_level_label").setText(std::to_string(level));
    find("game_move").setVisible(levelType.mode == LevelMode::Moves);
    find("game_time").setVisible(isTimed());

    counterLabel = &find<Text>("game_counter_label");
    // It turns clear for the last few moves, and what plays on it must still be seen.
    counterLabel->setTintsChildren(false);
    warningLabel_ = &find<Text>("colddown_label");
    scoreLabel = &find<Text>("game_score_label");
    setScoreLabel(0);
    addScoreRing();
    addCounterStar();

    if (levelType.mode == LevelMode::Moves) {
        // Extra moves count from the start: a limit of 20 with 3 added gives 23. A timed level
        // takes its limit as it stands.
        shownMoves = movesLeft = levelType.limit + user.getAddMoves();
    } else if (isTimed()) {
        timeLeft = levelType.limit;
        startClock();
    } else {
        return;
    }
    // allowanceLeft reads timeLeft or movesLeft by the mode, so the branches above have to come
    // first.
    setCounterLabel(allowanceLeft());
    user.SetLevelMode(static_cast<int>(levelType.mode));
}

void qova_GameLayer::addCounterStar() {
    // The export has to be loaded before an armature can be created from it by name.
    armatures().load("OBJ/qova_star/qova_star.ExportJson");
    Armature* sparkle = Armature::create("qova_star");
    sparkle->setVisible(false);
    sparkle->setPosition(counterLabel->size().centre());
    counterLabel->addChild(sparkle, 10, kCounterStarTag);
}

void qova_GameLayer::addScoreRing() {
    Node& dial = find("Panel_game_score_slider");
    Node& hub = find("game_score_slider");
    // The hub only lends its position to the track and the ring, and is not shown itself.
    hub.setVisible(false);

    Sprite* track = Sprite::create("UI/Export/json/res/game_score_p1.png");
    track->setPosition(hub.position());
    dial.addChild(track, 2);
    scoreRing = ProgressRing::create("UI/Export/json/res/game_score_p3.png");
    scoreRing->setPosition(hub.position());
    scoreRing->setRotation(-90);
    dial.addChild(scoreRing, 5);

    for (std::size_t i = 0; i < starMarks_.size(); ++i) {
        // The names count from 1 and the array from 0, as isStarLit expects. The selected state is
        // the record that a star has been lit, so each mark starts cleared.
        starMarks_[i] = &find<CheckBox>(fmt::format("game_score_star_{}", i + 1));
        starMarks_[i]->setSelected(false);
    }
}

void qova_GameLayer::SetMapLayer(qova_MapLayer* board) {
    mapLayer = board;
    // The targets are set up once the board is known and before the polling for the end begins.
    InitTarget();
    watchForEnd();
}

void qova_GameLayer::onEnter() {
    Layer::onEnter();
    Timeline::of(*layout_).play("anim_0");
    // The rate dialog posts this one with an amount, which purchaseSucc does not take. Of the
    // others, kPurchaseProp brings the booster's number and kPetBirdUsed whether the birds have
    // swapped their pieces.
    observe(note::kPurchaseSucc, &qova_GameLayer::purchaseSucc);
    observe(note::kPetEnergyFull, &qova_GameLayer::petTutorial);
    observe(note::kRemoveFinger, &qova_GameLayer::removeFingerIfExists);
    observe(note::kClearPropMask, &qova_GameLayer::clearCurPropMask);
    observe(note::kProp3Step3, &qova_GameLayer::useGameProp3Step3);
    observe(note::kProp3Step2, &qova_GameLayer::useGameProp3Step2);
    observe(note::kPurchaseProp, &qova_GameLayer::purchasePropSucceed);
    observe(note::kPetBirdStep1, &qova_GameLayer::PetBirdStep1);
    observe(note::kPetBirdStep2, &qova_GameLayer::PetBirdStep2);
    observe(note::kPetBirdUsed, &qova_GameLayer::birdSkillUsed);
    observe(note::kPetBirdGuide, &qova_GameLayer::petBirdGuide);
}

// A level that is left while a bought pack is still shown takes its dim away with it, or the map would think
// a dialog open and ignore its back key.
void qova_GameLayer::onExit() {
    if (std::exchange(isPackDimmed, false)) UIUtil::sharedUIUtil()->hideBackLayer(this);
    Layer::onExit();
}

void qova_GameLayer::gameStart() {
    gameScene->gameStart();
    startPropTutorial();
}

void qova_GameLayer::update(float) {
    recoverToNormal();
}

// The pet gains a unit of energy for a move's first match, and for each further match of its cascade; once
// the level is complete it charges silently.
void qova_GameLayer::moveComb() {
    if (petProp) petProp->UpProgress(isCompleted);
}

// During a cascade the count only rises. The cheer comes with the last report, when the board is at rest.
void qova_GameLayer::comb(int count) {
    // moveComb has already charged the first match. If a cascade reports 2 and then 3, each
    // charges the pet once; the last report, 3 with isNewMove set, charges nothing and goes on to
    // the cheer.
    if (petProp && !mapLayer->removeLogic->isNewMove) petProp->UpProgress(isCompleted);
    if (count <= 1 || !mapLayer->removeLogic->isNewMove) return;
    // The banner of a completed level has the screen to itself; the bonus's cascades cheer once it has gone.
    if (introArmature->isVisible() && introArmature->movement() == "qova_completed") return;
    // The smallest count that is cheered is 2, which asks for entry 1. An empty movement means
    // that the count has no cheer.
    const combo& cheer = qova_ComboData::sharedComboData()->getComboData(count - 1);
    if (cheer.movement.empty()) return;
    comboArmature->setVisible(true);
    comboArmature->setPosition(director().visibleSize().at(cheer.position));
    comboArmature->play(cheer.movement);
    playSound(cheer.sound);
}

void qova_GameLayer::removeFingerIfExists() {
    removeChild("tutorialFinger");
    removeChild("fingerArm");
}

void qova_GameLayer::sound_In() {
    playSound("swipe_in_out");
}

void qova_GameLayer::playSwipeSoon() {
    run(sequence(delay(0.3f), call([this] { sound_In(); })));
}
