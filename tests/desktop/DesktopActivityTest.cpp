/*
 * Keeps a DesktopActivity alive through each test and checks that purchases, videos, the clock,
 * the network state and the back key work through the calls of OpJni and the data singletons.
 * Purchases and videos finish only after some time has passed, so those results are read after a
 * wait.
 */
#include "desktop/DesktopActivity.h"

#include "Classes/app/OpJni.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_BuyGoldData.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "engine/io/Http.h"
#include "engine/io/Store.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;

struct DesktopActivityTest : test::Stage {
    desktop::DesktopActivity activity;
};

TEST_F(DesktopActivityTest, PurchasesAndVideosCompleteAfterAMomentWhateverTheSceneDoes) {
    qova_BuyGoldData::SharedBuyGoldData()->buyGold(1);
    qova_BuyGoldData::SharedBuyGoldData()->buyGold(2);
    OpJni::callVideoPlay();
    // The scene in which the orders were placed is gone before they complete, so their completion
    // must not depend on it.
    director().replaceScene(Scene::create());
    tick();
    // One frame later nothing has been paid out yet.
    EXPECT_EQ(UserData::sharedUserData()->GetUserGold(), 50);
    wait(3);
    // Two packs, and a video's five with no map to fly them to.
    EXPECT_EQ(UserData::sharedUserData()->GetUserGold(), 50 + 25 + 275 + 5);
    EXPECT_EQ(store().getInt("NUMBER"), 1);
}

TEST_F(DesktopActivityTest, KnowsTheTimeAndTheNetworkButNoSocialPlugin) {
    EXPECT_EQ(OpJni::getTime(), clock.seconds());
    EXPECT_TRUE(OpJni::toConnect());
    EXPECT_FALSE(qova_FacebookMgr::GetInstance()->IsLogin());
    http().setOffline(true);
    EXPECT_FALSE(OpJni::toConnect());
}

TEST_F(DesktopActivityTest, TheBackKeyThatNoScreenWantsEndsTheGame) {
    OpJni::callOnBackPressed();
    tick();
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
