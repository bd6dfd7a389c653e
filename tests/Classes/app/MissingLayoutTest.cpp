// Every screen and dialog with its layout file missing, and with it broken. Either way that is one miss,
// nothing opens in its place, nothing crashes, and the screen underneath goes on working as though it had
// never been asked for.
#include <filesystem>

#include "Classes/app/Notes.h"
#include "Classes/app/UIUtil.h"
#include "Classes/economy/qova_BuyLifeLayer.h"
#include "Classes/economy/qova_EverySignLayer.h"
#include "Classes/economy/qova_PetSkillLayer.h"
#include "Classes/economy/qova_PropStoreLayer.h"
#include "Classes/economy/qova_SalesPromitionLayer.h"
#include "Classes/menus/qova_MainScene.h"
#include "Classes/social/SocialCodes.h"
#include "Classes/social/qova_AskLife.h"
#include "Classes/social/qova_ConnectFacebook.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "Classes/social/qova_InviteLayer.h"
#include "Classes/social/qova_MailLayer.h"
#include "Classes/tutorial/qova_PlayLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "tests/Classes/support/MenuStage.h"

namespace test {
namespace {

using namespace engine;
using playtest::currentScreen;
using playtest::Player;
using playtest::playScene;
using playtest::Screen;

// Missing takes the file out of the resource tree; Broken leaves a file there whose JSON stops
// halfway.
enum class Fault { Missing, Broken };

// Declared ahead because a Layout holds a function that takes the fixture, while the fixture has a
// Layout as its parameter.
class MissingLayouts;

struct Layout {
    const char* what;
    // Relative to the resource root. It serves both to damage the file and, after the word
    // "layout", as the exact text of the miss that the test expects.
    const char* file;
    // Goes there as a player would where some screen opens it, and checks what lies underneath.
    void (*visit)(MissingLayouts&);
};

// GoogleTest finds this by its name and argument type, and shows the path in messages where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.file;
}

class MissingLayouts : public MenuStage, public testing::WithParamInterface<std::tuple<Layout, Fault>> {
public:
    static constexpr int kBoosterLevel = 8;
    // For the rows of the table.
    using MenuStage::all;
    using MenuStage::java;
    using MenuStage::kSettle;
    using MenuStage::listenFor;
    using MenuStage::map;
    using MenuStage::named;
    using MenuStage::plugin;
    using MenuStage::speaker;
    using MenuStage::takeHeard;
    using MenuStage::tapLevel;
    using MenuStage::user;
    using MenuStage::writeLevel;

    // Damages the one layout before the visit opens any screen, so the first attempt to load it
    // already meets the fault.
    void SetUp() override {
        keepShippedTutorialsOut(*this, {1, kBoosterLevel, 20});
        const auto& [layout, fault] = GetParam();
        // The text breaks off after "type":, so it cannot be parsed. The rows with a .csb file get
        // the same text under that name.
        if (fault == Fault::Broken) return resources.write(layout.file, R"({"root": {"type": )");
        hideBaked(layout.file);
        // The whole list of folders is replaced. The baked tree itself is not in it, only the
        // linked copy, so a lookup cannot find the hidden file there.
        files().setResourceFolders({resources.path(), hidden_.path()});
    }

    // Opens the map with a known number of lives and amount of gold. The defaults suit rows that
    // just need a working map; rows about the life shop pass 5 lives instead.
    void toMap(int lives = 100, int gold = 0) {
        openMap();
        ASSERT_TRUE(player.waitFor(Screen::Map));
        user().SetLastUseLifeTime(UserData::getCurrentTime());
        user().SetUserLives(lives);
        user().SetUserGold(gold);
        // The values above were set straight on the user's data, so the two notes are posted by
        // hand to announce them to whatever is on the map.
        notifications().post(note::kLifeModify);
        notifications().post(note::kGoldModify);
        wait(1);
    }

