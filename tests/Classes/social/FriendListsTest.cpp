// The lists of friends over the map, played through touches against the scripted plugin, with the friends'
// pictures fetched from a real server: asking for lives, the mailbox and the invitations.
#include "Classes/app/Tags.h"
#include "Classes/app/UIUtil.h"
#include "Classes/economy/qova_BuyLifeLayer.h"
#include "Classes/social/qova_AskLife.h"
#include "Classes/social/qova_ConnectLayout.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "Classes/social/qova_InviteLayer.h"
#include "Classes/social/qova_MailLayer.h"
#include "engine/io/Files.h"
#include "engine/render/Picture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/support/FileOpenings.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/Pictures.h"
#include "tests/support/WebServer.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The face for a friend without a usable picture. A friend in the invite dialog who has no picture
// at all gets no face instead, which is Face::None below.
constexpr const char* kDefaultFace = "UI/Export/json/res/head_03.png";

// Gives one entry of the mailbox page as JSON. A doubled brace in a format string stands for a
// single one, so only the three bare pairs are filled in. The object's id decides whether the mail
// is an asking, a gift or a reply.
std::string mail(const char* id, const char* from, const char* object) {
    return fmt::format(R"({{"id": "{}", "message": "A life for you", "from": {{"id": "{}"}},
                           "object": {{"id": "{}"}}}})",
                       id, from, object);
}

// What faceOf() finds in a row: the picture fetched for that id, the default face, or neither of
// them.
enum class Face { Fetched, Default, None };

// Gives each test an open map, a local web server for pictures and a plugin that answers from
// fixed pages. The four friends cover the cases of a face: 7 has a real picture, 8 gets a page
// that is no picture, and nothing is served for 9 and 10. The mailbox holds an asking from 7, a
// gift from 8 and a reply from 9, and the tests find its rows by that order.
struct FriendListsTest : MenuStage {
    FriendListsTest() {
        // The members declared further down are built before this body runs, so the server already
        // has its address here.
        social.setPictureHost(server.url());
        const TempFolder pictureFolder;
        writePicture(pictureFolder, "face.png", {50, 50}, 'Y');
        // The bytes go into a string, so what the server sends does not depend on the folder,
        // which lasts only as long as this constructor.
        const std::string face = files().read((pictureFolder.path() / "face.png").string()).value();
        server.serve("/7/picture", {.body = face});
        server.serve("/8/picture", {.body = "<html>not a picture</html>"});
        server.serve("/face", {.body = face});
        plugin.pages = {
            {"/me", R"({"id": "1", "name": "Me"})"},
            {"/me/friends", R"({"data": [{"id": "7"}, {"id": "8"}, {"id": "9"}, {"id": "10"}]})"},
            {"/me/invitable_friends",
             fmt::format(R"({{"data": [{{"id": "a", "name": "Ann", "picture": {{"data": {{"url": "{}"}}}}}},
                                       {{"id": "b", "name": "Bob"}}, {{"id": "c", "name": "Cy"}},
                                       {{"id": "d", "name": "Di"}}, {{"id": "e", "name": "Ed"}}]}})",
                         server.url("/face"))},
            {"/me/apprequests",
             fmt::format(R"({{"data": [{}, {}, {}]}})", mail("ask", "7", LIFE_ASK_OBJECT_ID),
                         mail("gift", "8", LIFE_GIFT_OBJECT_ID), mail("reply", "9", LIFE_REPLY_OBJECT_ID))},
        };
        // Comes last, so that host, pictures and pages are in place before the map and its dialogs
        // can use them.
        openMap();
    }

    // Brings the player to a settled state after a login. The frames let the scripted answers
    // arrive, the wait lets the pictures they lead to be fetched, and dropping the recorded calls
    // leaves each test to see only its own.
    void logIn() {
        social.Login();
        tick(3);
        finishRequests(*this);
        java.takeCalls();
    }

    // Dialogs go at the end of a frame, so the test only watches them.
    template <class T>
    WeakPtr<T> open(T* dialog) {
        map().addChild(dialog, 20);
        wait(kSettle);
        // A weak pointer lets the test see the dialog go without keeping it alive.
        return WeakPtr<T>(dialog);
    }

    // Lists the menu items below a node, each before the items inside it and in the order of the
    // children. The tests rely on that order: in the ask and invite panels item 0 sends and item 1
    // is the box for everybody. In a row item 0 is the tick box, or the button of a mail, and item
    // 1 of an ask row asks that friend alone.
    static std::vector<MenuItem*> itemsOf(Node& node) {
        std::vector<MenuItem*> items;
        for (Node* child : node.children()) {
            if (auto* item = dynamic_cast<MenuItem*>(child)) items.push_back(item);
            // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): a node's children are never null.
            for (MenuItem* inner : itemsOf(*child)) items.push_back(inner);
        }
        return items;
    }

    // Tells which face a row shows by comparing picture pointers, so it counts on the cache giving
    // the same object to the sprite and to this test. It looks only at the children of the row's
    // first child, and if several match, the last one decides.
    static Face faceOf(Node& row, std::string_view id) {
        const PicturePtr fetched = pictures().find(qova_FacebookMgr::avatarPath(id));
        const PicturePtr fallback = pictures().get(kDefaultFace);
        Face face = Face::None;
        for (Node* child : row.children().at(0)->children()) {
            const auto* sprite = dynamic_cast<Sprite*>(child);
            // Without a fetched picture the pointer is null, and a sprite that has no picture
            // would match it; hence the check.
            if (sprite && fetched && sprite->picture() == fetched) face = Face::Fetched;
            if (sprite && sprite->picture() == fallback) face = Face::Default;
        }
        return face;
    }

    static bool ticked(const TickRow* row) { return row->isSelected(); }
    template <class T>
    static bool isOpen(const WeakPtr<T>& dialog) {
        // A closed dialog may be destroyed already, which empties the weak pointer, or only be
        // taken off its parent. Either counts as closed.
        return dialog && dialog->parent();
    }
    // The tests use this stack to see that a dialog enters itself once and takes its entry back
    // when it closes.
    int openDialogs() const { return static_cast<int>(user().openDialogStack.size()); }
    int dimOpacity() { return map().findChild(UIUtil::kDimTag)->opacity(); }

    WebServer server;
    qova_FacebookMgr& social = *qova_FacebookMgr::GetInstance();
};

