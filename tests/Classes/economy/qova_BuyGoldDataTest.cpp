/*
 * Follows a gold purchase at both ends: a pack code leaves as a purchase call to Java, and a
 * finished purchase comes back through native::paySucc. The second test sends a table of product
 * ids through one set of listeners, so each row has to empty what was heard and played before the
 * next row starts.
 */
#include "Classes/economy/qova_BuyGoldData.h"

#include "Classes/app/NativeEntries.h"
#include "Classes/app/qova_SoundController.h"
#include "Classes/economy/qova_PromotionData.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/support/AudioRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

using testing::ElementsAre;

using PacksTest = test::GameStage;

// Codes 10001, 10 and 10009 launch packs 1, 10 and 9, so a code above 10000 loses 10000. By that
// rule 10000 and 10011 would give 0 and 11, outside the packs.
TEST_F(PacksTest, ACodeNamesItsPackOrNothing) {
    for (const int code : {10001, 10, 10009, 10000, 0, 10011, -1, -9999}) {
        qova_BuyGoldData::SharedBuyGoldData()->buyGold(code);
    }
    EXPECT_THAT(java.takeCalls(), ElementsAre(R"(callLaunchPurchaseFlow("com.larvisto.free.1"))",
                                              R"(callLaunchPurchaseFlow("com.larvisto.free.10"))",
                                              R"(callLaunchPurchaseFlow("com.larvisto.free.9"))"));
}

// Pack 1 stands twice because a repeated purchase must be credited again. The unknown "1x" credits
// 0 gold, yet still goes through the whole round of notifications.
TEST_F(PacksTest, EachCompletionIsCreditedAnnouncedAndReported) {
    const struct {
        const char* pack;
        int gold;
        bool isSale;
        const char* announcement;
        const char* analytics;
    } cases[] = {
        {"1", 25, false, "notify_purchase_succ:1", "pay(0.99, 1, 25) event(gold_1) "},
        {"1", 25, false, "notify_purchase_succ:1", "pay(0.99, 1, 25) event(gold_1) "},
        {"2", 275, false, "notify_purchase_succ:2", "pay(9.99, 1, 275) event(gold_10) "},
        {"3", 575, false, "notify_purchase_succ:3", "pay(19.99, 1, 575) event(gold_20) "},
        {"4", 1475, false, "notify_purchase_succ:4", "pay(49.99, 1, 1475) event(gold_50) "},
        {"5", 3125, false, "notify_purchase_succ:5", "pay(99.99, 1, 3125) event(gold_100) "},
        {"6", 275, true, "notify_purchase_succ:6", "pay(7.99, 1, 275) event(sale_buy, 10) "},
        {"7", 575, true, "notify_purchase_succ:7", "pay(15.99, 1, 575) event(sale_buy, 20) "},
        {"8", 1475, true, "notify_purchase_succ:8", "pay(39.99, 1, 1475) event(sale_buy, 50) "},
        {"9", 3125, true, "notify_purchase_succ:9", "pay(79.99, 1, 3125) event(sale_buy, 100) "},
        {"10", 50, false, "newbie_ok", "pay(1.99, 1, 50) "},
        {"1x", 0, false, "notify_purchase_succ", "pay(0, 1, 0) "},
    };
    test::AudioRecorder speakers;
    qova_SoundController::shareSoundController()->InitSoundData("JSON/sound.json");
    listenFor({"notify_gold_modify", "notify_purchase_succ", "newbie_ok", "close_salespromotion_layout",
               "sales_promotion_suc"});
    // Filled in while the notification is delivered, so it shows that the gold was credited before
    // anyone was told.
    int goldWhenTold = 0;
    add(engine::Node::create())->observe("notify_gold_modify", [&](int) {
        goldWhenTold = user().GetUserGold();
    });

    for (const auto& row : cases) {
        SCOPED_TRACE(row.pack);
        // Row 10 follows a sale. Without this minute the stamp left by row 9 would still equal the
        // present time and read as a sale.
        clock.advance(60);
        const int before = user().GetUserGold();
        test::LogCapture log;
        native::paySucc(std::string("com.larvisto.free.") + row.pack);

        EXPECT_EQ(goldWhenTold, before + row.gold);
        EXPECT_THAT(takeHeard(), ElementsAre("notify_gold_modify", row.announcement,
                                             "close_salespromotion_layout", "sales_promotion_suc"));
        EXPECT_EQ(engine::store().getText("BuyTime") == qova_PromotionData::GetTime(), row.isSale);
        // The exchange empties the recorder, so a row is judged by its own sound.
        EXPECT_THAT(std::exchange(speakers.effects, {}), ElementsAre("Sound/buy.ogg"));
        std::string analytics;
        for (const std::string& line : log.notes) {
            // The prefix is 11 characters long. Each note gets a trailing space, which is why the
            // expected strings end in one.
            if (line.starts_with("analytics: ")) analytics += line.substr(11) + " ";
        }
        EXPECT_EQ(analytics, row.analytics);
    }
}

}  // namespace
