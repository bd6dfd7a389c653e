/*
 * Takes the level map from entry to exit: it blocks input, builds the map, opens the transition
 * and later hands over to the main scene. Entering adds two blocking layers and the observers; the
 * grid or pages and the top bar follow once the scene transition has finished. Input is released
 * by openPlayLayout, which is reached through unlockNewLevelCallback, directly or after a story.
 * From then on, flags such as busy_, leaving_ and clickGuard_ decide whether a tap, key or note
 * may open a level or leave the map.
 */
#include "Classes/menus/qova_LevelScene.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/Transition.h"
#include "Classes/app/qova_TouchSwallowLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_LevelMapData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/menus/qova_MainScene.h"
#include "Classes/tutorial/qova_PlayLayer.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// These names are how openPlayLayout finds the two entry layers again, so adding and removing must
// use the same ones.
constexpr const char* kBlocker = "Nothing";
constexpr const char* kTouchLayer = "TouchFalse";
constexpr int kTopmostZ = 999999;
constexpr int kTouchLayerZ = 99999;
constexpr int kOpeningTouchLayerTag = 900001;
// What the sales pop-up sends with note::kOpenShop, where it wants no gold shop.
constexpr int kNoShop = -1;

Scene* sceneWith(Node* map) {
    Scene* scene = Scene::create();
    scene->addChild(map);
    return scene;
}

}  // namespace

Scene* qova_LevelScene::scene(int /*level*/, bool, bool) {
    return sceneWith(create());
}

Scene* qova_LevelScene::autoSelectScene() {
    qova_LevelScene* map = create();
    // Only sets a flag; the dialog opens later, in openPlayLayout, once the map has been built.
    map->setIsAutoSelectLevel(true);
    return sceneWith(map);
}

qova_LevelScene* qova_LevelScene::GetInstance() {
    return current_ ? current_.get() : create();
}

bool qova_LevelScene::init() {
    // The map created last takes over as the current one. The pointer is weak, so it does not keep
    // a map alive after its scene is gone.
    current_ = this;
    return true;
}

void qova_LevelScene::onEnter() {
    Layer::onEnter();
    blockInput();
    observeNotes();
}

void qova_LevelScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The level data is loaded before the pages or grid are built.
    qova_LevelMapData::ShareLevelMapData()->initData();
    isPaged_ ? InitPages() : InitBG();
    InitTop();
    transformOut();
}

void qova_LevelScene::onExit() {
    logDebug("LevelScene OnExit");
    // Observing stops before the note below is posted, so this map no longer reacts to notes while
    // it is being taken down.
    notifications().stopObserving(*this);
    notifications().post(note::kEndTransform);
    unschedule(&qova_LevelScene::countBackwardsSalesPromotion);
    Layer::onExit();
}

void qova_LevelScene::blockInput() {
    Layer* blocker = Layer::create();
    blocker->handleTouches(Swallow::Yes);
    addChild(blocker, kTopmostZ, kBlocker);
    addChild(qova_TouchSwallowLayer::create(), kTouchLayerZ, kTouchLayer);
}

void qova_LevelScene::observeNotes() {
    observe(note::kAdjustScrollView, &qova_LevelScene::UpScrollViewMsg);
    observe(note::kGoldModify, &qova_LevelScene::goldModify);
    observe(note::kLifeModify, &qova_LevelScene::lifeModify);
    observe(note::kOpenShop, [this](int sender) {
        // A sender of -1 comes from closing the sales pop-up and opens nothing; any other value
        // opens the gold shop.
        if (sender != kNoShop) onAddGold(nullptr);
    });
    observe(note::kOpenLifeLayout, [this](int) { onAddLives(nullptr); });
    observe(note::kPlay, &qova_LevelScene::doPlayGame);
    observe(note::kStarRateEnd, &qova_LevelScene::starRateEnd);
    observe(note::kStarUnlockEnd, &qova_LevelScene::levelUnlockEnd);
    observe(note::kChangeMapZorder, &qova_LevelScene::changeMapZorder);
    observeOfferNotes();
    observeShopNotes();
}

