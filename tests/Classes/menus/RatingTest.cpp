// The rating prompt on the map, played through touches: it comes once, at the level that the rating table
// marks, and pays its gold once for a visit to the store.
#include "Classes/app/Tags.h"
#include "Classes/menus/qova_rateLayer.h"
#include "tests/Classes/support/MenuStage.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMarked = 20;

struct RatingTest : MenuStage {
    void SetUp() override {
        user().SetUnlockLevel(kMarked, true);
        user().SetUserGold(100);
    }
    qova_rateLayer* prompt() { return map().findChild<qova_rateLayer>(dialogTag::kRate); }
    Node& visible(std::string_view name) { return named(name); }

    // The prompt has gone, and the map's back key leads to the title again.
    void expectMapFree() {
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_TRUE(user().openDialogStack.empty());
        pressKey(Key::Back);
        wait(kSettle);
        EXPECT_EQ(screen(), "title");
    }
};

TEST_F(RatingTest, ComesOnceAtTheMarkedLevelAndNotWhenRatedOrElsewhere) {
    struct Case {
        int unlocked;
        int rateState;
        bool asks;
    };
    for (const auto& [unlocked, rateState, asks] : {Case{kMarked, kMarked, false},
                                                    {kMarked, qova_rateLayer::kRated, false},
                                                    {kMarked - 1, 0, false},
                                                    {kMarked + 1, 0, false},
                                                    {kMarked, 0, true}}) {
        SCOPED_TRACE(testing::Message() << unlocked << " " << rateState);
        user().SetUnlockLevel(unlocked, true);
        user().SetUserRate(rateState);
        openMap(qova_LevelScene::autoSelectScene());
        EXPECT_EQ(prompt() != nullptr, asks);
        // The prompt stands in for the level's dialog that the map was asked for.
        EXPECT_EQ(map().findChild(dialogTag::kPreLevel) == nullptr, asks);
        EXPECT_EQ(user().GetUserRate(), asks ? unlocked : rateState);
        if (asks) {
            EXPECT_EQ(prompt()->z(), 20);
            EXPECT_EQ(user().openDialogStack.size(), 1);
            pressKey(Key::Back);
            wait(kSettle);
            EXPECT_EQ(prompt(), nullptr);
            EXPECT_EQ(user().GetUserRate(), unlocked) << "closing keeps the level at which it asked";
        }
    }
    // The next visit asks no more.
    openMap();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(user().GetUserGold(), 100);
    expectMapFree();
}

TEST_F(RatingTest, RatingPaysItsGoldOnceAndOpensTheStore) {
    openMap();
    ASSERT_NE(prompt(), nullptr);
    listenFor({"notify_gold_modify", "notify_purchase_succ"});
    EXPECT_EQ(prompt()->rating(), 5);
    for (int star = 1; star <= 5; ++star) EXPECT_TRUE(visible(fmt::format("star{}_2", star)).isVisible());
    java.takeCalls();

    // A star is only to look at; the button is tapped again while the prompt goes.
    tap(named("star2_1"));
    EXPECT_EQ(user().GetUserGold(), 100);
    const Vec2 ok = named("btn_ok").worldBounds().centre();
    tap(ok);
    tap(ok);
    pressKey(Key::Back);
    tick(3);
    tap(ok);
    EXPECT_EQ(user().GetUserGold(), 100 + qova_rateLayer::kReward);
    EXPECT_THAT(takeHeard(), ElementsAre("notify_gold_modify", "notify_purchase_succ:25"));
    EXPECT_THAT(java.takeCalls(), ElementsAre("callViewInMarket()"));
    EXPECT_EQ(user().GetUserRate(), qova_rateLayer::kRated);
    EXPECT_TRUE(sounded("btnClick"));
    wait(kSettle);
    expectMapFree();

    openMap();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(user().GetUserGold(), 100 + qova_rateLayer::kReward);
}

TEST_F(RatingTest, OfflineAHintStandsInPlaceOfTheButtonUntilTheNetworkComesBack) {
    activity.online = false;
    openMap();
    ASSERT_NE(prompt(), nullptr);
    EXPECT_FALSE(named("btn_ok").isVisible());
    EXPECT_TRUE(named("txt_tips").isVisible());
    const Vec2 ok = named("btn_ok").worldBounds().centre();
    tap(ok);
    EXPECT_EQ(user().GetUserGold(), 100);

    activity.online = true;
    wait(1.05f);
    EXPECT_TRUE(named("btn_ok").isVisible());
    EXPECT_FALSE(named("txt_tips").isVisible());
    activity.online = false;
    wait(1.05f);
    EXPECT_FALSE(named("btn_ok").isVisible());

    java.takeCalls();
    tap(named("btn_close"));
    EXPECT_TRUE(sounded("btnClick2"));
    wait(kSettle);
    EXPECT_EQ(user().GetUserGold(), 100);
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    EXPECT_EQ(user().GetUserRate(), kMarked);
    expectMapFree();
}

}  // namespace
}  // namespace test
