// What the Java side tells the game in text: the social plugin's results, each a code and a text, and the
// product id of a purchase, mixed with the player's answers to mail and with restarts. An input is a run of
// such messages, separated by kBetween, taken in on the map as the host would hand them over, between frames.
// Lives may grow only for mail that the player answered with a life that pays, once, while the network still
// lists it; and mail is marked answered only once its deletion has been asked for.
#include <cstdio>
#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "Classes/app/NativeEntries.h"
#include "Classes/app/ReleaseSettings.h"
#include "Classes/data/UserData.h"
#include "Classes/menus/qova_LevelScene.h"
#include "Classes/social/SocialCodes.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "tests/Classes/support/JavaSide.h"
#include "tests/Classes/support/Play.h"
#include "tests/fuzz/Harness.h"

namespace {

using namespace engine;

constexpr char kBetween = '\x1e';

constexpr int kCodes[] = {
    social::kLogin,        social::kLoginToShare,   social::kLogout,        social::kPostStatus,
    social::kGameRequests, social::kProfile,        social::kFriends,       social::kInvitableFriends,
    social::kAppRequests,  social::kLoginForReward, social::kDeleteRequest, social::kShareLevel,
    social::kShareAwards,  social::kInvite,         social::kAskLife,       social::kGiveLife,
    social::kReturnLife,   social::kAskLifeSent,    social::kGiveLifeSent,  social::kReturnLifeSent,
    social::kOwnLevel,     social::kFriendLevel,    social::kFriendScore,   social::kWebDate,
    social::kNoConnection,
};

struct JavaHost {
    test::JavaSide java;
    test::RecordingActivity activity{java};
    test::ScriptedPlugin plugin{java};
};

enum Extra { kPurchase = std::size(kCodes), kVideo, kAnswerMail, kAskFriends, kRestart, kExtras };

constexpr int kLivesBefore = 50;

qova_FacebookMgr& social() {
    return *qova_FacebookMgr::GetInstance();
}

void restart() {
    qova_FacebookMgr::Release();
    // Avatars are asked for where nothing answers.
    social().setPictureHost("http://127.0.0.1:9");
}

// What the player did and what the game paid, across inputs, as the save keeps it across restarts.
struct Ledger {
    std::set<std::string> owed;     // answered with a reply or by taking a reply, and not yet paid
    std::set<std::string> paid;     // until the network no longer lists it
    std::set<std::string> deleted;  // the game has asked for the deletion
};

// Said plainly, since the log may be quiet here.
[[noreturn]] void fail(const std::string& why) {
    std::fputs((why + "\n").c_str(), stderr);
    std::abort();
}

// Answers mail as its row in the mailbox would.
void answerMail(std::uint8_t index, Ledger& ledger) {
    const auto mail = social().m_vMessages;
    if (mail.empty()) return;
    const FB_MESSAGEINFO& message = mail[index % mail.size()];
    const std::string sender = std::to_string(message.m_llFromID);
    if (message.m_strObjectID == LIFE_GIFT_OBJECT_ID) {
        ledger.owed.insert(message.m_strMessageID);
        social().ReplySendFriends(message.m_strMessageID, sender);
    } else if (message.m_strObjectID == LIFE_REPLY_OBJECT_ID) {
        ledger.owed.insert(message.m_strMessageID);
        social().Agree2(message.m_strMessageID, sender);
    } else {
        social().AgreeSendFriends(message.m_strMessageID, sender);
    }
}

// The first byte picks the message: one of the plugin's codes, a purchase, a video, an answer, an asking or a
// restart, and (with the high bit) a null text in place of the rest.
void deliver(std::string_view message, Ledger& ledger) {
    const std::uint8_t choice = fuzz::takeByte(message);
    const std::size_t pick = (choice & 0x7f) % kExtras;
    const std::string text(message);
    switch (pick) {
        case kPurchase: native::paySucc(text); break;
        case kVideo: native::coinsReward(); break;
        case kAnswerMail: answerMail(text.empty() ? 0 : static_cast<std::uint8_t>(text[0]), ledger); break;
        case kAskFriends: social().AskLifeByFriends(text); break;
        case kRestart: restart(); break;
        default: native::nativeCallback(kCodes[pick], choice & 0x80 ? nullptr : text.c_str());
    }
}

std::vector<std::string> deletionsIn(const std::vector<std::string>& calls) {
    std::vector<std::string> ids;
    constexpr std::string_view kDeletion = "request(5000, \"";
    for (const std::string& call : calls) {
        if (call.starts_with(kDeletion))
            ids.push_back(call.substr(kDeletion.size(), call.size() - kDeletion.size() - 6));
    }
    return ids;
}

// Each 10 lives more must be one owed piece of mail whose deletion was asked for in the same step.
void account(int gained, const std::vector<std::string>& deletions, Ledger& ledger) {
    if (gained % 10 != 0 || gained < 0) fail(fmt::format("lives went from {} by {}", kLivesBefore, gained));
    int pays = gained / 10;
    for (const std::string& id : deletions) {
        ledger.deleted.insert(id);
        if (pays > 0 && !id.empty() && ledger.owed.contains(id) && !ledger.paid.contains(id)) {
            ledger.owed.erase(id);
            ledger.paid.insert(id);
            --pays;
        }
    }
    if (pays > 0) fail(fmt::format("{} lives were paid for nothing that the player answered", pays * 10));
}

void checkMarks(const Ledger& ledger) {
    for (const FB_MESSAGEINFO& message : social().m_vMessages) {
        if (social().isAnswered(message.m_strMessageID) && !ledger.deleted.contains(message.m_strMessageID))
            fail("mail is marked answered before its deletion was asked for: " + message.m_strMessageID);
    }
}

// Mail that the network no longer lists may come again as new mail.
void forgetWhatIsGone(Ledger& ledger) {
    std::set<std::string> listed;
    for (const FB_MESSAGEINFO& message : social().m_vMessages) listed.insert(message.m_strMessageID);
    std::erase_if(ledger.paid, [&](const std::string& id) { return !listed.contains(id); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::Rig& rig = fuzz::rig();
    static JavaHost* const host = [&rig] {
        auto* started = new JavaHost;
        started->plugin.loggedIn = true;
        // Whether a request to friends was sent is the input's to say.
        started->plugin.sendsToFriends = false;
        restart();
        test::loadGame();
        director().replaceScene(qova_LevelScene::scene(0, false, false));
        rig.wait(1);
        return started;
    }();
    static Ledger ledger;
    UserData& user = *UserData::sharedUserData();

    std::string_view input = fuzz::text(data, size);
    for (;;) {
        const std::size_t end = input.find(kBetween);
        const std::string_view message = input.substr(0, end);
        const bool isMail =
            !message.empty() && (static_cast<std::uint8_t>(message[0]) & 0x7f) % kExtras ==
                                    static_cast<std::size_t>(std::ranges::find(kCodes, social::kAppRequests) -
                                                             std::begin(kCodes));
        // No life comes back with time within a step, and none is lost at the top.
        user.SetUserLives(kLivesBefore);
        user.SetLastUseLifeTime(UserData::getCurrentTime());
        host->java.takeCalls();
        deliver(message, ledger);
        rig.tick();
        account(user.GetUserLives() - kLivesBefore, deletionsIn(host->java.takeCalls()), ledger);
        if (isMail) forgetWhatIsGone(ledger);
        checkMarks(ledger);
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    rig.tick(3);
    host->java.takeCalls();
    fuzz::forgetMisses();
    return 0;
}
