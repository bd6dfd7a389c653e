// The popup that pays for connecting with friends, opened over the map as the map's opener would, with the
// scripted plugin logging the player in.
#include "Classes/social/qova_FaceBookAwardLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/economy/qova_NewbieLayer.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/social/qova_ConnectLayout.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"
#include "tests/Classes/support/MenuStage.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The store's key for having shown the popup to a player who is logged in. It stays false while
// the popup still asks for a login.
constexpr const char* kOffered = "LEVEL_SCENE_GETCOINS";

// The player starts with 100 gold, so one payment of 50 shows as 150. SetUp() leaves the map
// closed, because level and pack have to be set before it opens.
struct FaceBookAwardTest : MenuStage {
    void SetUp() override {
        user().SetUserRate(2);
        user().SetUserGold(100);
    }
    void openMapAt(int level, bool packTaken = false) {
        user().SetUnlockLevel(level, true);
        if (packTaken) user().SetIsNewbie();
        openMap();
    }
    // As the map would, once its cover has opened.
    void open() {
        // Closing the popup clears this flag, so each open() has to set it again.
        qova_PromotionData::SharedPromotionData()->setShowFaceBookLoginAwardLayer(true);
        map().InitFaceBookAwardLayer(true);
        wait(1);
    }
    std::vector<qova_FaceBookAwardLayer*> popups() { return all<qova_FaceBookAwardLayer>(); }
    bool isShown(std::string_view name) { return named(name).isVisible(); }
    std::size_t offers() { return all<qova_NewbieLayer>().size(); }
};

TEST_F(FaceBookAwardTest, ALoginFromThePopupBringsItBackWithTheGoldOnOffer) {
    openMapAt(10);
    open();
    ASSERT_EQ(popups().size(), 1);
    EXPECT_EQ(popups()[0]->name(), qova_FaceBookAwardLayer::kName);
    EXPECT_EQ(popups()[0]->z(), qova_FaceBookAwardLayer::kMapZ);
    EXPECT_TRUE(isShown("Button_Connect"));
    EXPECT_FALSE(isShown("Button_Getcoins"));
    EXPECT_FALSE(store().getBool(kOffered));
    java.takeCalls();

    tap(named("Button_Connect"));
    EXPECT_THAT(java.takeCalls(), testing::Contains("login(12, null)"));
    wait(kSettle);
    ASSERT_EQ(popups().size(), 1);
    // The login has replaced the popup: there is still one, but it now stands at the height meant
    // for reopening.
    EXPECT_EQ(popups()[0]->z(), qova_FaceBookAwardLayer::kReopenedZ);
    wait(1);
    EXPECT_FALSE(isShown("Button_Connect"));
    EXPECT_TRUE(isShown("Button_Getcoins"));
    EXPECT_TRUE(store().getBool(kOffered)) << "shown to a player who is logged in";

    // Later results of the plugin no longer bring it back.
    qova_FaceBookAwardLayer* shown = popups()[0];
    // The popup must be the very same object afterwards. The gold is still 100, since it takes a
    // tap on the popup's button to pay it.
    plugin.answer(104);
    wait(kSettle);
    EXPECT_THAT(popups(), ElementsAre(shown));
    EXPECT_EQ(user().GetUserGold(), 100);
}

TEST_F(FaceBookAwardTest, WithoutANetworkThePopupGoesAndOpensNothingElse) {
    // From this level on, closing the popup offers the new-player pack, so finding no offer below
    // shows that this way out skips it.
    openMapAt(18);
    open();
    listenFor({"no_internet"});
    activity.online = false;
    tap(named("Button_Connect"));
    EXPECT_THAT(takeHeard(), ElementsAre("no_internet"));
    wait(kSettle);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(offers(), 0);
    EXPECT_EQ(all<qova_ConnectLayout>().size(), 1) << "the connection dialog says why";
    EXPECT_THAT(user().openDialogStack, testing::SizeIs(1));
}

TEST_F(FaceBookAwardTest, TheGoldIsPaidOnceHoweverOftenItIsTapped) {
    plugin.loggedIn = true;
    openMapAt(10);
    open();
    EXPECT_TRUE(store().getBool(kOffered));
    listenFor({"notify_gold_modify", "notify_purchase_succ", "show_add_coins_animation"});
    // Read once before the first tap, so the later taps land on the same spot whatever the popup
    // does meanwhile.
    const Vec2 button = named("Button_Getcoins").worldBounds().centre();
    tap(button);
    tap(button);
    wait(0.1f);
    tap(button);  // while it hides
    EXPECT_EQ(user().GetUserGold(), 150);
    EXPECT_THAT(takeHeard(),
                ElementsAre("notify_gold_modify", "notify_purchase_succ", "show_add_coins_animation"));
    EXPECT_TRUE(qova_PromotionData::SharedPromotionData()->isFaceBookAward());
    EXPECT_EQ(text("gold"), "150");
    EXPECT_TRUE(std::ranges::any_of(all<Label>(), [](const Label* label) { return label->text() == "+50"; }));
    wait(kSettle);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_FALSE(qova_PromotionData::SharedPromotionData()->isShowFaceBookLoginAwardLayer());

    // The map's opener shows it no more.
    open();
    // open() has set the flag to show the popup again, so it is the award already taken that keeps
    // it away.
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(user().GetUserGold(), 150);
}

// From level 18 a player who has not taken the new-player pack is offered it as the popup goes. Only the back
// key closes the popup.
TEST_F(FaceBookAwardTest, ClosingOffersTheNewPlayerPackFromLevel18) {
    // One row for each rule: a level too low, level 18 closed by the button and by the key, and a
    // pack already taken. Nothing here gives the pack back, so the row that takes it has to be the
    // last.
    const struct {
        int level;
        bool packTaken;
        bool byKey;
        std::size_t offers;
    } cases[] = {{17, false, false, 0}, {18, false, false, 1}, {18, false, true, 1}, {18, true, false, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("level {}, pack {}, key {}", each.level, each.packTaken, each.byKey));
        openMapAt(each.level, each.packTaken);
        open();
        pressKey(static_cast<Key>(82));  // the menu key
        wait(kSettle);
        ASSERT_EQ(popups().size(), 1) << "only the back key closes it";
        each.byKey ? pressKey(Key::Back) : tap(named("Button_Close"));
        wait(kSettle);
        EXPECT_THAT(popups(), IsEmpty());
        EXPECT_EQ(offers(), each.offers);
        EXPECT_EQ(covers(), 0) << "the key went to the popup, not the map";
        // The popup has taken its entry back, so what is left on the stack is the pack, if it was
        // offered.
        EXPECT_EQ(user().openDialogStack.size(), each.offers);
        EXPECT_FALSE(qova_PromotionData::SharedPromotionData()->isShowFaceBookLoginAwardLayer());
    }
}

TEST_F(FaceBookAwardTest, OnceTheGoldIsTakenTheMapOffersThePackInstead) {
    qova_PromotionData::SharedPromotionData()->setFaceBookAward(true);
    // The award is marked as taken before either map opens, so the popup stays away both times and
    // the level alone decides on the pack.
    for (const auto& [level, expected] : {std::pair(17, 0), {18, 1}}) {
        SCOPED_TRACE(level);
        openMapAt(level);
        open();
        EXPECT_THAT(popups(), IsEmpty());
        EXPECT_EQ(offers(), expected);
    }
    // Called with false, the opener adds nothing: the one offer counted is the one left from level
    // 18.
    map().InitFaceBookAwardLayer(false);
    wait(1);
    EXPECT_EQ(offers(), 1);
}

}  // namespace
}  // namespace test