    // Nothing counts as open, so the back key leaves for the title.
    void expectMapWorks() {
        // Has to hold before the key is pressed: from another screen, reaching the title would say
        // nothing about the map.
        ASSERT_EQ(currentScreen(), Screen::Map);
        EXPECT_EQ(user().openDialogStack.size(), 0u);
        pressKey(Key::Back);
        EXPECT_TRUE(player.waitFor(Screen::Title)) << "the back key is dead";
    }

    // What would open the dialog, after which nothing is heard: there is no dialog to hear opening.
    template <class Open>
    void expectSilent(Open open) {
        // Drops what was heard on the way here, so that only sounds from `open` and the wait after
        // it count. A tap made inside `open` must be silent too.
        speaker.effects.clear();
        open();
        wait(kSettle);
        EXPECT_THAT(speaker.effects, testing::IsEmpty()) << "a dialog that is not there was heard opening";
    }

    // Leaves the player inside `level`, with levels up to kBoosterLevel unlocked whichever one is
    // entered. Callers wrap it in ASSERT_NO_FATAL_FAILURE, because a failed ASSERT in here returns
    // from this function and would otherwise let the row go on outside a level.
    void toLevel(int level) {
        user().SetUnlockLevel(kBoosterLevel, true);
        toMap();
        // An empty result means that the level was entered; a refusal comes back as a value, as
        // the PlayScreen row shows.
        ASSERT_FALSE(player.enter(level).has_value());
    }

    // Being on the play screen is not enough: a level left paused or covered would still be on it,
    // so a real move is made.
    void expectLevelWorks() {
        EXPECT_EQ(currentScreen(), Screen::Play);
        EXPECT_TRUE(player.makeMove()) << "the level takes no move";
    }

    Player player{*this, 1};

private:
    // A copy of the baked tree that lacks `file`, made of links to all that lies beside its way down.
    void hideBaked(const std::filesystem::path& file) const {
        // Walks down `file` one step at a time. For UI/LevelUI/map_frame.json it links all that
        // lies beside UI, then all beside LevelUI inside a new UI, then all beside map_frame.json
        // inside a new LevelUI.
        std::filesystem::path from = bakedResources();
        std::filesystem::path to = hidden_.path();
        for (const auto& step : file) {
            for (const auto& entry : std::filesystem::directory_iterator(from)) {
                // The step itself is left out. A link to a folder on the way down would bring the
                // hidden file back with it.
                if (entry.path().filename() != step)
                    std::filesystem::create_directory_symlink(entry.path(), to / entry.path().filename());
            }
            from /= step;
            to /= step;
            // A real folder, not a link, since the next round creates links inside it and through
            // a link they would land in the baked tree. At the last step `from` is the file
            // itself, so nothing is created, and that is the gap.
            if (std::filesystem::is_directory(from)) std::filesystem::create_directory(to);
        }
    }