TEST_F(FriendListsTest, AsksTheFriendsNotAskedTodayWithTheirPicturesOrTheDefaultFace) {
    // Left by an earlier version, which kept it.
    ASSERT_TRUE(files().save("8.jpg", greyJpeg(50, 50, true, 20000)));
    logIn();
    // Friend 10 counts as asked today, which leaves three of the four friends.
    user().SetAskMessageTime("10");
    auto dialog = open(qova_AskLife::create());
    const auto rows = all<qova_AskInfo>();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(faceOf(*rows[0], "7"), Face::Fetched);
    EXPECT_EQ(faceOf(*rows[1], "8"), Face::Default)
        << "an answer that is no picture, and a file that holds the game";
    EXPECT_EQ(faceOf(*rows[2], "9"), Face::Default) << "no file";
    EXPECT_EQ(openDialogs(), 1);
    EXPECT_TRUE(std::ranges::all_of(rows, ticked) && dialog->isAllSelected());

    // The second row is tapped three times in all, off, on and off again, so it ends unticked and
    // 8 is missing from the request below.
    tap(*itemsOf(*rows[1]).at(0));
    EXPECT_FALSE(ticked(rows[1]));
    EXPECT_FALSE(dialog->isAllSelected());
    tap(*itemsOf(*rows[1]).at(0));
    EXPECT_TRUE(ticked(rows[1]));
    EXPECT_FALSE(dialog->isAllSelected()) << "ticking a row leaves the box that ticks them all";
    tap(*itemsOf(*rows[1]).at(0));

    tap(*itemsOf(named("asklife_panel")).at(0));
    EXPECT_THAT(java.takeCalls(), ElementsAre(R"(gameRequests(201, "7,9", "Ask for an extra life."))"));
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_EQ(openDialogs(), 0);
    // 7 and 9 are stamped only when the plugin's result arrives, so these frames must pass before
    // the dialog is opened again.
    tick(2);
    // Asked today, they are not offered again until tomorrow.
    open(qova_AskLife::create());
    // 7 and 9 were asked just now and 10 before, so 8 is the one left.
    EXPECT_EQ(all<qova_AskInfo>().size(), 1);
}

