// What a price pays for, and the mark that says it was paid, reach the save in one commit: a kill can come
// between any two commits, and a save that holds only one half either charges for nothing or pays twice.
#include "Classes/app/NativeEntries.h"
#include "Classes/economy/qova_EverySignLayer.h"
#include "Classes/economy/qova_PetLayer.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/social/SocialCodes.h"
#include "Classes/social/qova_FaceBookAwardLayer.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/support/SaveLog.h"

namespace test {
namespace {

using namespace engine;

constexpr int kSquirrel = 1001;
constexpr int kBird = 1004;
constexpr int kMallet = 1;
// The level whose unlocking brings the free mallets. The loop below unlocks only up to 5, so the
// level starts out not yet reached.
constexpr int kMalletArrives = 7;

struct SavedWhole : MenuStage {
    void openPets(int pet) {
        // The pet is selected before the layer is made, so that the button tapped later belongs to
        // that pet.
        user().setLastSelectedPetIndex(pet);
        map().addChild(qova_PetLayer::create(), 20);
        wait(kSettle);
    }
    static void credit(int pack) { native::paySucc(fmt::format("com.larvisto.free.{}", pack)); }
};

TEST_F(SavedWhole, EachPurchaseOrSignInIsOneCommit) {
    // One row of the table. prepare brings the game to the brink of the change and is not
    // measured, act makes the change, and done tells whether both halves of it are there. done is
    // a plain function pointer, so its lambda cannot capture and reads only what is reachable
    // statically.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> act;
        bool (*done)();
    };
    const Case cases[] = {
        // Before the two hours of unlimited lives below, which would stop the clock.
        {"a life that comes back on the map",
         [this] {
             user().SetUserLives(10);
             // Puts the last life so far back that the next is due in 2 seconds. Half a second
             // passes here and 2 more in act, so exactly one life falls due while commits are
             // counted: 10 becomes 11.
             user().SetLastUseLifeTime(UserData::getCurrentTime() - user().GetLifeRecoverTime() + 2);
             wait(0.5f);
         },
         [this] { wait(2); }, [] { return user().GetUserLives() == 11; }},
        {"the lives that a level costs",
         [this] {
             user().SetUserLives(10);
             // Only 5 seconds have gone by on the life clock, so no life comes back to blur the
             // change from 10 to 9.
             user().SetLastUseLifeTime(UserData::getCurrentTime() - 5);
             tick();
         },
         [] { user().reduceLives(1); }, [] { return user().GetUserLives() == 9; }},
        {"a squirrel unlocked for hazelnuts",
         [this] {
             // Unlocking costs 2 of the 5 hazelnuts, which leaves the 3 that done looks for.
             user().setLootItemCnt(1, 5);
             openPets(kSquirrel);
         },
         [this] { tap(named("pet_btn_unlock")); },
         [] { return user().getPetLevel(kSquirrel) == 1 && user().getLootItemCnt(1) == 3; }},
        {"a bird unlocked for gold",
         [this] {
             // The bird costs 275 gold, so 300 leaves 25.
             user().SetUserGold(300);
             openPets(kBird);
         },
         [this] { tap(named("pet_btn_unlock")); },
         [] { return user().getPetLevel(kBird) == 1 && user().GetUserGold() == 25; }},
        {"a squirrel raised for stars",
         [this] {
             user().setPetLevel(kSquirrel, 1);
             // Four levels with 3 stars each give 12 stars. Raising the squirrel to level 2 uses
             // 10 of them.
             for (int level = 1; level <= 4; ++level) user().SetLevelStarNum(level, 3);
             openPets(kSquirrel);
         },
         [this] { tap(named("pet_btn_upgrade")); },
         [] { return user().getPetLevel(kSquirrel) == 2 && user().getUsedStars() == 10; }},
        {"a pack on the offer of unlimited lives",
         [this] {
             // The shop is opened and the purchase started beforehand, so only the store's answer
             // is measured. That answer must save the gold and the start of the unlimited lives
             // together.
             tap(named("add_gold"));
             wait(kSettle);
             tap(named("shop_btn_buy_3"));
         },
         [] { credit(3); },
         [] {
             return user().GetUserGold() == 100 + 575 &&
                    qova_PromotionData::SharedPromotionData()->isUnderUnlimitedLifeStatus() &&
                    !store().getText("UnlimitedLifeStartTime").empty();
         }},
        {"today's sale", [] {}, [] { credit(7); },
         [] { return user().GetUserGold() == 100 + 575 && store().getBool("isBuyToday"); }},
        {"the free mallets that come with the first level after they arrive",
         [this] {
             // Once before it arrives, so that all that every level writes as it starts is written already.
             user().SetSelectLevel(kMalletArrives);
             // Level 7 is started while it is still locked, so the mallets are not given yet. Only
             // then is it unlocked, and the start in act differs from this one by the gift alone.
             director().replaceScene(qova_GameScene::scene());
             tick();
             user().SetUnlockLevel(kMalletArrives, true);
         },
         [this] {
             director().replaceScene(qova_GameScene::scene());
             tick();
         },
         [] { return user().getIsPropLevel(kMallet) == 1 && user().GetPropCnt(kMallet) == 3; }},
        {"the gold for connecting with friends",
         [this] {
             plugin.loggedIn = true;
             // The award layer is asked for only after the plugin reports a login and the award is
             // marked to be shown. The button that act taps belongs to that layer.
             qova_PromotionData::SharedPromotionData()->setShowFaceBookLoginAwardLayer(true);
             map().InitFaceBookAwardLayer(true);
             wait(1);
         },
         [this] { tap(named("Button_Getcoins")); },
         [] {
             return user().GetUserGold() == 100 + qova_FaceBookAwardLayer::kReward &&
                    qova_PromotionData::SharedPromotionData()->isFaceBookAward();
         }},
        {"a day signed in that is not a reward day",
         [this] {
             user().setGetAwardsDayNum(1);
             // The last sign-in is the day before the test clock's today, with a count of 1.
             // Signing in today therefore raises the count to 2.
             user().setGetAwardsDay(20250313);
             scene().addChild(qova_EverySignLayer::create(), qova_EverySignLayer::kZ);
             wait(1);
         },
         [this] {
             const LocalTime today = clock.localNow();
             // The day comes from the web date that the plugin answers with, so the answer is
             // built from the test clock. Two ticks let the layer act on it.
             plugin.answer(social::kWebDate, fmt::format("{}/{}/{}", today.year, today.month, today.day));
             tick(2);
         },
         [] { return user().getGetAwardsDayNum() == 2 && user().getGetAwardsDayData() == 20250314; }},
    };
    // The rows run one after another on the same save, so what a row leaves behind is still there
    // for the next. Gold is set back to 100 each time, which is why done can compare with fixed
    // totals.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        user().SetUnlockLevel(5, true);
        user().SetUserGold(100);
        openMap();
        row.prepare();
        // The log is started after prepare, so the commits made while setting up are not counted.
        SaveLog log(saveFolder.path());
        row.act();
        // Checked together with the count: one commit proves nothing if the change never happened,
        // and the change alone does not show whether it was saved in two steps.
        EXPECT_TRUE(row.done());
        EXPECT_EQ(log.takeCommits(), 1);
    }
}

}  // namespace
}  // namespace test
