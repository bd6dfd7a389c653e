/*
 * Passes each event from the Java side on to the part of the game that handles it: purchases to
 * the gold shop, videos to the level scene, social results to the Facebook manager.
 */
#include "Classes/app/NativeEntries.h"

#include "Classes/app/StoreKeys.h"
#include "Classes/economy/qova_BuyGoldData.h"
#include "Classes/menus/qova_LevelScene.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using namespace engine;

namespace native {

void signSucc() {
    logDebug("signed in");
}

void exitApp() {
    director().end();
}

void paySucc(std::string_view productId) {
    logDebug("paid for {}", productId);
    qova_BuyGoldData::SharedBuyGoldData()->buySucc(productId);
}

void coinsReward() {
    // The day's count of videos and their gold are saved together.
    const Store::Batch reward;
    // Counted before the callback, so that code there which reads the count already finds this
    // video in it.
    store().setInt(key::kVideosToday, store().getInt(key::kVideosToday) + 1);
    qova_LevelScene::GetInstance()->showVideoCallBack();
    logDebug("a video was watched");
}

void nativeCallback(int code, const char* text) {
    qova_FacebookMgr::GetInstance()->OnGetResponse(code, text);
}

}  // namespace native
