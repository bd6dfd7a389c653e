// The new-player pack and today's sale, opened over the map as its openers would, bought through the
// recording activity and refused.
#include "Classes/app/NativeEntries.h"
#include "Classes/economy/qova_NewbieLayer.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/economy/qova_SalesPromitionLayer.h"
#include "Classes/menus/qova_MainScene.h"
#include "engine/core/Director.h"
#include "engine/io/Store.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Timeline.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/Classes/support/Play.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// These numbers are the slots that GetPropCnt and SetPropCnt take. boosters() lists them in slot
// order, so {1, 2, 2, 2} reads as one mallet and two each of firecracker, bottle and wand.
constexpr int kBottle = 3;
constexpr int kWand = 4;
constexpr int kFirecracker = 2;
constexpr int kMallet = 1;
const test::Drawing kAnyBoard{.board = {"?????", "?????", "?????", "?????", "?????"}};

struct OffersTest : test::MenuStage {
    void SetUp() override {
        user().SetUnlockLevel(20);
        // Level 20 asks for a rating; this player has rated.
        user().SetUserRate(2);
        user().SetUserGold(100);
        for (int booster = 1; booster <= 4; ++booster) user().SetPropCnt(booster, 1);
        openMap();
        // Opening the map may itself call the recording activity. Those calls are dropped here, so
        // the exact and empty lists checked later hold only what a test caused.
        java.takeCalls();
    }

    template <class T>
    std::size_t count() {
        return all<T>().size();
    }
    std::vector<int> boosters() {
        return {user().GetPropCnt(kMallet), user().GetPropCnt(kFirecracker), user().GetPropCnt(kBottle),
                user().GetPropCnt(kWand)};
    }
    // Plays the store's answer by calling the native entry directly, so no purchase has to be
    // started first. Pack 10 becomes "com.larvisto.free.10".
    static void credit(int pack) { native::paySucc(fmt::format("com.larvisto.free.{}", pack)); }
    // Holds a level only while a test needs one. It is built on this fixture and, being a member
    // of it, is destroyed before the stage underneath.
    std::optional<test::Play> play;

    void openNewbie() {
        map().showNewbie();
        wait(kSettle);
        ASSERT_EQ(count<qova_NewbieLayer>(), 1);
    }
    void openSale() {
        map().addChild(qova_SalesPromitionLayer::create(), 20);
        wait(1.5f);
        ASSERT_EQ(count<qova_SalesPromitionLayer>(), 1);
    }
    // The back key leads from the map to the title once nothing counts as open.
    void expectBackKeyWorks() {
        // The stack is checked before the key is pressed: an entry left behind by a closed pop-up
        // would keep the map from answering.
        EXPECT_THAT(user().openDialogStack, IsEmpty());
        pressKey(Key::Back);
        EXPECT_EQ(covers(), 1);
    }
};

