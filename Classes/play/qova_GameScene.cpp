#include "Classes/play/qova_GameScene.h"

#include "Classes/app/Notes.h"
#include "Classes/app/OpJni.h"
#include "Classes/app/Tags.h"
#include "Classes/app/Transition.h"
#include "Classes/app/qova_SoundController.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_BuyGoldLayer.h"
#include "Classes/menus/qova_LevelScene.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr int kSceneTag = 100000;
constexpr int kPlayLayerZ = 2;
constexpr float kSlideInTime = 0.5f;

constexpr const char* kOwnAnimations[] = {
    "OBJ/qova_light_item/qova_light_item.ExportJson",
    "OBJ/qova_selected/qova_selected.ExportJson",
    "OBJ/pet_light/pet_light.ExportJson",
};
// The target's intro.
constexpr const char* kIntroAnimation = "UI/Export/json/res/exportJson/qova_anim_wenzi.ExportJson";

void reportEntry() {
    OpJni::onEvent("level_into", "level_id", user().GetSelectLevel());
}

}  // namespace

Scene* qova_GameScene::scene() {
    Scene* scene = Scene::create();
    scene->setTag(kSceneTag);
    scene->setName("GameScene");
    scene->addChild(create(), 0, kTag);
    store().setText("StartReducelife", std::to_string(UserData::getCurrentTime()));
    return scene;
}

bool qova_GameScene::init() {
    for (const char* file : kOwnAnimations) armatures().load(file);
    return true;
}

void qova_GameScene::onEnter() {
    Layer::onEnter();
    handleTouches(Swallow::No);
    observe(note::kOpenShop, &qova_GameScene::openShop);
}

void qova_GameScene::openShop() {
    constexpr int kShopZ = 600;
    qova_BuyGoldLayer* shop = qova_BuyGoldLayer::create();
    // Without a shop, the dialog that asked for it stays on.
    if (!shop) return;
    // It need not hold the level: in play it opens over the booster shop, which holds it and stays, hidden,
    // until the gold shop has gone, or over the offer of more moves, when the level has stopped already.
    director().runningScene()->addChild(shop, kShopZ, dialogTag::kGoldShop);
    notifications().post(note::kShopOpened);
}

void qova_GameScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    level = user().GetSelectLevel();
    armatures().load(kIntroAnimation);
    InitBG();
    if (!qova_LevelData::getInstance()->InitLveleData(level) || !InitLayer()) {
        transition::cover(*this);
        return director().replaceScene(qova_LevelScene::scene(0, false, false));
    }

    isEntered = true;
    // Nothing is taken before the target's intro is over.
    setTouchEnabled(false);
    enableLayers(false);
    mapLayer->setPosition({director().visibleSize().width, 0});
    const bool isBossLevel = gameLayer->getTargetType() == TargetType::Boss;
    qova_SoundController::shareSoundController()->backgroundSound(isBossLevel ? music::kBoss : music::kPlay);
    transformOut();
}

void qova_GameScene::InitBG() {
    addChild(createPlayBackground());
}

void qova_GameScene::transformOut() {
    transition::open(*this, {this, &qova_GameScene::transformOutCallback});
}

// The play layer comes first: the board is fitted between its bars.
bool qova_GameScene::InitLayer() {
    gameLayer = qova_GameLayer::create(level);
    if (!gameLayer) return false;
    gameLayer->SetGameScene(this);
    addChild(gameLayer, kPlayLayerZ);
    mapLayer = qova_MapLayer::create(level, this);
    addChild(mapLayer);
    gameLayer->SetMapLayer(mapLayer);
    return true;
}

// Only now is the level entered: one that cannot be read has gone back to the map before this.
void qova_GameScene::transformOutCallback() {
    reportEntry();
    mapLayer->run(eased(Ease::CubicOut, moveTo(kSlideInTime, {})));
    showTarget();
}

void qova_GameScene::showTarget() {
    gameLayer->showTarget();
}

void qova_GameScene::gameStart() {
    mapLayer->boardBg->setOpacity(kOpaque);
    setTouchEnabled(true);
    enableLayers(true);
    scheduleUpdate();
    gameLayer->setTutorialRects();
    qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    tutorial.InitTutorialData(user().GetSelectLevel(), qova_TutorialManager::kPlayHost);
    tutorial.setgameScene(this);
    tutorial.startTutorial();
}

void qova_GameScene::onExit() {
    // A tutorial that was under way here, or on the bird's demonstration over it, goes with the level.
    qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    if (tutorial.getgameScene() == this) tutorial.abandonTutorial();
    Layer::onExit();
    for (const char* file : kOwnAnimations) armatures().forget(file);
    armatures().forget(kIntroAnimation);
    PoolManage::SharedPoolManage()->onExit();
    Shared<PoolManage>::destroy();
}

