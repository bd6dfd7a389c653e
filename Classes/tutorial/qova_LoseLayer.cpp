/*
 * Sets up the dialog of a lost level: init loads the layout, binds close and retry, asks for an ad
 * and reports the failure to analytics. The sound and the animations wait for onEnter and
 * onOpened. callLose comes from a timer, one second after init.
 */
#include "Classes/tutorial/qova_LoseLayer.h"

#include "Classes/app/Sound.h"
#include "Classes/app/qova_ADMgr.h"
#include "Classes/data/UserData.h"
#include "Classes/play/qova_GameScene.h"
#include "analytics/MobClickCpp.h"
#include "engine/core/Director.h"

namespace {

constexpr int kConsolingHero = 1002;
constexpr float kHeroLift = 10;

}  // namespace

bool qova_LoseLayer::init() {
    // A layout that fails to load stops init before anything is bound, reported or scheduled.
    if (!loadLayout("LOSE_LAYOUT", {.in = "fail_UI_animation", .dims = false})) return false;
    bindButton("btn_close", &qova_LoseLayer::onMenu);
    bindButton("btn_retry", &qova_LoseLayer::onRetry);
    showNativeAd("PAGE_FAIL", "btn_retry");

    const std::string level = std::to_string(UserData::sharedUserData()->GetSelectLevel());
    setText("label_level", level);
    umeng::MobClickCpp::failLevel(level);
    scheduleOnce(&qova_LoseLayer::callLose, 1);
    qova_SoundController::shareSoundController()->setBackgroundSound(false);
    return true;
}

void qova_LoseLayer::onEnter() {
    LevelDialog::onEnter();
    playSound("lose");
}

void qova_LoseLayer::onOpened() {
    for (const char* clip : {"heart_broken", "popout", "anim_retry"}) playClip(clip);
}

void qova_LoseLayer::callLose() {
    qova_ADMgr::callLose();
}

void qova_LoseLayer::onNext() {
    doClear();
    hideBoardOutline();
    playSound("btnClick");
    UserData& user = *UserData::sharedUserData();
    // The new selection is stored before the play scene is created, so that a reader of it finds
    // level 13 after a loss on 12.
    user.SetSelectLevel(user.GetSelectLevel() + 1);
    engine::director().replaceScene(qova_GameScene::scene());
}

void qova_LoseLayer::addRole() {
    putHeroOnStage(kConsolingHero, find("stage").size().height / 2 + kHeroLift, &Hero::idleMovement);
}