    TempFolder hidden_;
};

// The dialogs that no screen of the game opens yet, built on the map as the tour builds them.
template <class Dialog>
void builtOnTheMap(MissingLayouts& t) {
    t.toMap();
    Node* dialog = Dialog::create();
    // EXPECT and not ASSERT, so the row goes on after a failure; when all is well, the null
    // pointer is what addChild receives next, and the map has to survive that as well.
    EXPECT_EQ(dialog, nullptr) << "a dialog without its layout is built all the same";
    t.map().addChild(dialog, UIUtil::kDimZ);
    t.wait(MissingLayouts::kSettle);
    t.expectMapWorks();
}

// The map's mail button, which its set-up does not build. With no mailbox to show, nothing is heard and no
// mail is asked for.
void mailFromTheMap(MissingLayouts& t, bool loggedIn) {
    // Set before the map opens and before the login is first looked at, so that both see the same
    // answer. It decides which of the two mailbox layouts the row reaches.
    t.plugin.loggedIn = loggedIn;
    t.toMap();
    // The first look at the login asks for everything, the mail too.
    qova_FacebookMgr::GetInstance()->IsLogin();
    // Throws away the calls made by that first look. What is left for the check below can then
    // come only from onMail().
    t.java.takeCalls();
    t.speaker.effects.clear();
    t.map().onMail();
    t.wait(MissingLayouts::kSettle);
    EXPECT_THAT(t.java.takeCalls(), testing::IsEmpty());
    EXPECT_THAT(t.speaker.effects, testing::IsEmpty());
    t.expectMapWorks();
}

// Gold and the four kinds of booster added together, so that a reward of either sort raises the
// sum and the caller need not know which one was paid.
int rewardsHeld(UserData& user) {
    return user.GetUserGold() + user.GetPropCnt(1) + user.GetPropCnt(2) + user.GetPropCnt(3) +
           user.GetPropCnt(4);
}

const Layout kLayouts[] = {
    {"Title", "UI/Export/json/main_layout.json",
     [](MissingLayouts& t) {
         director().replaceScene(qova_MainScene::scene());
         t.wait(2);
         // The one row with no screen underneath to return to; it checks that the title does not
         // count as open.
         EXPECT_EQ(currentScreen(), Screen::None);
     }},
    {"Settings", "UI/Export/json/setting_layout.json",
     [](MissingLayouts& t) {
         // The row ends by expecting btn_play to lead to the map. LevelEventsTest, which unlocks
         // nothing, sees the same button lead straight into play.
         t.user().SetUnlockLevel(2, true);
         t.toMap();
         t.pressKey(Key::Back);
         ASSERT_TRUE(t.player.waitFor(Screen::Title));
         // Calls the button's handler directly with a button made on the spot, as if a touch on it
         // had just ended.
         t.expectSilent(
             [&] { t.all<qova_MainScene>().at(0)->onSetting(*Button::create(), TouchPhase::Ended); });
         ASSERT_TRUE(t.player.tapButton("btn_play"));
         EXPECT_TRUE(t.player.waitFor(Screen::Map));
     }},
    {"MapFrame", "UI/LevelUI/map_frame.json",
     [](MissingLayouts& t) {
         // Opening the map is the whole visit, since the frame belongs to the map itself: the map
         // has to open without it.
         t.toMap();
         t.expectMapWorks();
     }},
    {"Rating", "UI/Export/json/rate_layout.json",
     [](MissingLayouts& t) {
         // Nothing is tapped for the rating dialog. With level 20 unlocked, opening the map is
         // enough to ask for it.
         t.user().SetUnlockLevel(20, true);
         t.toMap();
         t.expectMapWorks();
     }},
    {"PreLevel", "UI/Export/json/play_layout.json",
     [](MissingLayouts& t) {
         t.toMap();
         t.expectSilent([&] { t.tapLevel(1); });
         // The same dialog asked for a second way, by a note and not a tap. Both requests together
         // may leave only one miss.
         t.expectSilent([] { notifications().post(note::kPlay, 1); });
         t.expectMapWorks();
     }},
    {"LifeShop", "UI/Export/json/buylife_layout.json",
     [](MissingLayouts& t) {
         // With 5 lives the play button does not start the level but turns to the life shop, which
         // is what brings the missing layout into play.
         t.toMap(5);
         ASSERT_TRUE(t.player.tapLevel(1));
         ASSERT_TRUE(t.player.waitFor(Screen::PreLevel));
         ASSERT_TRUE(t.player.tapButton("btn_play"));
         t.wait(1);
         ASSERT_EQ(currentScreen(), Screen::PreLevel);
         // The dialog must still be showing, not merely count as the current screen: one that hid
         // itself for a shop that never came would leave the player with nothing to tap.
         EXPECT_TRUE(t.all<qova_PlayLayer>().at(0)->isVisible()) << "the pre-level dialog stepped aside";
         t.pressKey(Key::Back);
         ASSERT_TRUE(t.player.waitFor(Screen::Map));
         t.expectMapWorks();
     }},
    {"LifeShopOnTheMap", "UI/Export/json/buylife_layout.json",
     [](MissingLayouts& t) {
         t.toMap(5);
         t.expectSilent([&] { ASSERT_TRUE(t.player.tapButton("add_lives")); });
         t.expectMapWorks();
     }},
    {"GoldShopOverTheLifeShop", "UI/Export/json/shop_layout.json",
     [](MissingLayouts& t) {
         t.toMap(5);
         // Listens from before the tap, so that a shop announced as opened without being there is
         // caught.
         t.listenFor({note::kShopOpened});
         ASSERT_TRUE(t.player.tapButton("add_lives"));
         ASSERT_TRUE(t.player.waitFor(Screen::LifeShop));
         ASSERT_TRUE(t.player.tapButton("buylife_btn_buy"));
         t.wait(1);
         EXPECT_THAT(t.takeHeard(), testing::IsEmpty());
         ASSERT_EQ(currentScreen(), Screen::LifeShop);
         EXPECT_TRUE(t.all<qova_BuyLifeLayer>().at(0)->isVisible()) << "the life shop stepped aside";
         t.pressKey(Key::Back);
         ASSERT_TRUE(t.player.waitFor(Screen::Map));
         t.expectMapWorks();
     }},
    {"GoldShopOverTheBoosterShop", "UI/Export/json/shop_layout.json",
     [](MissingLayouts& t) {
         ASSERT_NO_FATAL_FAILURE(t.toLevel(MissingLayouts::kBoosterLevel));
         // With none of this booster left, a tap on its cell asks for the shop. The count was
         // changed behind the play layer's back, hence the call to updatePropStatus() before the
         // tap.
         t.user().SetPropCnt(1, 0);
         playScene()->getGameLayer()->updatePropStatus();
         t.tap(*playScene()->getGameLayer()->findNode("Panel_game_cell_1"));
         ASSERT_TRUE(t.player.waitFor(Screen::BoosterShop));
         t.wait(1);
         t.listenFor({note::kShopOpened});
         ASSERT_TRUE(t.player.tapButton("btn_prop_purchase"));
         t.wait(1);
         EXPECT_THAT(t.takeHeard(), testing::IsEmpty());
         ASSERT_EQ(currentScreen(), Screen::BoosterShop);
         EXPECT_TRUE(t.all<qova_PropStoreLayer>().at(0)->isVisible()) << "the booster shop stepped aside";
         // The shop below must also still close, and the level under it must still take a move.
         ASSERT_TRUE(t.player.tapButton("common_btn_close"));
         t.wait(1);
         t.expectLevelWorks();
     }},
    {"GoldShopOnTheMap", "UI/Export/json/shop_layout.json",
     [](MissingLayouts& t) {
         t.toMap();
         t.expectSilent([&] { ASSERT_TRUE(t.player.tapButton("add_gold")); });
         t.expectMapWorks();
     }},
    {"BoosterShop", "UI/Export/json/game_prop_layout.json",
     [](MissingLayouts& t) {
         ASSERT_NO_FATAL_FAILURE(t.toLevel(MissingLayouts::kBoosterLevel));
         t.user().SetPropCnt(1, 0);
         playScene()->getGameLayer()->updatePropStatus();
         // Here the booster shop itself is what fails to open, so the tap has to leave the level
         // playable.
         t.tap(*playScene()->getGameLayer()->findNode("Panel_game_cell_1"));
         t.wait(1);
         t.expectLevelWorks();
     }},
    {"PlayScreen", "UI/Export/json/game_layout.json",
     [](MissingLayouts& t) {
         t.toMap();
         // The level is refused as a whole: the player is not left on a play screen without a
         // layout but is back on the map.
         EXPECT_EQ(t.player.enter(1), playtest::Result::Refused);
         ASSERT_TRUE(t.player.waitFor(Screen::Map));
         t.expectMapWorks();
     }},
    {"Pause", "UI/Export/json/pause_layout.json",
     [](MissingLayouts& t) {
         ASSERT_NO_FATAL_FAILURE(t.toLevel(1));
         // The pause must not outlast the dialog that did not open, because nothing would be there
         // to end it. The move made in expectLevelWorks() shows that it did not.
         ASSERT_TRUE(t.player.tapButton("PauseBtn"));
         t.wait(1);
         t.expectLevelWorks();
     }},
    {"Quit", "UI/Export/json/exit_layout.json",
     [](MissingLayouts& t) {
         ASSERT_NO_FATAL_FAILURE(t.toLevel(1));
         playScene()->getGameLayer()->onMenu(*Button::create(), TouchPhase::Ended);
         t.wait(1);
         t.expectLevelWorks();
     }},
    {"OutOfMoves", "UI/Export/json/continue_game_layout.json",
     [](MissingLayouts& t) {
         // A target of 999 is far beyond the single move left below, so that move is certain to
         // lose the level.
         t.writeLevel(1, R"("targetType":2,"target":{"A":999})");
         ASSERT_NO_FATAL_FAILURE(t.toLevel(1));
         // Makes the next move the last one, which saves playing the level to its end.
         playScene()->getGameLayer()->movesLeft = 1;
         ASSERT_TRUE(t.player.makeMove());
         // With no offer of more moves to show, the level has to go on to the lost screen by
         // itself.
         EXPECT_TRUE(t.player.waitFor(Screen::Lost)) << "the level ends as lost";
     }},
    {"Lost", "UI/Export/json/fail_UI.json",
     [](MissingLayouts& t) {
         t.writeLevel(1, R"("targetType":2,"target":{"A":999})");
         ASSERT_NO_FATAL_FAILURE(t.toLevel(1));
         playScene()->getGameLayer()->movesLeft = 1;
         ASSERT_TRUE(t.player.makeMove());
         // The offer has its layout in this row. Declining it leads to the lost screen, which is
         // missing, so the map must come up instead.
         ASSERT_TRUE(t.player.waitFor(Screen::Offer));
         ASSERT_TRUE(t.player.tapButton("btn_end"));
         ASSERT_TRUE(t.player.waitFor(Screen::Map));
         t.expectMapWorks();
     }},
    {"Won", "UI/Export/json/win_UI.json",
     [](MissingLayouts& t) {
         // The smallest target there is, so that ordinary moves are enough to win.
         t.writeLevel(1, R"("targetType":1,"target":1)");
         ASSERT_NO_FATAL_FAILURE(t.toLevel(1));
         // Plays until no further move is taken, which is how the end of the level shows.
         while (t.player.makeMove()) {
         }
         ASSERT_TRUE(t.player.waitFor(Screen::Map));
         // The score has to be stored without help from the win screen, since that one never
         // opens.
         EXPECT_GT(t.user().GetLevelHighScore(1), 0) << "the win is kept";
         t.expectMapWorks();
     }},
    {"PetScreen", "UI/Export/json/pet_layout.json",
     [](MissingLayouts& t) {
         t.toMap();
         t.expectSilent([] { notifications().post(note::kOpenPet); });
         t.expectMapWorks();
     }},
    {"PetSelector", "UI/Export/json/pet_skill_layout.json", builtOnTheMap<qova_PetSkillLayer>},
    {"CompactPetSelector", "UI/Export/json/pet_skill_layout_1.json", builtOnTheMap<qova_PetSkillLayer2>},
    {"NewPlayerPack", "UI/Export/json/newhand_layout.json",
     [](MissingLayouts& t) {
         t.toMap();
         // Asks the map directly for the pack, without a button.
         t.expectSilent([&] { t.map().showNewbie(); });
         t.expectMapWorks();
     }},
    {"Sale", "UI/SalesPromotionUI/SalesPromotion.csb", builtOnTheMap<qova_SalesPromitionLayer>},
    {"SignIn", "UI/sign_inUI/sign_inUI.csb", builtOnTheMap<qova_EverySignLayer>},
    {"SignInFromTheMap", "UI/sign_inUI/sign_inUI.csb",
     [](MissingLayouts& t) {
         t.toMap();
         t.expectSilent([&] { t.map().OnRewardsLayer(); });
         // The entry holds the map's buttons for a moment all the same, as any tap on it does.
         t.wait(1);
         t.expectMapWorks();
     }},
    {"SignInAward", "UI/sign_inUI/Award.csb",
     [](MissingLayouts& t) {
         // The sign-in state is written before the dialog is created, so that it is there from the
         // start.
         t.user().setGetAwardsDayNum(4);
         t.user().setGetAwardsDay(0);
         t.toMap(100, 100);
         // The sign-in dialog has its own layout here; only the award picture that it shows after
         // a claim is missing.
         t.map().addChild(qova_EverySignLayer::create(), qova_EverySignLayer::kZ);
         t.wait(1);
         const LocalTime today = t.clock.localNow();
         // Answers with the stage clock's own day, so the web date and the local one agree. The
         // parts are not padded: 1 March 2023 reads 2023/3/1.
         t.plugin.answer(social::kWebDate, fmt::format("{}/{}/{}", today.year, today.month, today.day));
         t.wait(1);
         // Counted right before the tap, so that only the claim can raise it.
         const int rewards = rewardsHeld(t.user());
         t.tap(t.named("btn_cp"));
         t.wait(1);
         EXPECT_GT(rewardsHeld(t.user()), rewards) << "the reward is paid without its picture";
         // A missing award must not block the dialog under it: its close button still has to work.
         t.tap(t.named("Button_Close"));
         t.wait(1);
         t.expectMapWorks();
     }},
    {"ConnectReward", "UI/FaceBookAwardUI/FaceBookAwardUI.csb",
     [](MissingLayouts& t) {
         t.toMap();
         t.expectSilent([&] { t.map().InitFaceBookAwardLayer(true); });
         t.expectMapWorks();
     }},
    {"Connection", "UI/Export/json/connect_layout.json",
     [](MissingLayouts& t) {
         t.toMap();
         // No tap here: the plugin's answer is what makes the map ask for the connection dialog.
         t.plugin.answer(1200000);
         t.wait(1);
         t.expectMapWorks();
     }},
    {"ConnectPrompt", "UI/Export/json/connect_layout.json", builtOnTheMap<qova_ConnectFacebook>},
    {"AskFriends", "UI/Export/json/asklife_layout.json", builtOnTheMap<qova_AskLife>},
    {"NoLives", "UI/Export/json/nolife_layout.json", builtOnTheMap<qova_AskLife2>},
    {"AskFriendsConnect", "UI/Export/json/ask_life_layout2.json", builtOnTheMap<qova_AskLife3>},
    {"Mailbox", "UI/Export/json/messages_layout.json", builtOnTheMap<qova_MailLayer>},
    {"MailboxConnect", "UI/Export/json/messages2_layout.json", builtOnTheMap<qova_MailLayer2>},
    {"MailboxFromTheMap", "UI/Export/json/messages_layout.json",
     [](MissingLayouts& t) { mailFromTheMap(t, true); }},
    {"MailboxConnectFromTheMap", "UI/Export/json/messages2_layout.json",
     [](MissingLayouts& t) { mailFromTheMap(t, false); }},
    {"Invite", "UI/Export/json/invites_layout.json", builtOnTheMap<qova_InviteLayer>},
};

// Runs one row with one fault. The misses are claimed after the visit, so they cover all of it,
// including the way to the layout: a second file that failed to load would break the match as
// well.
TEST_P(MissingLayouts, OpensNothingAndLeavesTheScreenBelowWorking) {
    const auto& [layout, fault] = GetParam();
    ASSERT_NO_FATAL_FAILURE(layout.visit(*this));
    EXPECT_THAT(claimMisses(), testing::ElementsAre(std::string("layout ") + layout.file));
    EXPECT_THAT(player.broken(), testing::IsEmpty());
}

// Pairs each row with both faults, so a new row in the table brings two tests with it.
INSTANTIATE_TEST_SUITE_P(, MissingLayouts,
                         testing::Combine(testing::ValuesIn(kLayouts),
                                          testing::Values(Fault::Missing, Fault::Broken)),
                         [](const auto& info) {
                             // Gives names such as PauseMissing and PauseBroken. The fault has to
                             // be in the name, because GoogleTest refuses two tests of one suite
                             // with the same name.
                             return std::string(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) == Fault::Missing ? "Missing" : "Broken");
                         });

}  // namespace
}  // namespace test