void qova_GameScene::update(float dt) {
    mapLayer->update(dt);
    gameLayer->update(dt);
}

int qova_GameScene::getMapWidth() const {
    return mapLayer->cols;
}

// The touch flag alone will not do: the pause dialog turns it on again, whatever had turned it off.
bool qova_GameScene::takesMoves() const {
    return isEntered && clickHeightLight && isTouchEnabled() && mapLayer->isTouchEnabled() && !isHalted_ &&
           !gameLayer->isHeld() && !gameLayer->isLimitReached && !gameLayer->isCompleted &&
           !user().getIsPropUsed();
}

bool qova_GameScene::onTouchBegan(const Touch& touch) {
    isBarTouch_ = isAimingTouch_ = false;
    if (!takesMoves() || director().visibleSize().height - touch.location.y < user().gettopHeight())
        return false;
    if (touch.location.y < user().getbottomHeight() && gameLayer->isTouchEnabled()) {
        // A tutorial's own steps say when the bar may be used.
        if (!qova_TutorialManager::getInstance()->isTutorialEnd() && !user().getIgnoreTutorial())
            return false;
        isBarTouch_ = gameLayer->onTouchBegan(touch);
        return isBarTouch_;
    }
    // While a booster is picked the board takes no swap; the touch aims, unless the bird chooses its pieces.
    if (propTouchBegan && !user().getpropBirdSelected()) {
        isAimingTouch_ = true;
        return true;
    }
    // The bird's pieces are chosen once its birds are up.
    if (gameLayer->areBirdsFlying()) return false;
    return mapLayer->onTouchBegan(touch);
}

void qova_GameScene::onTouchMoved(const Touch& touch) {
    if (isBarTouch_ || isAimingTouch_) return;
    if (takesMoves()) mapLayer->onTouchMoved(touch);
}

void qova_GameScene::onTouchEnded(const Touch& touch) {
    if (std::exchange(isBarTouch_, false)) {
        if (selectBird) gameLayer->onTouchEnded(touch);
        return;
    }
    // A tutorial's gesture may hold back where the aiming touch began, and hand on only its end.
    const bool isAim = std::exchange(isAimingTouch_, false) ||
                       (propTouchBegan && !user().getpropBirdSelected() && gameLayer->getDragItem());
    if (isAim) {
        if (propTouchBegan && gameLayer->preTriggerProp(touch.location, true))
            gameLayer->onTouchEnded(touch, true);
        return;
    }
    if (isEntered) mapLayer->onTouchEnded(touch);
}

void qova_GameScene::enableLayers(bool enabled) {
    gameLayer->setTouchEnabled(enabled);
    mapLayer->setTouchEnabled(enabled);
}

void qova_GameScene::halt() {
    isHalted_ = true;
    setTouchEnabled(false);
    pause();
    gameLayer->pause();
    mapLayer->removeLogic->pause();
}

void qova_GameScene::proceed() {
    isHalted_ = false;
    mapLayer->removeChild(kEscapeDimTag);
    resume();
    gameLayer->resume();
    mapLayer->removeLogic->resume();
}

void qova_GameScene::continueGame(int moves) {
    setTouchEnabled(true);
    proceed();
    mapLayer->removeLogic->revive(moves);
    gameLayer->continueGame(moves);
}

void qova_GameScene::endGame() {
    gameLayer->endGame();
}

void qova_GameScene::onPause() {
    if (!qova_TutorialManager::getInstance()->isTutorialEnd()) return;
    qova_SoundController::shareSoundController()->setBackgroundSound(false);
    pause();
    enableLayers(false);
    mapLayer->removeLogic->pause();
    user().EndGameState(1);
}

void qova_GameScene::resumeGame() {
    qova_SoundController::shareSoundController()->backgroundSound(qova_SoundController::m_bgmId);
    enableLayers(true);
    proceed();
}

void qova_GameScene::pass() {
    setTouchEnabled(false);
    gameLayer->GameWin();
}

void qova_GameScene::onFrameEvent(Armature&, const std::string& event) {
    if (event != "out_end") return;
    removeChild(transition::kOpeningTag);
    transformOutCallback();
}

void qova_GameScene::GameMove() {
    gameLayer->GameMove();
}

void qova_GameScene::GameSceneRemoveObj(qova_GameObj* piece) {
    gameLayer->GameLayerRemoveObj(*piece);
}

void qova_GameScene::RemoveGrid(qova_GameGrid* cell) {
    gameLayer->RemoveGrid(*cell);
}

void qova_GameScene::addTime() {
    gameLayer->addTime();
}

void qova_GameScene::addTimeAnim(Vec2 start) {
    gameLayer->addTimeAnim(start);
}

void qova_GameScene::moveComb(int) {
    gameLayer->moveComb();
}

void qova_GameScene::comb(int count) {
    gameLayer->comb(count);
}
