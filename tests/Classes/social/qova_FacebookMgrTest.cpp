/*
 * Checks the manager of the player's social network against a scripted plugin and a local web
 * server. The calls that the manager sends out are recorded in java, and the plugin's answers
 * arrive during later frames, so a test has to tick() before it looks at lists, lives or marks. A
 * result tells only the kind of request it belongs to, so the manager must remember what it has
 * sent. The tests follow mail from its answer through the saved mark to its deletion, and pictures
 * from the download through a check to a file in the save folder.
 */
#include "Classes/social/qova_FacebookMgr.h"

#include <functional>
#include <set>

#include "Classes/app/NativeEntries.h"
#include "Classes/social/qova_FacebookInterface.h"
#include "engine/io/Files.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/Pictures.h"
#include "tests/support/SaveLog.h"
#include "tests/support/WebServer.h"

namespace {

using namespace engine;
using native::nativeCallback;
using testing::ElementsAre;
using testing::IsEmpty;

// Mail made here comes from friend 7; only its own id and the object's id vary.
std::string mail(const char* id, const char* object) {
    return fmt::format(R"({{"id": "{}", "from": {{"id": "7", "name": "Ann"}}, "object": {{"id": "{}"}}}})",
                       id, object);
}

// Holds the manager, a picture server and the pages that the plugin answers with. The player's id,
// 5000000000, does not fit in 32 bits, so an id cut short on its way would show. The mailbox page
// has three mails of the game, one for another object, one with nothing but an id and one that is
// empty.
struct SocialTest : test::GameStage {
    SocialTest() {
        social.setPictureHost(server.url());
        plugin.pages = {
            {"/me", R"({"id": "5000000000", "name": "Me"})"},
            {"/me/friends", R"({"data": [{"id": "7", "name": "Ann"}, {"id": "8"}]})"},
            {"/me/invitable_friends", R"({"data": [{"id": "token", "name": "Zoë"}]})"},
            {"/me/apprequests",
             fmt::format(R"({{"data": [{}, {}, {}, {}, {{"id": "anonymous"}}, {{}}]}})",
                         mail("gift", LIFE_GIFT_OBJECT_ID), mail("advert", "1"),
                         mail("ask", LIFE_ASK_OBJECT_ID), mail("reply", LIFE_REPLY_OBJECT_ID))},
        };
    }

    // Logs in, lets the answers and pictures arrive, and returns the calls made on the way.
    // takeCalls() empties the record, so later checks see only what came after.
    std::vector<std::string> logIn() {
        social.Login();
        tick(3);
        test::finishRequests(*this);
        return java.takeCalls();
    }

    // Two gifts and two askings in the mailbox, and 3 lives.
    void logInWithTwoOfEach() {
        plugin.pages["/me/apprequests"] =
            fmt::format(R"({{"data": [{}, {}, {}, {}]}})", mail("gift", LIFE_GIFT_OBJECT_ID),
                        mail("gift 2", LIFE_GIFT_OBJECT_ID), mail("ask", LIFE_ASK_OBJECT_ID),
                        mail("ask 2", LIFE_ASK_OBJECT_ID));
        logIn();
        // Set after the login, so that nothing during it can change the count the tests start
        // from.
        user().SetUserLives(3);
    }

    // Gives the ids in the order of the mailbox, so one check covers both content and order.
    std::vector<std::string> mailbox() const {
        std::vector<std::string> ids;
        for (const auto& message : social.m_vMessages) ids.push_back(message.m_strMessageID);
        return ids;
    }

    // All that a result could change.
    auto everything() const {
        // The other lists go in by their size alone, the mail by its ids.
        return std::tuple(social.m_myselfInfo.m_llUserID, social.m_myselfInfo.m_strName,
                          social.m_vFriends.size(), social.m_vInvitableFriends.size(), mailbox(),
                          social.m_vFriendUnlockLevels.size(), social.m_vFriendLevelScores.size(),
                          user().GetUnlockLevel(), user().getGetTime());
    }

    std::set<std::string> savedFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saveFolder.path())) {
            // Files whose names start with "save." are left out, so that pictures are what
            // remains. The set sorts the names, which gives ElementsAre a fixed order.
            if (!entry.path().filename().string().starts_with("save.")) names.insert(entry.path().filename());
        }
        return names;
    }

    // A photograph as a camera or a picture service would send it, some 200 KB.
    static std::string photograph() {
        return files().read((test::bakedResources() / "UI/MapUI/chapter_2.jpg").string()).value();
    }

    test::WebServer server;
    qova_FacebookMgr& social = *qova_FacebookMgr::GetInstance();
};