TEST_F(FriendListsTest, ARefreshDropsTheFriendsAskedMeanwhileAndARowAsksItsFriendAlone) {
    logIn();
    auto dialog = open(qova_AskLife::create());
    Node& panel = named("asklife_panel");
    // The box starts ticked, so this tap clears all the rows.
    tap(*itemsOf(panel).at(1));
    EXPECT_FALSE(dialog->isAllSelected());
    EXPECT_TRUE(std::ranges::none_of(all<qova_AskInfo>(), ticked));

    // The notification makes the dialog build its rows anew from the friends who may still be
    // asked: 8, 9 and 10.
    user().SetAskMessageTime("7");
    notifications().post("facebook_up_message");
    tick();
    auto rows = all<qova_AskInfo>();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(std::ranges::all_of(rows, ticked)) << "new rows start ticked";
    EXPECT_FALSE(dialog->isAllSelected());
    tap(*itemsOf(panel).at(1));
    EXPECT_TRUE(std::ranges::all_of(rows, ticked) && dialog->isAllSelected());

    // The row is unticked first, so the request can only come from its own button. The other two
    // rows are still ticked and are not asked.
    tap(*itemsOf(*rows[2]).at(0));
    tap(*itemsOf(*rows[2]).at(1));
    EXPECT_THAT(java.takeCalls(), ElementsAre(R"(gameRequests(201, "10", "Ask for an extra life."))"));
    EXPECT_FALSE(isOpen(dialog));
}

TEST_F(FriendListsTest, TheAskDialogAndItsPromptCloseOnAnyKeyAndThePromptConnects) {
    logIn();
    auto dialog = open(qova_AskLife::create());
    pressKey(Key::Back);
    EXPECT_TRUE(sounded("btnClick"));
    EXPECT_TRUE(isOpen(dialog)) << "it leaves with its clip";
    wait(kSettle);
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_THAT(java.takeCalls(), IsEmpty());

    // From here on the plugin says that nobody is logged in, so connecting has to reach it as a
    // login.
    plugin.loggedIn = false;
    auto prompt = open(qova_AskLife3::create());
    tap(named("btn_connect"));
    EXPECT_FALSE(isOpen(prompt));
    EXPECT_THAT(java.takeCalls(), ElementsAre("login(0, null)"));
    EXPECT_EQ(openDialogs(), 0);

    auto empty = open(qova_AskLife2::create());
    tap(named("btn_send"));
    wait(kSettle);
    EXPECT_FALSE(isOpen(empty));
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(FriendListsTest, TheLifeShopGivesWayToTheFriendsOrToThePromptAndTheDimStays) {
    // The plugin's flag alone decides which dialog follows the shop; no friends have to be fetched
    // for that.
    for (const bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn);
        plugin.loggedIn = loggedIn;
        auto shop = open(qova_BuyLifeLayer::create());
        shop->onAskLife();
        wait(kSettle);
        EXPECT_FALSE(isOpen(shop));
        EXPECT_EQ(all<qova_AskLife>().size(), loggedIn ? 1 : 0);
        EXPECT_EQ(all<qova_AskLife3>().size(), loggedIn ? 0 : 1);
        // One entry and not two: the shop has taken its own back, and the dialog that follows has
        // entered itself.
        EXPECT_EQ(openDialogs(), 1);
        EXPECT_GT(dimOpacity(), 0);
        pressKey(Key::Back);
        wait(kSettle);
        EXPECT_EQ(openDialogs(), 0);
    }
}