TEST_F(OffersTest, TheNewPlayerPackIsBoughtOnceAndItsBoostersComeWithTheFirstCredit) {
    openNewbie();
    EXPECT_THAT(user().openDialogStack, testing::SizeIs(1));
    // This pop-up does not close on the back key, and it keeps the key from the map: the layer
    // stays and no cover comes up. Only its own buttons or a credited pack end it.
    pressKey(Key::Back);
    wait(kSettle);
    EXPECT_EQ(count<qova_NewbieLayer>(), 1);
    EXPECT_EQ(covers(), 0);

    // Each tap launches a purchase of its own, so two taps give two identical calls. The pop-up
    // does not lock its button while it waits for the store.
    tap(named("btn_ok"));
    tap(named("btn_ok"));
    EXPECT_THAT(java.takeCalls(), ElementsAre(R"(callLaunchPurchaseFlow("com.larvisto.free.10"))",
                                              R"(callLaunchPurchaseFlow("com.larvisto.free.10"))"));
    wait(kSettle);
    EXPECT_EQ(count<qova_NewbieLayer>(), 1) << "open until the store answers";

    // Another pack leaves the offer open.
    credit(1);
    EXPECT_EQ(user().GetUserGold(), 125);
    wait(kSettle);
    EXPECT_EQ(count<qova_NewbieLayer>(), 1);

    credit(10);
    // Pack 10 is worth 50 gold: 125 from the step before becomes 175. The mallet count stays at 1,
    // because this pack adds only the other three boosters.
    EXPECT_EQ(user().GetUserGold(), 175);
    EXPECT_TRUE(user().GetIsNewbie());
    EXPECT_EQ(boosters(), (std::vector{1, 2, 2, 2}));
    // Counts the armatures that are playing "add" at the moment of the call. It is a lambda
    // because it is asked twice: right after the first credit, before any frame has run, and again
    // once everything has ended.
    const auto celebrating = [this] {
        return std::ranges::count_if(all<Armature>(),
                                     [](const Armature* shown) { return shown->movement() == "add"; });
    };
    EXPECT_EQ(celebrating(), 1);
    wait(kSettle);
    EXPECT_EQ(count<qova_NewbieLayer>(), 0);

    // A second answer credits its gold, but the pack's boosters have been handed out.
    credit(10);
    // 175 + 50 = 225. Gold follows each answer of the store, while the boosters depend on the
    // newbie mark, which the first credit has set.
    EXPECT_EQ(user().GetUserGold(), 225);
    EXPECT_EQ(boosters(), (std::vector{1, 2, 2, 2}));
    wait(3);
    EXPECT_EQ(celebrating(), 0);
    expectBackKeyWorks();
}

// The store may answer once the player has left the map: the pack is taken there and then, boosters and all,
// and a map that comes later hands nothing out again.
TEST_F(OffersTest, ThePackCompletedAwayFromTheMapBringsItsBoostersWhereverItLands) {
    // Each entry leaves the map in its own way. The level is kept in the play member, so it lives
    // on after the function returns.
    const std::pair<const char*, std::function<void()>> places[] = {
        {"the title", [this] { director().replaceScene(qova_MainScene::scene()); }},
        {"a level", [this] { play.emplace(*this, kAnyBoard, test::Play::Host::PlayScene); }},
    };
    for (const auto& [where, go] : places) {
        SCOPED_TRACE(where);
        go();
        wait(kSettle);
        // The case is about a credit with no map alive to receive it, so a map still present would
        // make the rest of the round meaningless.
        ASSERT_TRUE(all<qova_LevelScene>().empty());
        // The round before has taken the pack, so the mark is written back through its key and the
        // boosters return to one each. Without this the second place would get gold only.
        user().SetValueByKey("SetIsNewbie", "0");  // not taken
        for (int booster = 1; booster <= 4; ++booster) user().SetPropCnt(booster, 1);
        // Gold is not reset between the places, so it is measured from here: the first round goes
        // 100, 150, 200 and the second starts at 200.
        const int gold = user().GetUserGold();
        credit(10);
        EXPECT_EQ(user().GetUserGold(), gold + 50);
        EXPECT_TRUE(user().GetIsNewbie());
        EXPECT_EQ(boosters(), (std::vector{1, 2, 2, 2}));

        // The map is opened only after the pack was taken elsewhere. A further credit there brings
        // the gold to 100 above the start, and the boosters stay as they were.
        openMap();
        credit(10);
        EXPECT_EQ(user().GetUserGold(), gold + 100);
        EXPECT_EQ(boosters(), (std::vector{1, 2, 2, 2}));
        play.reset();
    }
}

TEST_F(OffersTest, TheNewPlayerPackRefusedCostsNothing) {
    openNewbie();
    tap(named("btn_close"));
    wait(kSettle);
    EXPECT_EQ(count<qova_NewbieLayer>(), 0);
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    EXPECT_EQ(user().GetUserGold(), 100);
    EXPECT_FALSE(user().GetIsNewbie());
    EXPECT_EQ(boosters(), (std::vector{1, 1, 1, 1}));
    expectBackKeyWorks();
}

