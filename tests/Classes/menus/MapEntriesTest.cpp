// The map's bottom bar and its column of offers, on a map that builds them as the map's set-up does not.
#include "Classes/app/NativeEntries.h"
#include "Classes/app/Notes.h"
#include "Classes/economy/qova_EverySignLayer.h"
#include "Classes/economy/qova_NewbieLayer.h"
#include "Classes/economy/qova_PetLayer.h"
#include "Classes/social/qova_MailLayer.h"
#include "engine/core/Notifications.h"
#include "tests/Classes/support/MenuStage.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct MapEntriesTest : MenuStage {
    void SetUp() override {
        // Keeps the rating prompt from opening over the map.
        user().SetUserRate(2);
        user().SetUserGold(100);
    }
    // The level and the pack are set before the map opens, and the two Init calls then build the
    // entries from them. Clearing the recorded Java calls last leaves each test with only the
    // calls that it causes itself.
    void openMapWithEntries(int level, bool packTaken = false) {
        user().SetUnlockLevel(level, true);
        if (packTaken) user().SetIsNewbie();
        openMap();
        map().InitBottom();
        map().InitSalesPromotion(true);
        java.takeCalls();
    }
    bool isShown(std::string_view name) { return named(name).isVisible(); }
    // The entry and its tip have no names of their own to look up, only number tags below the
    // named item.
    Node& rewards() { return *named("RewardsItem").findChild(11111); }
    Node& tip() { return *rewards().findChild(222); }
    template <class T>
    std::size_t count() {
        return all<T>().size();
    }
    // Reports a purchase through the native entry point, with the pack number as the last part of
    // the product id.
    static void credit(int pack) { native::paySucc(fmt::format("com.larvisto.free.{}", pack)); }
};

// The pack waits for level 18, and today's sale for the pack to be taken.
TEST_F(MapEntriesTest, TheColumnOffersThePackFromLevel18AndThenTheSale) {
    const struct {
        int level;
        bool packTaken;
        bool pack;
        bool sale;
    } cases[] = {{17, false, false, false},
                 {18, false, true, false},
                 // The pack once taken stays taken.
                 {17, true, false, false},
                 {18, true, false, true}};
    // The rows share one user, so the row that still offers the pack has to come before those that
    // take it.
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("level {}, pack taken {}", each.level, each.packTaken));
        openMapWithEntries(each.level, each.packTaken);
        EXPECT_TRUE(rewards().isVisible());
        EXPECT_EQ(isShown("btn_newhand"), each.pack);
        EXPECT_EQ(named<Widget>("btn_newhand").isEnabled(), each.pack);
        EXPECT_EQ(isShown("btn_gold"), each.sale);
        EXPECT_FALSE(isShown("mSalesPromotionItem")) << "the moving icon stands in its place";
    }
}

TEST_F(MapEntriesTest, TheSaleCountsDownToTheEndOfItsDayAndGoesWhenItIsBought) {
    openMapWithEntries(18, true);
    Label* countdown = nullptr;
    // The label is found by its starting text, so this must come before the first count. The
    // countdown itself writes hours without a leading zero and never gives this text at the times
    // below.
    for (Label* label : all<Label>())
        if (label->text() == "00:00:00") countdown = label;
    ASSERT_NE(countdown, nullptr);
    for (const auto& [left, shown] : {std::pair(36000, "10:00:00"), {3725, "1:02:05"}, {59, "0:00:59"}}) {
        // The sale ends at midnight, so the clock is set that many seconds before it: 3725 left is
        // second 82675 of the day, 22:57:55, and shows as 1:02:05.
        const int second = 24 * 3600 - left;
        clock.set({2025, 3, 14, second / 3600, second % 3600 / 60, second % 60});
        map().countBackwardsSalesPromotion();
        EXPECT_EQ(countdown->text(), shown);
    }
    // The last row left the clock 59 seconds before midnight, and one tick falls within the second
    // and a half.
    wait(1.5f);
    EXPECT_EQ(countdown->text(), "0:00:58") << "a tick a second";

    credit(6);
    EXPECT_FALSE(isShown("btn_gold"));
    EXPECT_FALSE(countdown->isVisible());
    wait(2);
    EXPECT_FALSE(isShown("btn_gold")) << "the tick keeps it away";

    // A purchase on a map without the column changes nothing there.
    openMap();
    credit(7);
    tick();
    EXPECT_EQ(scene().findNode("btn_gold"), nullptr);
}

TEST_F(MapEntriesTest, TheSignInTipCallsOnlyWhileTodaysSignInWaitsAndTheMonthHasDaysLeft) {
    openMapWithEntries(10);
    // The tip needs both an open sign-in and fewer than 21 days already collected: 20 still shows
    // it, 21 does not, and with sign-in closed 3 days are no help.
    for (const auto& [open, days, shown] :
         {std::tuple(1, 20, true), {1, 21, false}, {0, 3, false}, {1, 0, true}}) {
        SCOPED_TRACE(fmt::format("open {}, days {}", open, days));
        user().setGetAwardsDayNum(days);
        notifications().post(note::kEverySign, open);
        EXPECT_EQ(tip().isVisible(), shown);
    }
}