TEST_F(FriendListsTest, TheMailboxAnswersEachKindOfMailOnceAndSurvivesItsOwnRefresh) {
    logIn();
    // A gift or a reply brings 10 lives, so 40 leaves room below the limit of 100: 50 after the
    // reply, 60 after the gift.
    user().SetUserLives(40);
    auto mailbox = open(qova_MailLayer::create());
    EXPECT_EQ(text("label_SelectAll"), "3/100 Messages");
    auto rows = all<qova_MailInfo>();
    ASSERT_EQ(rows.size(), 3);
    // Looks into rows at each call. A refresh replaces the rows, so rows has to be filled anew
    // before the next use.
    const auto buttonOf = [&](int row) { return itemsOf(*rows.at(row)).at(0); };
    const auto looksLike = [&](int row, std::string_view picture) {
        return dynamic_cast<Sprite*>(buttonOf(row)->normalLook())->picture() ==
               pictures().get(fmt::format("UI/Export/json/res/{}.png", picture));
    };
    EXPECT_TRUE(looksLike(0, "messages_btn_send"));
    EXPECT_TRUE(looksLike(1, "messages_btn_receive"));
    EXPECT_TRUE(looksLike(2, "messages_btn_receive"));
    EXPECT_EQ(faceOf(*rows[2], "9"), Face::Default);

    // A life sent back arrives at once, and the mailbox is rebuilt from inside the row's tap.
    tap(*buttonOf(2));
    EXPECT_EQ(user().GetUserLives(), 50);
    EXPECT_EQ(text("label_SelectAll"), "2/100 Messages");
    // A gift is acknowledged at once, and paid when the life sent back has gone.
    rows = all<qova_MailInfo>();
    listenFor({"notify_life_modify"});
    // Press and lift come without a frame after them, so the test can look between the request and
    // its result: the notice is out, but the 10 lives are not there yet.
    press(itemsOf(*rows.at(1)).at(0)->worldBounds().centre());
    lift();
    EXPECT_THAT(takeHeard(), testing::Contains("notify_life_modify"));
    EXPECT_EQ(user().GetUserLives(), 50);
    // The mail that came back between the press and the lift took the tap, and takes no second one.
    all<qova_MailInfo>().at(1)->accept();
    tick(2);
    EXPECT_EQ(user().GetUserLives(), 60);
    rows = all<qova_MailInfo>();
    ASSERT_EQ(rows.size(), 1);
    tap(*itemsOf(*rows.at(0)).at(0));
    tick(2);
    EXPECT_EQ(text("label_SelectAll"), "0/100 Messages");
    // The reply needs no request to a friend and goes straight to its deletion. The gift and the
    // asking send a life first, and their deletion follows the result.
    EXPECT_THAT(
        java.takeCalls(),
        ElementsAre(R"(request(5000, "reply", ""))", R"(gameRequests(203, "8", "Send an extra life."))",
                    R"(request(5000, "gift", ""))", R"(gameRequests(202, "7", "Send an extra life."))",
                    R"(request(5000, "ask", ""))"));

    // The network has not deleted them yet, so they come back; but they take no second answer.
    social.upMessage();
    tick(2);
    EXPECT_EQ(text("label_SelectAll"), "0/100 Messages");
    // These calls go past the dialog, so it is the manager that has to refuse them, whatever rows
    // are shown.
    social.ReplySendFriends("gift", "8");
    social.Agree2("reply", "9");
    EXPECT_EQ(user().GetUserLives(), 60);

    // More mail than the 100 on the label: the count is shown as it is, without a cap. The refresh
    // is done inside post(), with no frame in between.
    social.m_vMessages.assign(150, {.m_strMessageID = "many", .m_strObjectID = LIFE_ASK_OBJECT_ID});
    notifications().post("facebook_up_message");
    EXPECT_EQ(text("label_SelectAll"), "150/100 Messages");

    EXPECT_EQ(openDialogs(), 1);
    pressKey(Key::Back);
    wait(kSettle);
    EXPECT_FALSE(isOpen(mailbox));
    EXPECT_EQ(openDialogs(), 0) << "the mailbox is undimmed once";
    EXPECT_EQ(dimOpacity(), 0);
}

TEST_F(FriendListsTest, AFriendsPictureIsReadOnceForAllTheirMailAndAgainWhenANewOneHasCome) {
    // Left by an earlier version, which kept it.
    ASSERT_TRUE(files().save("8.jpg", greyJpeg(50, 50, true, 20000)));
    logIn();
    // With 150 mails from one friend, a read for each row would show up as 150 openings.
    social.m_vMessages.assign(150, {.m_llFromID = 8, .m_strObjectID = LIFE_ASK_OBJECT_ID});
    // Finding out whether a picture may be shown reads all of it, and the login has found out about this one.
    FileOpenings openings(files().saveFolder());
    open(qova_MailLayer::create());
    EXPECT_EQ(openings.take("8.jpg"), 0);
    EXPECT_EQ(faceOf(*all<qova_MailInfo>().at(149), "8"), Face::Default);

    const TempFolder made;
    writePicture(made, "face.png", {50, 50}, 'Y');
    server.serve("/8/picture", {.body = files().read((made.path() / "face.png").string()).value()});
    social.DownloadImage();
    finishRequests(*this);
    // Drops the openings of the download itself, so the loop counts only those of the refreshes.
    openings.take("8.jpg");
    for (const int refresh : {1, 2}) {
        notifications().post("facebook_up_message");
        // The first refresh has to take in the new file. By the second, what was learnt about it
        // is remembered and the file stays closed.
        EXPECT_LE(openings.take("8.jpg"), refresh == 1 ? 3 : 0) << "to check it, measure it and show it";
        const auto rows = all<qova_MailInfo>();
        ASSERT_EQ(rows.size(), 150);
        EXPECT_EQ(faceOf(*rows[0], "8"), Face::Fetched);
        EXPECT_EQ(faceOf(*rows[149], "8"), Face::Fetched);
    }
}

