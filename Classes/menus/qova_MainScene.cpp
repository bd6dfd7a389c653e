/*
 * Shows the title from a layout, loads the game's resources in slices if that is still to be done,
 * and hands over to the map or to level 1. The flag behind getIsLoadRes picks between two ways in:
 * with loading, init starts loadRes, which ends in loadEnd; without it, init covers the screen,
 * and onEnter calls loadEnd and opens the cover. Play is bound only in loadEnd, so both ways must
 * pass through it. Once Play is tapped, leaving_ keeps a second tap or the back key from acting
 * while the screen closes.
 */
#include "Classes/menus/qova_MainScene.h"

#include "Classes/app/Loading.h"
#include "Classes/app/NetTime.h"
#include "Classes/app/OpJni.h"
#include "Classes/app/Sound.h"
#include "Classes/app/Transition.h"
#include "Classes/app/UIUtil.h"
#include "Classes/app/qova_SettingLayer.h"
#include "Classes/app/qova_TouchSwallowLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_LayoutData.h"
#include "Classes/data/qova_LevelData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/menus/qova_LevelScene.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "analytics/MobClickCpp.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Timeline.h"

using namespace engine;
using umeng::MobClickCpp;

namespace {

constexpr const char* kLayoutFile = "main_layout.json";
constexpr const char* kIdleClip = "play";
constexpr const char* kLoadingLabel = "BitmapLabel_12";
constexpr const char* kBar = "main_progress_bar";
constexpr const char* kPlayPanel = "Panel_btn_play";

constexpr float kFirstPercent = 4;
constexpr float kWaitBeforeLoading = 0.4f;
constexpr float kSliceInterval = 0.1f;
constexpr float kWaitAfterLoading = 0.5f;
constexpr float kLightUpTime = 0.35f;
constexpr float kPressedScale = 0.8f;
constexpr int kTouchLayerZ = 999999;

// The picture has room to spare for phones and tablets, and grows only for a screen that is larger still.
void growToCover(Node& scenery, Size screen) {
    // The largest ratio wins, and 1 is the least: a picture of 1000 by 1600 grows by 1.2 on a
    // screen of 1200 by 1600 and keeps its size on 800 by 1280.
    scenery.setScale(
        std::max({1.0f, screen.width / scenery.size().width, screen.height / scenery.size().height}));
}

// The Java side times its reminders from this.
void noteVisit() {
    const std::string now = std::to_string(UserData::getCurrentTime());
    store().setText("LAST_PUSH_TIME1", now);
    logDebug("pushTimeBuff.......{}", now);
}

}  // namespace

Scene* qova_MainScene::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

bool qova_MainScene::init() {
    Node* layout = loadLayout(qova_LayoutData::SharedLayoutData()->getLayoutUrlByName("MAIN_LAYOUT"));
    if (!layout) return false;
    layout->setAnchor(kCentre);
    layout->setPosition(size().centre());
    holder_ = Layer::create();
    holder_->addChild(layout);
    addChild(holder_);
    growToCover(widget(*holder_, "scenery"), size());
    widget(*holder_, kLoadingLabel).setVisible(false);

    if (user().getIsLoadRes()) {
        UpdatePercent(kFirstPercent);
        // The wait of 0.4 seconds lets the title and its bar be drawn before the first slice holds
        // up a frame; after it, loadRes runs every 0.1 seconds.
        run(sequence(delay(kWaitBeforeLoading),
                     call([this] { schedule(&qova_MainScene::loadRes, kSliceInterval); })));
    } else {
        transformOut();
    }
    setKeysEnabled(true);
    MobClickCpp::startLevel("02");
    return true;
}

void qova_MainScene::onEnter() {
    Layer::onEnter();
    playLayoutAction(kLayoutFile, kIdleClip);
    noteVisit();
    // The action runs on a later update, not inside onEnter. The wait before loading keeps the
    // flag set until this has looked at it, so a title that loads does not reach loadEnd from here
    // as well.
    run(call([this] {
        if (user().getIsLoadRes()) return;
        loadEnd();
        transOpen();
    }));
}

void qova_MainScene::onExit() {
    stopLayoutAction(kLayoutFile, kIdleClip);
    Layer::onExit();
}

void qova_MainScene::onKeyReleased(Key key) {
    if (key == Key::Back && !leaving_ && user().openDialogStack.empty()) OpJni::callOnBackPressed();
}