// The sale's icon and the rewards entry hold the map's buttons for 1.3 s.
TEST_F(MapEntriesTest, AnEntryOfTheColumnHoldsTheMapsButtonsForAMoment) {
    openMapWithEntries(18, true);
    tap(named("btn_gold"));
    EXPECT_TRUE(sounded("btnClick2"));
    // Both taps fall within the hold, so neither the sign-in screen nor anything else that covers
    // the map may open.
    tap(rewards());
    tap(named("back"));
    wait(0.4f);
    EXPECT_EQ(count<qova_EverySignLayer>(), 0);
    EXPECT_EQ(covers(), 0);
    // With the 0.4 s before it this makes 1.4 s, just past the hold, so the same tap now works.
    wait(1);
    tap(rewards());
    wait(kSettle);
    EXPECT_EQ(count<qova_EverySignLayer>(), 1);
    EXPECT_EQ(all<qova_EverySignLayer>()[0]->parent(), &scene()) << "over the map, not on it";
    // The handlers are called directly, as the open screen is in the way of a tap. Neither a
    // second sign-in screen nor the pet screen may open while one is up.
    map().OnRewardsLayer();
    wait(kSettle);
    EXPECT_EQ(count<qova_EverySignLayer>(), 1);
    map().onPet();
    EXPECT_EQ(count<qova_PetLayer>(), 0);
}

TEST_F(MapEntriesTest, ThePetScreenOpensOnThePetAskedForAndTheSquirrelOtherwise) {
    openMapWithEntries(10);
    for (const auto& [asked, shown] : {std::pair(0, 1001), {1003, 1003}, {1004, 1004}}) {
        SCOPED_TRACE(asked);
        notifications().post(note::kOpenPet, asked);
        wait(kSettle);
        ASSERT_EQ(count<qova_PetLayer>(), 1);
        EXPECT_EQ(all<qova_PetLayer>()[0]->currentPet(), shown);
        // Each round closes its screen, so that the count of one in the next round can only be the
        // screen just asked for.
        tap(named("common_btn_close"));
        wait(kSettle);
        EXPECT_EQ(count<qova_PetLayer>(), 0);
    }
    tap(named("bottom_pet"));
    wait(kSettle);
    EXPECT_EQ(count<qova_PetLayer>(), 1);
    // The last round showed 1004, so the button does not keep the earlier choice but goes back to
    // 1001.
    EXPECT_EQ(user().getTempSelectedPetIndex(), 1001);
    tap(named("common_btn_close"));
    wait(kSettle);

    // Inviting is left to the Java side: one call goes out and no dialog joins the stack.
    tap(named("bottom_invite"));
    EXPECT_THAT(java.takeCalls(), ElementsAre("appInvite()"));
    EXPECT_THAT(user().openDialogStack, IsEmpty());
}

// The mailbox dims the map once, and gives the dim back once, whether it is the mail or the prompt to
// connect.
TEST_F(MapEntriesTest, TheMailButtonFetchesTheMailAndOpensTheMailboxOrItsPrompt) {
    openMapWithEntries(10);
    for (const bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn);
        plugin.loggedIn = loggedIn;
        tap(named("bottom_mail"));
        // The request goes out whether or not the player is logged in; the login only decides
        // which of the two layers opens.
        EXPECT_THAT(java.takeCalls(), testing::Contains(R"(request(10, "/me/apprequests", ""))"));
        EXPECT_TRUE(sounded("btnClick2"));
        wait(kSettle);
        EXPECT_EQ(count<qova_MailLayer>(), loggedIn ? 1 : 0);
        EXPECT_EQ(count<qova_MailLayer2>(), loggedIn ? 0 : 1);
        EXPECT_EQ(user().openDialogStack.size(), 1u);
        pressKey(Key::Back);
        wait(kSettle);
        EXPECT_THAT(user().openDialogStack, IsEmpty());
        EXPECT_EQ(count<qova_MailLayer>() + count<qova_MailLayer2>(), 0);
    }
}

TEST_F(MapEntriesTest, ThePackTakenFromItsIconMakesWayForTheSale) {
    openMapWithEntries(18);
    tap(named("btn_newhand"));
    wait(kSettle);
    ASSERT_EQ(count<qova_NewbieLayer>(), 1);
    // The purchase arrives while the pack's screen is still open. The icons change places at once,
    // and the screen closes by itself afterwards.
    credit(10);
    EXPECT_FALSE(isShown("btn_newhand"));
    EXPECT_TRUE(isShown("btn_gold"));
    wait(kSettle);
    EXPECT_EQ(count<qova_NewbieLayer>(), 0);
    EXPECT_THAT(user().openDialogStack, IsEmpty());
}

}  // namespace
}  // namespace test