TEST_F(FriendListsTest, AnAnswerCancelledInThePluginGetsItsButtonBackAtTheNextRefresh) {
    logIn();
    user().SetUserLives(40);
    open(qova_MailLayer::create());
    // Finds the button anew each time, since a button kept from before a refresh would belong to a
    // row that has been replaced.
    const auto giftButton = [&] { return itemsOf(*all<qova_MailInfo>().at(1)).at(0); };
    // The plugin now takes requests without giving a result, as when the player cancels.
    plugin.sendsToFriends = false;
    tap(*giftButton());
    EXPECT_FALSE(giftButton()->isVisible());
    tick(2);
    notifications().post("facebook_up_message");
    EXPECT_TRUE(giftButton()->isVisible() && giftButton()->isEnabled());

    plugin.sendsToFriends = true;
    tap(*giftButton());
    tick(2);
    EXPECT_EQ(user().GetUserLives(), 50);
    // Two requests and one deletion: the cancelled request left the mail in place and paid
    // nothing, so 40 has become 50 and not 60.
    EXPECT_THAT(java.takeCalls(), ElementsAre(R"(gameRequests(203, "8", "Send an extra life."))",
                                              R"(gameRequests(203, "8", "Send an extra life."))",
                                              R"(request(5000, "gift", ""))"));
}