TEST_F(SocialTest, ALoginFetchesEverythingOnceAndClearsOutForeignMail) {
    // The friends' levels can be asked for only once the friends are known, with one call for
    // each. The mail for another object and the one without an object are deleted through request
    // 5000; the empty one has no id to delete it by.
    EXPECT_THAT(logIn(),
                ElementsAre("login(0, null)", R"(request(7, "/me", ""))",
                            R"(request(8, "/me/friends", "user_friends"))",
                            R"(request(9, "/me/invitable_friends", ""))",
                            R"(request(10, "/me/apprequests", ""))", R"(upMyUnlockLevel("5000000000"))",
                            R"(getUserUnlockLevel("7"))", R"(getUserUnlockLevel("8"))",
                            R"(request(5000, "advert", ""))", R"(request(5000, "anonymous", ""))"));
    EXPECT_EQ(social.m_myselfInfo.m_llUserID, 5'000'000'000);
    EXPECT_EQ(social.m_vInvitableFriends.at(0).m_strName, "Zoë");
    EXPECT_THAT(mailbox(), ElementsAre("gift", "ask", "reply"));
    EXPECT_EQ(social.m_vMessages.at(0).m_strFromName, "Ann");

    listenFor({"notify_facebook_login", "notify_facebook_logout"});
    social.Login2();
    // An unknown code without a text must pass without a call to the plugin.
    nativeCallback(424242, nullptr);
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    social.Logout();
    tick();
    EXPECT_THAT(takeHeard(),
                ElementsAre("notify_facebook_login", "notify_facebook_login", "notify_facebook_logout"));
    EXPECT_TRUE(social.m_vFriends.empty() && social.m_vInvitableFriends.empty() &&
                social.m_vMessages.empty());
    // A logout empties the three lists but keeps the player's own name.
    EXPECT_EQ(social.m_myselfInfo.m_strName, "Me");

    java.takeCalls();
    // After the logout Login2() has to go to the plugin again, with code 12 where Login() gives 0,
    // and the friends are fetched anew.
    social.Login2();
    EXPECT_THAT(java.takeCalls(), ElementsAre("login(12, null)"));
    tick(2);
    EXPECT_EQ(social.m_vFriends.size(), 2);
}

TEST_F(SocialTest, WithoutAConnectionOrALoginNothingIsSent) {
    listenFor({"no_internet"});
    // The device is offline and nobody is logged in. Of the six steps that follow, none may reach
    // the plugin, and together they post the notice of the missing network twice.
    activity.online = false;
    social.Login();
    nativeCallback(1200000, nullptr);
    social.AskLifeByFriends("7");
    social.shareLevel(1, 1);
    social.shareAwards();
    user().SetLevelScore(1, 100);
    EXPECT_THAT(takeHeard(), ElementsAre("no_internet", "no_internet"));
    EXPECT_THAT(java.takeCalls(), IsEmpty());
}

TEST_F(SocialTest, TheOtherCallsReachThePluginInItsOrderOfArguments) {
    social.TryShareScreenShot();
    tick();
    const auto calls = java.takeCalls();
    // The login makes calls of its own in between, so only the first and the last are checked.
    EXPECT_EQ(calls.front(), "login(1, null)");
    EXPECT_EQ(calls.back(),
              fmt::format(R"(postStatus(5, "Name", "Caption", "Desc", "{}", "file://{}/screenshot.jpg"))",
                          SHARE_SITE_LINK, saveFolder.path().string()));

    listenFor({"Sign_Share_Response"});
    // Another id beyond 32 bits, which must reach the plugin digit for digit.
    social.m_vFriends = {{5'000'000'001, "Big"}};
    social.getRankByFriend(4);
    social.shareLevel(9, 2);
    social.shareAwards();
    social.AppInvite();
    social.SendInviteFriends("a,b");
    social.InviteFriends("x", "y");
    social.TrySendRequest();
    social.RequestMyselfInfo();
    social.CommonRequest(3);
    // One null among the five texts makes the plugin get null for all five.
    qova_FacebookInterface::postStatus("a", "b", nullptr, "d", "e");
    EXPECT_THAT(
        java.takeCalls(),
        ElementsAre(R"(getUserScoreByLevel(4, "5000000001"))", "shareLevel(6666, 9, 2)", "shareAwards(6667)",
                    "appInvite()", R"(gameRequests(200, "a,b", "Come and play Pelliwick!"))",
                    R"(inviteFriends("x", "y"))", "gameRequests(6)", R"(request(7, "/me/", ""))",
                    R"(request(3, "", ""))", "postStatus(5, null, null, null, null, null)"));
    tick();
    EXPECT_THAT(takeHeard(), ElementsAre("Sign_Share_Response"));
}

TEST_F(SocialTest, TheNetworkRaisesTheUnlockedLevelUpToTheLastOne) {
    user().SetUnlockLevel(12);
    // The level opened is one beyond the number that comes in: 14 opens 15. The number 10 would
    // open 11, below the 12 already open, and changes nothing. 75 is the last level, so it does
    // not open 76, and the last text, too large for 32 bits, ends at 75 as well.
    for (const auto& [text, unlocked] : {std::pair("10", 12), {"14", 15}, {"75", 75}, {"99999999999", 75}}) {
        nativeCallback(10000, text);
        EXPECT_EQ(user().GetUnlockLevel(), unlocked) << text;
    }
}

TEST_F(SocialTest, KeepsTheFirstWordOnAFriendsProgressAndTakesTheWebsDate) {
    // The text holds a level, the friend's id and a score. The second result for 123 is ignored,
    // although its level is higher.
    nativeCallback(20000, "7,123,4500");
    nativeCallback(20000, "9,123,1");
    // This kind of result goes to a list of its own, so the entry kept above does not block it.
    // The second field stays 0 there.
    nativeCallback(30000, "7,123,800");
    // The date becomes one number, year * 10000 + month * 100 + day: 2016, 3 and 1 give 20160301.
    nativeCallback(19700101, "2016/3/1");
    EXPECT_THAT(social.m_vFriendUnlockLevels, ElementsAre(testing::FieldsAre("123", 7, 4500)));
    EXPECT_THAT(social.m_vFriendLevelScores, ElementsAre(testing::FieldsAre("123", 0, 800)));
    EXPECT_EQ(user().getGetTime(), 20160301);
}

TEST_F(SocialTest, MalformedResultsChangeNothing) {
    logIn();
    // Taken after a full login, so that there are lists and mail to lose.
    const auto before = everything();
    const test::LogCapture quiet;
    for (const int code : {7, 8, 9, 10, 10000, 20000, 30000, 19700101}) {
        // The cast gives the list one element type; a bare nullptr beside the string literals
        // would leave the compiler without one.
        for (const char* text :
             {static_cast<const char*>(nullptr), "", "{", "[]", "{}", R"({"error": {"code": 190}})",
              R"({"id": 1, "data": 3})", R"({"data": [{"id": "x"}, 5]})", "-7,1", "x/y/z", "-2016/3"}) {
            // Each text goes to each code, also where another form is expected. The assertions
            // stop at the first pair that changes something, and name it.
            nativeCallback(code, text);
            ASSERT_EQ(everything(), before) << code << " " << (text ? text : "null");
            ASSERT_THAT(java.takeCalls(), IsEmpty());
        }
    }
}

TEST_F(SocialTest, SomebodyWithoutAnIdIsLeftOutAndTheOthersAreRead) {
    // A missing id and an empty one both leave the friend out. A missing name, as with 8, only
    // leaves the name empty.
    plugin.pages["/me/friends"] =
        R"({"data": [{"name": "No id"}, {"id": "7", "name": "Ann"}, {"id": "", "name": "Empty"}, {"id": "8"}]})";
    plugin.pages["/me/invitable_friends"] =
        R"({"data": [{"id": "token", "name": "Zoë"}, {"name": "No id"}]})";
    const auto calls = logIn();
    EXPECT_THAT(social.m_vFriends, ElementsAre(testing::FieldsAre(7, "Ann"), testing::FieldsAre(8, "")));
    EXPECT_THAT(social.m_vInvitableFriends, ElementsAre(testing::FieldsAre("token", "Zoë", "")));
    std::vector<std::string> asked;
    std::ranges::copy_if(calls, std::back_inserter(asked),
                         [](const std::string& call) { return call.starts_with("getUserUnlockLevel"); });
    EXPECT_THAT(asked, ElementsAre(R"(getUserUnlockLevel("7"))", R"(getUserUnlockLevel("8"))"));

    // Nobody with an id is nobody at all.
    for (const int code : {8, 9}) nativeCallback(code, R"({"data": [{"name": "No id"}, {}, {}]})");
    EXPECT_THAT(social.m_vFriends, IsEmpty());
    EXPECT_THAT(social.m_vInvitableFriends, IsEmpty());
}

TEST_F(SocialTest, AskingStampsEachFriendOnceTheRequestIsSent) {
    logIn();
    // The plugin gets the text as it is, gap included; the empty part has to be skipped when the
    // ids are split for the stamps.
    social.AskLifeByFriends("7,,8");
    EXPECT_THAT(java.takeCalls(), ElementsAre(R"(gameRequests(201, "7,,8", "Ask for an extra life."))"));
    // Sending alone stamps nobody, because the player may still cancel the request in the plugin.
    EXPECT_EQ(user().GetLastAskMessageTime("7"), 0);
    tick();
    for (const char* id : {"7", "8"}) EXPECT_EQ(user().GetLastAskMessageTime(id), UserData::GetDayTime());
}

TEST_F(SocialTest, AnsweredMailIsDeletedAndOnlyGiftsBringLives) {
    logIn();
    user().SetUserLives(3);
    listenFor({"notify_life_modify", "facebook_up_message"});
    // Sends a life to the friend who asked. The mail stays until the result arrives with the next
    // frame, and the player's own lives remain at 3.
    social.AgreeSendFriends("ask", "7");
    EXPECT_EQ(mailbox().size(), 3);
    tick();
    EXPECT_THAT(takeHeard(), ElementsAre("facebook_up_message", "notify_life_modify", "facebook_up_message"));
    tick();
    EXPECT_THAT(takeHeard(), ElementsAre("notify_life_modify", "facebook_up_message"));
    EXPECT_EQ(user().GetUserLives(), 3);

    // A gift waits for its result too, and then adds 10 lives: 3 + 10 = 13.
    social.ReplySendFriends("gift", "7");
    tick(2);
    EXPECT_EQ(user().GetUserLives(), 13);

    takeHeard();
    // The reply is the only mail left by now. It needs no request to a friend, so it pays and is
    // deleted at once, without a frame: 13 + 10 = 23.
    social.Agree2(social.m_vMessages.at(0).m_strMessageID, "7");
    EXPECT_THAT(takeHeard(), ElementsAre("facebook_up_message", "notify_life_modify"));
    EXPECT_EQ(user().GetUserLives(), 23);
    EXPECT_THAT(mailbox(), IsEmpty());
    EXPECT_THAT(java.takeCalls(),
                ElementsAre(R"(gameRequests(202, "7", "Send an extra life."))", R"(request(5000, "ask", ""))",
                            R"(gameRequests(203, "7", "Send an extra life."))",
                            R"(request(5000, "gift", ""))", R"(request(5000, "reply", ""))"));
}

TEST_F(SocialTest, AnsweredMailTakesNoSecondAnswerUntilTheNetworkHasDeletedIt) {
    logIn();
    user().SetUserLives(3);
    // All three are answered before a single frame passes, so the results still to come overlap
    // with the refresh below.
    social.ReplySendFriends("gift", "7");
    social.AgreeSendFriends("ask", "7");
    social.Agree2("reply", "7");
    // The network still has them all, so a refresh brings them back before the deletions have gone through.
    social.upMessage();
    tick(3);
    // The answered mail is back in the list, and only its mark tells it from new mail.
    EXPECT_THAT(mailbox(), ElementsAre("gift", "ask", "reply"));
    EXPECT_TRUE(social.isAnswered("gift") && social.isAnswered("ask") && social.isAnswered("reply"));
    const int lives = user().GetUserLives();
    java.takeCalls();
    social.ReplySendFriends("gift", "7");
    social.AgreeSendFriends("ask", "7");
    social.Agree2("reply", "7");
    tick(3);
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    EXPECT_EQ(user().GetUserLives(), lives);

    // Once the network's mail no longer holds it, the same id is new mail.
    plugin.pages["/me/apprequests"] = R"({"data": []})";
    // A refresh that no longer finds the mail drops its mark, and only then does the next refresh
    // bring the same id as new. Each needs its own frame, or the first answer would not have been
    // read.
    social.upMessage();
    tick();
    plugin.pages["/me/apprequests"] = fmt::format(R"({{"data": [{}]}})", mail("gift", LIFE_GIFT_OBJECT_ID));
    social.upMessage();
    tick();
    EXPECT_FALSE(social.isAnswered("gift"));
    social.ReplySendFriends("gift", "7");
    EXPECT_THAT(java.takeCalls(), testing::Contains(R"(gameRequests(203, "7", "Send an extra life."))"));
}

TEST_F(SocialTest, OnlyAnAnswerThatIsStillAwaitedTakesEffectAndOnlyOnce) {
    logIn();
    user().SetUserLives(3);
    // Plays results that no request is waiting for, for the three kinds of request to friends and
    // with texts that name mail and friends. Neither the kind nor the text may be enough to pay
    // lives or to delete mail.
    const auto strayResults = [] {
        for (const int code : {101, 102, 103}) {
            for (const char* text : {static_cast<const char*>(nullptr), "", "gift", "7", "ask,gift"})
                nativeCallback(code, text);
        }
    };
    // Counts the deletions since the last look, because takeCalls() empties the record.
    const auto deletions = [this] {
        return std::ranges::count_if(
            java.takeCalls(), [](const std::string& call) { return call.starts_with("request(5000"); });
    };

    strayResults();
    // Asked while nobody is logged in: nothing is sent, so nothing is waited for.
    plugin.loggedIn = false;
    social.AskLifeByFriends("7");
    plugin.loggedIn = true;
    // The result of an asking that was never sent must not stamp friend 7.
    nativeCallback(101, nullptr);
    EXPECT_EQ(user().GetUserLives(), 3);
    EXPECT_EQ(user().GetLastAskMessageTime("7"), 0);
    EXPECT_THAT(mailbox(), ElementsAre("gift", "ask", "reply"));
    EXPECT_EQ(deletions(), 0);

    social.ReplySendFriends("gift", "7");
    tick(2);
    EXPECT_EQ(user().GetUserLives(), 13);
    EXPECT_EQ(deletions(), 1);
    // The one request is settled by now, so the same results must not pay a second time.
    strayResults();
    tick(2);
    EXPECT_EQ(user().GetUserLives(), 13);
    EXPECT_EQ(deletions(), 0);
}

TEST_F(SocialTest, EachResultSettlesTheRequestThatItAnswers) {
    logInWithTwoOfEach();
    // All of them are sent before the first result comes back.
    social.AskLifeByFriends("7");
    // Two requests of each kind are open at the same time, so the manager has to keep several for
    // a kind and match each result to one of them.
    social.AskLifeByFriends("8,9");
    social.ReplySendFriends("gift", "7");
    social.ReplySendFriends("gift 2", "8");
    social.AgreeSendFriends("ask", "7");
    social.AgreeSendFriends("ask 2", "8");
    tick(3);
    // Two gifts at 10 lives each: 3 + 20 = 23. The two askings add nothing.
    EXPECT_EQ(user().GetUserLives(), 23);
    for (const char* id : {"7", "8", "9"})
        EXPECT_EQ(user().GetLastAskMessageTime(id), UserData::GetDayTime());
    EXPECT_THAT(mailbox(), IsEmpty());
    const auto calls = java.takeCalls();
    for (const char* id : {"gift", "gift 2", "ask", "ask 2"}) {
        // Exactly one deletion for each mail. Two results matched to the same request would delete
        // one mail twice and leave the other in the mailbox.
        EXPECT_EQ(std::ranges::count(calls, fmt::format(R"(request(5000, "{}", ""))", id)), 1) << id;
    }
}

// Results say only what kind of request was sent, and the player may cancel any request in the plugin.
TEST_F(SocialTest, AResultSettlesTheLastRequestSentAndNeverOneThatThePlayerCancelled) {
    logInWithTwoOfEach();
    const auto deleted = [this] {
        std::vector<std::string> ids;
        for (const std::string& call : java.takeCalls()) {
            if (call.starts_with("request(5000")) ids.push_back(call);
        }
        return ids;
    };

    // The plugin gives no result for the next three requests, as after a cancellation, and the
    // manager is not told that they have failed.
    plugin.sendsToFriends = false;
    social.ReplySendFriends("gift", "7");
    social.AgreeSendFriends("ask", "7");
    social.AskLifeByFriends("7");
    tick(2);
    plugin.sendsToFriends = true;
    // These are of the same three kinds and do get results. If a result were matched to the oldest
    // request, it would settle gift, ask and friend 7 in place of gift 2, ask 2 and friend 8.
    social.ReplySendFriends("gift 2", "8");
    social.AgreeSendFriends("ask 2", "8");
    social.AskLifeByFriends("8");
    tick(3);
    // Only gift 2 has paid: 3 + 10 = 13.
    EXPECT_EQ(user().GetUserLives(), 13);
    EXPECT_THAT(mailbox(), ElementsAre("gift", "ask"));
    EXPECT_FALSE(social.isAnswered("gift") || social.isAnswered("ask"));
    EXPECT_EQ(user().GetLastAskMessageTime("7"), 0);
    EXPECT_EQ(user().GetLastAskMessageTime("8"), UserData::GetDayTime());
    EXPECT_THAT(deleted(), ElementsAre(R"(request(5000, "gift 2", ""))", R"(request(5000, "ask 2", ""))"));

    // What was cancelled can be sent after all, and is then settled like any other.
    social.ReplySendFriends("gift", "7");
    social.AgreeSendFriends("ask", "7");
    social.AskLifeByFriends("7");
    tick(3);
    EXPECT_EQ(user().GetUserLives(), 23);
    EXPECT_THAT(mailbox(), IsEmpty());
    EXPECT_EQ(user().GetLastAskMessageTime("7"), UserData::GetDayTime());
    EXPECT_THAT(deleted(), ElementsAre(R"(request(5000, "gift", ""))", R"(request(5000, "ask", ""))"));
}

TEST_F(SocialTest, MailWithoutAnIdIsLeftOutOfTheMailbox) {
    // The first mail has no id and the second an empty one, so there is nothing to answer or
    // delete them by. They stay out of the mailbox, and no deletion is asked for.
    plugin.pages["/me/apprequests"] =
        fmt::format(R"({{"data": [{{"from": {{"id": "7"}}, "object": {{"id": "{0}"}}}}, {1}, {2}]}})",
                    LIFE_GIFT_OBJECT_ID, mail("", LIFE_REPLY_OBJECT_ID), mail("kept", LIFE_ASK_OBJECT_ID));
    EXPECT_THAT(logIn(), testing::Not(testing::Contains(testing::StartsWith("request(5000"))));
    EXPECT_THAT(mailbox(), ElementsAre("kept"));
    user().SetUserLives(3);
    // A call that goes past the mailbox is refused as well, and the lives stay at 3.
    social.Agree2("", "7");
    EXPECT_EQ(user().GetUserLives(), 3);
}

// The network may go on listing a request for a while after its deletion has been asked for.
TEST_F(SocialTest, ARequestWhoseDeletionIsPendingTakesNoAnswerAfterALogoutOrARestart) {
    logIn();
    user().SetUserLives(3);
    // The plugin's page is fixed and goes on listing the reply after this, which stands for a
    // deletion still under way.
    social.Agree2("reply", "7");
    EXPECT_EQ(user().GetUserLives(), 13);

    social.Logout();
    tick();
    logIn();
    EXPECT_THAT(mailbox(), ElementsAre("gift", "ask", "reply"));
    social.Agree2("reply", "7");
    EXPECT_EQ(user().GetUserLives(), 13);

    // Plays a new run of the game: the store is closed and read again from its files, and the
    // manager is released, so that what it held in memory is gone. A failed ASSERT in a lambda
    // leaves only the lambda, not the test.
    const auto restart = [this] {
        store().close();
        std::string problem;
        ASSERT_TRUE(store().open(saveFolder.path(), problem)) << problem;
        qova_FacebookMgr::Release();
        plugin.loggedIn = false;
        // The new manager has to be told of the test server again, since the host was set on the
        // one released.
        qova_FacebookMgr::GetInstance()->setPictureHost(server.url());
    };
    restart();
    // The fixture's reference belongs to the manager that was released, so the test must not use
    // it from here on.
    qova_FacebookMgr& again = *qova_FacebookMgr::GetInstance();
    again.Login();
    tick(3);
    EXPECT_TRUE(again.isAnswered("reply"));
    again.Agree2("reply", "7");
    EXPECT_EQ(user().GetUserLives(), 13);

    // Gone from the network, it is forgotten for good.
    plugin.pages["/me/apprequests"] = R"({"data": []})";
    again.upMessage();
    tick();
    restart();
    // There is no login this time: the new manager knows only what the store holds, so the mark
    // must be gone from there too.
    EXPECT_FALSE(qova_FacebookMgr::GetInstance()->isAnswered("reply"));
}

// A game stopped after saving a gift and before asking the network to delete its mail finds the mail again.
TEST_F(SocialTest, AnsweredMailThatTheNetworkStillListsIsDeletedOnceInEachRun) {
    const auto deletions = [this] {
        return std::ranges::count(java.takeCalls(), std::string(R"(request(5000, "reply", ""))"));
    };
    logIn();
    social.Agree2("reply", "7");
    EXPECT_EQ(deletions(), 1);
    // The mail is still listed, yet a refresh in the same run asks for no further deletion.
    social.upMessage();
    tick();
    EXPECT_EQ(deletions(), 0);

    store().close();
    std::string problem;
    ASSERT_TRUE(store().open(saveFolder.path(), problem)) << problem;
    qova_FacebookMgr::Release();
    plugin.loggedIn = false;
    qova_FacebookMgr& again = *qova_FacebookMgr::GetInstance();
    again.Login();
    tick(3);
    // A new run cannot tell whether the first deletion ever went out, so it asks once more; the
    // refresh below adds none.
    EXPECT_EQ(deletions(), 1);
    again.upMessage();
    tick();
    EXPECT_EQ(deletions(), 0);
    EXPECT_TRUE(again.isAnswered("reply"));
}

// A logout may drop the deletions that the network had yet to make, as it drops the requests to friends.
TEST_F(SocialTest, AnsweredMailThatTheNetworkStillListsIsDeletedAgainAfterALogout) {
    const auto deletionsIn = [](const std::vector<std::string>& calls) {
        return std::ranges::count(calls, std::string(R"(request(5000, "reply", ""))"));
    };
    logIn();
    social.Agree2("reply", "7");
    EXPECT_EQ(deletionsIn(java.takeCalls()), 1);

    social.Logout();
    tick();
    // The new login lists the reply again and leads to one more deletion, although the mail is
    // already marked as answered.
    EXPECT_EQ(deletionsIn(logIn()), 1);
    social.upMessage();
    tick();
    EXPECT_EQ(deletionsIn(java.takeCalls()), 0);
    EXPECT_TRUE(social.isAnswered("reply"));
}

TEST_F(SocialTest, AGiftStopsAtAHundredLivesAndNeverLowersThem) {
    // A gift adds 10 lives up to the limit of 100, so 95 gives 100 and not 105. A player at 110
    // must not be pulled down to the limit.
    for (const auto& [before, after] : {std::pair(95, 100), {100, 100}, {110, 110}}) {
        user().SetUserLives(before);
        // Each case has an id of its own, since an id already answered would be refused.
        social.Agree2(fmt::format("reply to {}", before), "7");
        EXPECT_EQ(user().GetUserLives(), after);
    }
}

// The game may be killed between any two commits, and the network may still list a mail after a restart. So
// the mark that a mail is answered, and the lives of a gift, are saved in one commit before the network is
// asked to delete the mail: a save that held the mark alone would lose the lives, and one that held the lives
// alone would pay them again.
TEST_F(SocialTest, AnAnswerIsSavedWithItsLivesInOneCommitBeforeItsMailIsDeleted) {
    // The mail to answer, the method that answers it, and the lives expected afterwards from a
    // start of 3. Called through std::function, the method takes the manager as its first
    // argument.
    struct Case {
        const char* mail;
        std::function<void(qova_FacebookMgr&, std::string, std::string)> answer;
        int lives;
    };
    const Case cases[] = {{"gift", &qova_FacebookMgr::ReplySendFriends, 13},
                          {"reply", &qova_FacebookMgr::Agree2, 13},
                          {"ask", &qova_FacebookMgr::AgreeSendFriends, 3}};
    logIn();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.mail);
        user().SetUserLives(3);
        // Gives the new count of lives a frame to be saved before the log starts, so that the log
        // sees only the commits of the answer.
        tick();
        test::SaveLog log(saveFolder.path());
        std::optional<int> beforeDeletion;
        const std::string deletion = fmt::format(R"(request(5000, "{}", ""))", row.mail);
        // Checks at each notice whether the deletion has been asked for, and at the first one that
        // finds it notes the commits made so far. Once that is noted, the calls are no longer
        // taken and the number stays as it is.
        scene().observe("facebook_up_message", [&](int) {
            if (!beforeDeletion && std::ranges::count(java.takeCalls(), deletion) == 1)
                beforeDeletion = log.takeCommits();
        });
        row.answer(social, row.mail, "7");
        tick(2);
        // This fails too if the deletion was never seen, because an empty optional is not equal to
        // 1.
        EXPECT_EQ(beforeDeletion, 1);
        EXPECT_EQ(log.takeCommits(), 0) << "after the deletion";
        EXPECT_EQ(user().GetUserLives(), row.lives);
        EXPECT_TRUE(social.isAnswered(row.mail));
        // The observer refers to variables of this round of the loop, so it has to be removed
        // before they are gone.
        notifications().stopObserving(scene(), "facebook_up_message");
    }
}

TEST_F(SocialTest, OnlyPicturesBecomeAvatarsAndThoseAreFetchedOnce) {
    const test::TempFolder made;
    test::writePicture(made, "face.png", {20, 20}, 'Y');
    const std::string picture = files().read((made.path() / "face.png").string()).value();
    server.serve("/5000000000/picture", {.body = picture});
    // A server error and an empty body are no pictures, so the player's own is the only one of the
    // three to be saved.
    server.serve("/7/picture", {.status = 500, .body = "an error page"});
    server.serve("/8/picture", {.body = ""});
    logIn();
    // The picture is a PNG, yet its file ends in .jpg: the name is made from the id, and the bytes
    // are kept as they were sent.
    EXPECT_THAT(savedFiles(), ElementsAre("5000000000.jpg"));
    EXPECT_EQ(files().read(social.avatarPath("5000000000")), picture);

    // Answers that the server calls a success, and that are no picture all the same. A picture cut short
    // would still decode, with the rest made up.
    const std::string photo = photograph();
    std::string noEnd = photo;
    // Overwrites the two bytes of the JPEG's end marker with zeros, so the length is right and
    // only the marker is missing.
    noEnd.replace(noEnd.size() - 2, 2, 2, '\0');
    // A PNG closes with an IEND chunk of 12 bytes: one body lacks the whole chunk, another just
    // the last byte of its checksum. The short string with a zero byte inside needs its length
    // given, or it would end at that byte.
    for (const std::string& body :
         {std::string("<html>not a picture</html>"), std::string("\xff\xd8\0jpeg", 6), picture.substr(0, 40),
          picture.substr(0, picture.size() - 12), picture.substr(0, picture.size() - 1), photo.substr(0, 600),
          photo.substr(0, photo.size() / 2), photo.substr(0, photo.size() - 2), noEnd}) {
        // A whole picture on disk would keep the new one from being fetched. If there is no such
        // file, the call does nothing.
        std::filesystem::remove(social.avatarPath("7"));
        server.serve("/7/picture", {.body = body});
        social.DownloadImage();
        test::finishRequests(*this);
        EXPECT_THAT(savedFiles(), ElementsAre("5000000000.jpg")) << body.size() << " bytes";
    }

    // A file that is no picture, or only part of one, left by an earlier version, is fetched again.
    ASSERT_TRUE(files().save("8.jpg", "<html>not a picture</html>"));
    ASSERT_TRUE(files().save("7.jpg", photo.substr(0, 600)));
    server.serve("/8/picture", {.body = picture});
    server.serve("/7/picture", {.body = picture});
    social.DownloadMyImage();
    social.DownloadImage();
    test::finishRequests(*this);
    EXPECT_THAT(savedFiles(), ElementsAre("5000000000.jpg", "7.jpg", "8.jpg"));
    EXPECT_EQ(files().read(social.avatarPath("8")), picture);
    EXPECT_EQ(files().read(social.avatarPath("7")), picture);
    // The player's own picture was already whole when DownloadMyImage() was called, so the server
    // has been asked for it only once.
    EXPECT_EQ(std::ranges::count(server.requests(), "/5000000000/picture?type=square"), 1);
}

TEST_F(SocialTest, AWholePictureIsKeptAsItCameAlsoWithBytesAfterItsEnd) {
    const test::TempFolder made;
    test::writePicture(made, "face.png", {20, 20}, 'Y');
    const std::string picture = files().read((made.path() / "face.png").string()).value();
    const std::string photo = photograph();
    // Pictures that are complete, two of them with bytes after their end; what follows the end is
    // saved along with the rest. A size of 2048 by 2048 is still accepted, while the next test
    // finds a width of 2056 refused.
    for (const std::string& body :
         {photo, photo + "trailing bytes", picture + std::string(3, '\0'), test::restartingJpeg(),
          test::greyJpeg(50, 50, true), test::greyJpeg(2048, 2048, false)}) {
        std::filesystem::remove(social.avatarPath("7"));
        server.serve("/7/picture", {.body = body});
        // The friend is set by hand, so that a download can run without a login.
        social.m_vFriends = {{.m_llUserID = 7}};
        social.DownloadImage();
        test::finishRequests(*this);
        EXPECT_EQ(files().read(social.avatarPath("7")), body) << body.size() << " bytes";
    }
}

TEST_F(SocialTest, APictureThatWouldHoldTheGameWhileItDecodesIsNoAvatarAndIsFetchedAgain) {
    const test::TempFolder made;
    test::writePicture(made, "face.png", {20, 20}, 'Y');
    const std::string picture = files().read((made.path() / "face.png").string()).value();
    // The unpacked rows of a 50 by 50 picture: each has one filter byte and 50 pixels of 4 bytes,
    // so 50 * 201 = 10050 bytes.
    const std::string rows(50 * (1 + 50 * 4), '\0');
    // Each scan sends the decoder through the whole picture: at 2048 by 2048 pixels, these 200 KB would keep
    // it busy for seconds.
    const std::string emptyScans = test::greyJpeg(50, 50, true, 20000);
    // The header says 50 by 50, but the packed data runs on for 16 MiB of zeros beyond the rows
    // that such a picture needs.
    const std::string runOn = test::pngFile({.width = 50, .height = 50}, rows + std::string(16 << 20, '\0'));
    // Wider than a face, though a reader that steps through it otherwise than the decoder finds 8 by 8.
    const std::string wide =
        test::jpegBehindTemporaryMarker(test::greyJpeg(2056, 8, false), test::greyJpeg(8, 8, false));
    // Size alone does not decide: 2048 by 2048 is accepted in the test above and refused here,
    // where the picture is made with 63 as its last argument.
    for (const std::string& body :
         {emptyScans, test::greyJpeg(2048, 2048, false, 63), test::greyJpeg(2056, 8, false), wide, runOn,
          test::pngFile({.width = 50, .height = 50}, rows, test::packedTexts(17))}) {
        std::filesystem::remove(social.avatarPath("7"));
        server.serve("/7/picture", {.body = body});
        social.m_vFriends = {{.m_llUserID = 7}};
        social.DownloadImage();
        test::finishRequests(*this);
        EXPECT_THAT(savedFiles(), IsEmpty()) << body.size() << " bytes";
    }

    // Left by an earlier version, which kept them.
    ASSERT_TRUE(files().save("5000000000.jpg", runOn));
    ASSERT_TRUE(files().save("7.jpg", emptyScans));
    server.serve("/5000000000/picture", {.body = picture});
    server.serve("/7/picture", {.body = picture});
    // Set by hand in place of a login, because the file and the address of the player's own
    // picture are made from this id.
    social.m_myselfInfo.m_llUserID = 5'000'000'000;
    social.DownloadMyImage();
    social.DownloadImage();
    test::finishRequests(*this);
    // Compared as a truth value, so that a failure does not print two whole files.
    EXPECT_TRUE(files().read(social.avatarPath("5000000000")) == picture);
    EXPECT_TRUE(files().read(social.avatarPath("7")) == picture);
}

TEST_F(SocialTest, AnIdCannotSteerItsAvatarOutOfTheSaveFolder) {
    const test::TempFolder made;
    test::writePicture(made, "face.png", {20, 20});
    const std::string picture = files().read((made.path() / "face.png").string()).value();
    server.serve("/face", {.body = picture});
    const test::TempFolder elsewhere;
    // std::filesystem drops the folder in front when an absolute path is joined to it, so this id,
    // joined as it is, would lead straight to the other folder.
    const std::string absolute = elsewhere.path() / "stolen";
    // Starts with a step up, so this id, joined as it is, would leave the save folder.
    const std::string relative = ".." / elsewhere.path().filename() / "stolen";
    for (const std::string& id : {absolute, relative, std::string("token")}) {
        social.m_vInvitableFriends.push_back({id, "", server.url("/face")});
    }
    social.DownloadInvitableImage();
    test::finishRequests(*this);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    // All three pictures are saved, under three different names, and an ordinary id keeps its own.
    EXPECT_THAT(savedFiles(), testing::AllOf(testing::SizeIs(3), testing::Contains("token.jpg")));
    // Reading must arrive at the same name as the download did, so avatarPath() has to change such
    // an id in the same way each time.
    EXPECT_EQ(files().read(social.avatarPath(relative)), picture);
}

}  // namespace