// Loads one slice a call, so the bar can move between them. With three slices the fourth call
// finds nothing left: it fills the bar and leaves loadEnd to run 0.5 seconds later.
void qova_MainScene::loadRes() {
    OpJni::callBegin();
    NetTime::getInstance()->onRequestTime();

    const bool isDone = slicesLoaded_ == loadingSlices().size();
    widget(*holder_, kLoadingLabel).setVisible(!isDone);
    if (!isDone) {
        const LoadingSlice& slice = loadingSlices()[slicesLoaded_++];
        slice.load();
        return UpdatePercent(slice.percentAfter);
    }
    UpdatePercent(100);
    scheduleOnce(&qova_MainScene::loadEnd, kWaitAfterLoading);
    // Another tick would come within those 0.5 seconds and schedule loadEnd again.
    unschedule(&qova_MainScene::loadRes);
    MobClickCpp::event("100");
    MobClickCpp::startLevel("0");
}

void qova_MainScene::UpdatePercent(float percent) {
    widget<LoadingBar>(*holder_, kBar).setPercent(percent);
}

void qova_MainScene::loadEnd() {
    MobClickCpp::startLevel("03");
    user().setIsLoadRes(false);
    // The bar is gone from the layout after this, so UpdatePercent must not be called any more.
    for (const char* name : {kBar, "img_progress"}) widget(*holder_, name).removeFromParent();
    qova_SoundController::shareSoundController()->backgroundSound(music::kMap);
    user().SetSelectLevel(0);
    playStartAnim();
    bindEvents();
}

void qova_MainScene::playStartAnim() {
    Node& background = widget(*holder_, "img_bg");
    background.setVisible(true);
    background.run(fadeTo(kLightUpTime, kOpaque));
    showBtns();
}

void qova_MainScene::showBtns() {
    widget(*holder_, kPlayPanel).setVisible(true);
}

void qova_MainScene::hideBtns() {
    for (const char* name : {"Panel_buttons", kPlayPanel}) widget(*holder_, name).setVisible(false);
}

void qova_MainScene::bindEvents() {
    widget<Widget>(*holder_, "btn_play").setTouchHandler({this, &qova_MainScene::onPlay});
}

void qova_MainScene::onPlay(Widget& button, TouchPhase phase) {
    // Done on every phase, so the button follows the finger: 0.8 while it is pressed, 1 otherwise.
    button.setScale(button.isPressed() ? kPressedScale : 1);
    // Only an Ended phase gets as far as the exchange, as the left side is tested first. The first
    // one sets leaving_ and goes on; a later one finds it set and returns.
    if (phase != TouchPhase::Ended || std::exchange(leaving_, true)) return;
    playSound("btnClick");
    addChild(qova_TouchSwallowLayer::create(), kTouchLayerZ);

    // A first level that is refused goes to the map, whose dialog for it says why.
    if (user().GetUnlockLevel() == 1 && qova_LevelData::isReadable(1)) {
        // qova_GameScene::scene() takes no level, so the choice has to be in the user data before
        // the screen has closed.
        user().SetSelectLevel(1);
        user().setSelectPetIndex(0);
        transfromToGameScene();
        MobClickCpp::setUserLevel(1);
    } else {
        // Set before the map scene is made, which happens only in the callback of the closing
        // transition.
        qova_PromotionData::SharedPromotionData()->setShowFaceBookLoginAwardLayer(true);
        transfromToLevelScene();
    }
}

void qova_MainScene::onSetting(Widget&, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    qova_SettingLayer* settings = qova_SettingLayer::create();
    if (!settings) return;
    playSound("btnClick");
    run(sequence(delay(kSwishDelay), call([this] { sound_In(); })));
    addChild(settings, qova_SettingLayer::kZ);
}

void qova_MainScene::onFaceBook(Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Ended) qova_FacebookMgr::GetInstance()->Login();
}

void qova_MainScene::onMore(Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Ended) OpJni::callToMore();
}

void qova_MainScene::onReplay(Widget&, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    playSound("btnClick");
    // Fades the background and shows Play again; nothing is loaded a second time.
    playStartAnim();
}

void qova_MainScene::sound_In() {
    playSound("swipe_in_out");
}

void qova_MainScene::doShowLayout() {
    UIUtil::sharedUIUtil()->showBackLayer(parent(), true);
    setVisible(true);
}

void qova_MainScene::transformOut() {
    transition::cover(*this);
}

void qova_MainScene::transOpen() {
    // Without a child of that tag there is nothing to open, and the call does nothing.
    if (findChild(transition::kOpeningTag)) transition::open(*this);
}

void qova_MainScene::transfromToLevelScene() {
    transition::close(*this, {this, &qova_MainScene::toLevelSceneCallBack});
}

void qova_MainScene::transfromToGameScene() {
    transition::close(*this, {this, &qova_MainScene::toGameSceneCallBack});
}

void qova_MainScene::toLevelSceneCallBack() {
    director().replaceScene(qova_LevelScene::scene(0, false, false));
}

void qova_MainScene::toGameSceneCallBack() {
    director().replaceScene(qova_GameScene::scene());
}