TEST_F(FriendListsTest, TheMailboxPromptConnects) {
    auto prompt = open(qova_MailLayer2::create());
    EXPECT_EQ(openDialogs(), 1);
    tap(named("btn_connect"));
    EXPECT_FALSE(isOpen(prompt));
    EXPECT_THAT(java.takeCalls(), testing::Contains("login(0, null)"));
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(FriendListsTest, InvitesTheTickedFriendsTwoToALineAtEveryTap) {
    logIn();
    auto dialog = open(qova_InviteLayer::create());
    const auto rows = all<qova_FriendInfo>();
    ASSERT_EQ(rows.size(), 5);
    const float rowHeight = rows[0]->size().height;
    // Five rows at two to a line take three lines, and 20 comes on top of their height.
    EXPECT_EQ(all<ScrollView>().back()->content().size().height, 3 * rowHeight + 20);
    EXPECT_LT(rows[4]->position().x, rows[1]->position().x) << "the last line has its one row on the left";
    EXPECT_EQ(rows[4]->position().y, rows[0]->position().y - 2 * rowHeight);
    EXPECT_EQ(faceOf(*rows[0], "a"), Face::Fetched);
    EXPECT_EQ(faceOf(*rows[1], "b"), Face::None) << "an empty frame";

    Node& panel = named("asklife_panel");
    const auto send = [&] { tap(*itemsOf(panel).at(0)); };
    send();
    tap(*itemsOf(*rows[1]).at(0));
    send();
    // The box toggles, and unticking b has already cleared it. So the first tap ticks everybody,
    // the second nobody, and the last request names no friend.
    tap(*itemsOf(panel).at(1));
    tap(*itemsOf(panel).at(1));
    send();
    EXPECT_THAT(java.takeCalls(), ElementsAre(R"(gameRequests(200, "a,b,c,d,e", "Come and play Pelliwick!"))",
                                              R"(gameRequests(200, "a,c,d,e", "Come and play Pelliwick!"))",
                                              R"(gameRequests(200, "", "Come and play Pelliwick!"))"));
    // Unlike the ask dialog, this one stays open after sending.
    EXPECT_TRUE(isOpen(dialog));
    pressKey(Key::Back);
    wait(kSettle);
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(FriendListsTest, ALongNameTakesTwoLinesBetweenItsWordsAndOnlyOneWordShrinksOntoOne) {
    // Builds a row for the name and returns the first label in it, which is the one that shows the
    // name.
    const auto nameOn = [&](const char* name) {
        const Label* label = nullptr;
        for (Node* child : add(qova_FriendInfo::create("x", name))->children().at(0)->children())
            if (!label) label = dynamic_cast<const Label*>(child);
        return label;
    };
    const Label* shortName = nameOn("Ann");
    const Label* twoWords = nameOn("Juniper Ash");
    const Label* oneWord = nameOn("Bartholomewson");
    ASSERT_TRUE(shortName && twoWords && oneWord);
    // A name that fits gives the height of one line, the measure for the other two.
    const float lineHeight = shortName->size().height;
    EXPECT_EQ(shortName->scale().x, 1);

    EXPECT_EQ(oneWord->size().height, lineHeight);
    EXPECT_LT(oneWord->scale().x, 1);
    // Shrunk onto one line, a name fills the room between the picture and the box.
    const float room = oneWord->size().width * oneWord->scale().x;

    EXPECT_NEAR(twoWords->size().height, 2 * lineHeight, 1) << "a line for each word";
    EXPECT_GE(twoWords->scale().x, 0.7f);
    // The word measured alone at the full font size, times the scale of the whole label, is the
    // width it takes in the row. It must fit the room that the shrunk single word fills.
    const float longestWord =
        Label::createFromFace("Juniper", "UI/Export/json/res/text_font.ttf", 26)->size().width;
    EXPECT_LE(longestWord * twoWords->scale().x, room) << "no word is broken";
}

// From a player who is offline to one who has asked, answered, invited and logged out again.
TEST_F(FriendListsTest, AFriendsRoadFromNoNetworkToLoggingOut) {
    listenFor({"no_internet", "notify_facebook_logout"});
    activity.online = false;
    open(qova_AskLife3::create());
    tap(named("btn_connect"));
    EXPECT_THAT(takeHeard(), ElementsAre("no_internet"));
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    wait(kSettle);
    // The connection dialog hangs on the scene and not on the map, so it is looked up there by its
    // tag.
    ASSERT_NE(scene().findChild<qova_ConnectLayout>(dialogTag::kConnect), nullptr);
    EXPECT_EQ(openDialogs(), 1);
    tap(named("btn_ok"));
    wait(kSettle);
    EXPECT_EQ(scene().findChild(dialogTag::kConnect), nullptr);
    EXPECT_EQ(openDialogs(), 0);

    activity.online = true;
    open(qova_AskLife3::create());
    // The same steps as logIn(), but started from the prompt's button.
    tap(named("btn_connect"));
    tick(3);
    finishRequests(*this);
    java.takeCalls();
    auto ask = open(qova_AskLife::create());
    EXPECT_EQ(faceOf(*all<qova_AskInfo>().at(0), "7"), Face::Fetched);
    tap(*itemsOf(named("asklife_panel")).at(0));
    EXPECT_FALSE(isOpen(ask));
    EXPECT_THAT(java.takeCalls(), ElementsAre(R"(gameRequests(201, "7,8,9,10", "Ask for an extra life."))"));

    user().SetUserLives(0);
    open(qova_MailLayer::create());
    for (int answered = 0; answered < 3; ++answered) {
        // Taken from the end, so the order is reply, gift, asking: 0 + 10 + 10 + 0 gives 20 lives.
        // The rows are looked up each time because an answer rebuilds the list.
        tap(*itemsOf(*all<qova_MailInfo>().back()).at(0));
        tick(3);
    }
    EXPECT_EQ(user().GetUserLives(), 20);
    EXPECT_EQ(text("label_SelectAll"), "0/100 Messages");
    pressKey(Key::Back);
    wait(kSettle);

    open(qova_InviteLayer::create());
    tap(*itemsOf(named("asklife_panel")).at(0));
    EXPECT_THAT(java.takeCalls(),
                testing::Contains(R"(gameRequests(200, "a,b,c,d,e", "Come and play Pelliwick!"))"));
    pressKey(Key::Back);
    wait(kSettle);

    social.Logout();
    tick(2);
    EXPECT_THAT(takeHeard(), testing::Contains("notify_facebook_logout"));
    EXPECT_TRUE(social.m_vFriends.empty() && social.m_vMessages.empty() &&
                social.m_vInvitableFriends.empty());
    EXPECT_FALSE(social.IsLogin());
    EXPECT_EQ(openDialogs(), 0);
}

}  // namespace
}  // namespace test
