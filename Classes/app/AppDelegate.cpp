/*
 * Sets the game up at launch, quiets it in the background and takes its shared data down at the
 * end. Launch fits the design to the screen, starts the analytics, writes the first keys of the
 * save and then builds the first scene from an analytics layer and the title. Music is paused on
 * the way out, and comes back only if the player's setting and the sound controller both agree.
 */
#include "Classes/app/AppDelegate.h"

#include "Classes/app/MobClickCppDelegate.h"
#include "Classes/app/ReleaseSettings.h"
#include "Classes/app/StoreKeys.h"
#include "Classes/app/StringUtil.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/app/UMengLayer.h"
#include "Classes/app/qova_SoundController.h"
#include "Classes/board/PoolManage.h"
#include "Classes/data/ActionData.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_GameObjData.h"
#include "Classes/data/qova_GameSubjoinData.h"
#include "Classes/data/qova_GridData.h"
#include "Classes/data/qova_LevelData.h"
#include "Classes/menus/qova_MainScene.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr Size kDesign{720, 1280};
constexpr const char* kHasRunBefore = "INIT_PROP_CNT";

// All of the design area is always in view; a screen of another shape shows more.
void fitDesignToScreen() {
    View& view = director().view();
    const Size frame = view.frameSize();
    // Compares the two aspect ratios by cross-multiplying, without division. A 1080x2400 frame
    // gives 1728000 against 1382400, so the width is fitted and extra height shows; 1536x2048
    // gives 1474560 against 1966080, so the height is fitted. An exact 9:16 frame fits the width.
    const Fit fit = frame.height * kDesign.width >= frame.width * kDesign.height ? Fit::Width : Fit::Height;
    view.setDesign(kDesign, fit);
    UserData::sharedUserData()->setResolutionType(fit);
}

void writeFirstRunKeys() {
    // The flag keeps later launches from setting the day's video count back to 0.
    if (store().getBool(kHasRunBefore)) return;
    store().setBool(kHasRunBefore, true);
    store().setInt(key::kToday, 0);
    store().setInt(key::kVideosToday, 0);
}

}  // namespace

AppDelegate::~AppDelegate() {
    // Destroying an instance that was never made does nothing. A getter called after its line here
    // would make a new instance, so the order matters to destructors that use another singleton.
    Shared<qova_LevelData>::destroy();
    UserData::destroyShared();
    Shared<ActionData>::destroy();
    Shared<MyArmaturePool>::destroy();
    Shared<qova_GameObjData>::destroy();
    Shared<qova_GridData>::destroy();
    Shared<qova_GameSubjoinData>::destroy();
    Shared<UINameUtil>::destroy();
    Shared<qova_SoundController>::destroy();
    qova_TutorialManager::destroyInstance();
    Shared<StringUtil>::destroy();
}

bool AppDelegate::onLaunch() {
    director().setFrameInterval(1.0f / 60);
    fitDesignToScreen();
    umeng::MobClickCppDelegate::installMainLoop();
    umeng::MobClickCpp::doNotCallItFromYourCode(ANALYTICS_KEY, nullptr);
    writeFirstRunKeys();

    Scene* scene = Scene::create();
    scene->addChild(UMengLayer::create());
    umeng::MobClickCpp::startLevel("01");
    qova_MainScene* title = qova_MainScene::create();
    // Without a title the launch fails before the director is given the scene.
    if (!title) return false;
    scene->addChild(title);
    director().replaceScene(scene);
    return true;
}

void AppDelegate::onEnterBackground() {
    director().suspend();
    audio().pauseMusic();
}

void AppDelegate::onEnterForeground() {
    director().resume();
    if (UserData::sharedUserData()->GetIsMusicOn() &&
        qova_SoundController::shareSoundController()->isPauseMusic())
        audio().resumeMusic();
}