// Every locked button asks for this while it is made, so it runs before the top bar is there.
void qova_LevelScene::unlockNewLevelCallback() {
    // Several paths lead here: the level buttons, the end of InitBG and the unlock animation's end
    // note. Only the first call gets through, so the story, the rating prompt and the release of
    // input happen once per map.
    if (std::exchange(entryChainDone_, true)) return;
    busy_ = false;
    const int unlocked = user().GetUnlockLevel();
    // A selected level of 0 means that none is selected, and the newest unlocked one stands in.
    const int level = user().GetSelectLevel() != 0 ? user().GetSelectLevel() : unlocked;
    // The story of a level just reached comes first; the map stays blocked until it has been read.
    if (level == unlocked && qova_TutorialManager::getInstance()->startLevelDialog(unlocked)) {
        // Input is released by this callback, so the return below must not call openPlayLayout as
        // well.
        qova_TutorialManager::getInstance()->setEndTutorialCallBack({this, &qova_LevelScene::openPlayLayout});
        return;
    }
    // The prompt takes the place of the level's dialog that the map was asked for.
    if (offerRating()) autoSelects_ = false;
    openPlayLayout();
}

void qova_LevelScene::openPlayLayout() {
    if (autoSelects_) doPlayGame(user().GetSelectLevel());
    removeChild(kBlocker);
    removeChild(kTouchLayer);
    setTouchEnabled(true);
    setKeysEnabled(true);
}

void qova_LevelScene::unlockNewLevelAnim() {
    const int unlocked = user().GetUnlockLevel();
    // At the first and the last level the entry chain is run directly instead of waiting for
    // kStarUnlockEnd. The note below is posted in every case.
    if (unlocked == 1 || unlocked == qova_ConfigData::SharedConfigData()->maxLevel())
        unlockNewLevelCallback();
    notifications().post(note::kUnlockLevelAnim);
}

void qova_LevelScene::doPlayGame(int level) {
    // Unlike onPlay, this ignores clickGuard_ and busy_, because it serves notes and the automatic
    // opening rather than taps.
    if (leaving_ || qova_PlayLayer::isOnScreen()) return;
    if (qova_PlayLayer::open(*this, level)) swishSoon();
}

void qova_LevelScene::onPlay(int level) {
    if (clickGuard_ != 0 || busy_ || leaving_ || qova_PlayLayer::isOnScreen()) return;
    // The selection is stored before the dialog is opened and stays even if opening fails.
    user().SetSelectLevel(level);
    if (qova_PlayLayer::open(*this, level)) soundOpening();
}

void qova_LevelScene::sound_In() {
    playSound("swipe_in_out");
}

void qova_LevelScene::soundOpening() {
    playSound("btnClick2");
    swishSoon();
}

void qova_LevelScene::swishSoon() {
    run(sequence(delay(kSwishDelay), call([this] { sound_In(); })));
}

void qova_LevelScene::transformOut() {
    transition::open(*this, {this, &qova_LevelScene::transformOutCallback});
    // This layer carries a tag instead of a name, so openPlayLayout, which removes by name, leaves
    // it alone.
    addChild(qova_TouchSwallowLayer::create(), kTopmostZ, kOpeningTouchLayerTag);
}

void qova_LevelScene::transformOutCallback() {
    qova_SoundController::shareSoundController()->backgroundSound(music::kMap);
    busy_ = user().getAnimUnlockLevel() >= user().GetUnlockLevel();
    notifications().post(note::kStarRateBegin);
}

void qova_LevelScene::onFrameEvent(Armature&, const std::string& event) {
    if (event != "out_end") return;
    transformOutCallback();
    InitFaceBookAwardLayer(qova_PromotionData::SharedPromotionData()->isShowFaceBookLoginAwardLayer());
}

void qova_LevelScene::onAnimationEvent(Armature& armature, MovementEvent, const std::string& /*movement*/) {
    armature.removeFromParent();
}

void qova_LevelScene::onKeyReleased(Key key) {
    // A level's dialog that is hidden does not count as open, but still takes the key.
    if (key == Key::Back && user().openDialogStack.empty() && !qova_PlayLayer::isOnScreen()) onBack();
}

void qova_LevelScene::onBack() {
    // The guard is tested first, so a press that it holds back does not mark the map as leaving.
    // Once leaving_ is set, a second press does nothing and no level opens.
    if (clickGuard_ != 0 || std::exchange(leaving_, true)) return;
    playSound("btnClick");
    addChild(qova_TouchSwallowLayer::create(), kTouchLayerZ);
    transfromToMainScene();
}

void qova_LevelScene::transfromToMainScene() {
    // The scene is replaced only in the callback, after the closing transition has covered the
    // map.
    transition::close(*this, {this, &qova_LevelScene::toMainSceneCallBack});
}

void qova_LevelScene::toMainSceneCallBack() {
    director().replaceScene(qova_MainScene::scene());
}