TEST_F(OffersTest, TodaysSaleShowsItsPicturesAndSellsItsPack) {
    // Type picks the pictures, pack is the product sold, and gold is what it credits. Type 2, for
    // example, shows cuxiao_price_2.png and sells pack 7 for 575 gold.
    const struct {
        int type;
        int pack;
        int gold;
    } sales[] = {{1, 6, 275}, {2, 7, 575}, {3, 8, 1475}, {4, 9, 3125}};
    // A running total, since the rounds share one player: 100, 375, 950, 2425 and finally 5550.
    int gold = user().GetUserGold();
    for (const auto& sale : sales) {
        SCOPED_TRACE(sale.type);
        // Type and time are set before the layer is created, because the pictures checked below
        // belong to this type.
        qova_PromotionData::SharedPromotionData()->setLastPromotionType(sale.type);
        qova_PromotionData::SharedPromotionData()->setLastPtomotionTime(qova_PromotionData::GetTime());
        openSale();
        EXPECT_TRUE(named("Panel_1").isVisible());
        EXPECT_TRUE(Timeline::of(*named("Panel_1").parent()).isPlaying("static"));
        EXPECT_EQ(named<Sprite>("cuxiao_price").picture(),
                  pictures().get(fmt::format("UI/SalesPromotionUI/cuxiao_price_{}.png", sale.type)));
        EXPECT_EQ(named<Sprite>("cuxiao_coins").picture(),
                  pictures().get(fmt::format("UI/SalesPromotionUI/cuxiao_coins_{}.png", sale.type)));

        tap(named("Button_get"));
        EXPECT_THAT(java.takeCalls(),
                    ElementsAre(fmt::format(R"(callLaunchPurchaseFlow("com.larvisto.free.{}"))", sale.pack)));
        // Starting the purchase leaves the pop-up open. Only the credit removes it, and one tick
        // is enough, where the new-player pack is given the full settling time.
        EXPECT_EQ(count<qova_SalesPromitionLayer>(), 1);
        credit(sale.pack);
        gold += sale.gold;
        EXPECT_EQ(user().GetUserGold(), gold);
        tick();
        EXPECT_EQ(count<qova_SalesPromitionLayer>(), 0) << "gone at once";
        EXPECT_THAT(user().openDialogStack, IsEmpty());
        // The credit also writes the time of purchase, which must equal the clock's present
        // reading.
        EXPECT_EQ(store().getText("BuyTime"), qova_PromotionData::GetTime());
    }
    expectBackKeyWorks();
}

TEST_F(OffersTest, TodaysSaleRefusedAsksForNoShopAndAnyKeyClosesIt) {
    listenFor({"notify_open_shop", "notify_shop_closed"});
    // The close button comes first, then the back key. Both must post the same two notifications
    // in the same order, and the -1 is the value carried by the first.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        openSale();
        byKey ? pressKey(Key::Back) : tap(named("Button_Close"));
        EXPECT_EQ(count<qova_SalesPromitionLayer>(), 1) << "while it hides";
        wait(kSettle);
        EXPECT_EQ(count<qova_SalesPromitionLayer>(), 0);
        EXPECT_THAT(takeHeard(), ElementsAre("notify_open_shop:-1", "notify_shop_closed"));
        EXPECT_EQ(covers(), 0) << "the key went to the pop-up, not the map";
        EXPECT_EQ(screen(), "map");
    }
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    EXPECT_EQ(user().GetUserGold(), 100);

    // Any pack that is credited takes it away.
    openSale();
    // Pack 1 is none of the four sale packs, yet it closes the sale as well. It brings its own 25
    // gold, so 100 becomes 125.
    credit(1);
    tick();
    EXPECT_EQ(count<qova_SalesPromitionLayer>(), 0);
    EXPECT_EQ(user().GetUserGold(), 125);
    expectBackKeyWorks();
}

}  // namespace
