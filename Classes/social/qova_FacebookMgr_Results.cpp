#include "Classes/social/qova_FacebookMgr.h"

#include "Classes/app/Notes.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/social/SocialCodes.h"
#include "Classes/social/qova_ConnectLayout.h"
#include "Classes/social/qova_FacebookInterface.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/io/Json.h"

using namespace engine;

namespace {

bool isSound(const JsonDocument& answer, const char* what) {
    if (!answer.ok()) logWarning("ignored the social network's {}: {}", what, answer.fault());
    return answer.ok();
}

std::vector<std::string> fieldsOf(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> fields;
    qova_FacebookMgr::split(text, delimiter, fields);
    return fields;
}

bool isAboutLives(const FB_MESSAGEINFO& message) {
    const std::string& object = message.m_strObjectID;
    return object == LIFE_ASK_OBJECT_ID || object == LIFE_GIFT_OBJECT_ID || object == LIFE_REPLY_OBJECT_ID;
}

FB_MESSAGEINFO readMessage(const Json& json) {
    FB_MESSAGEINFO message{.m_strMessage = json["message"].textOr(""),
                           .m_strType = json["action_type"].textOr(""),
                           .m_strMessageID = json["id"].textOr("")};
    // Without a sender it gets no object either, and so counts as none of ours.
    if (const Json from = json["from"]; from.isObject()) {
        message.m_llFromID = toLong(from["id"].textOr("0"));
        message.m_strFromName = from["name"].textOr("");
        message.m_strObjectID = json["object"]["id"].textOr("0");
    }
    return message;
}

void readOwnLevel(std::string_view text) {
    const int lastLevel = qova_ConfigData::SharedConfigData()->maxLevel();
    const int next = std::min(toInt(text), lastLevel - 1) + 1;
    UserData* user = UserData::sharedUserData();
    if (next > user->GetUnlockLevel()) user->SetUnlockLevel(next);
}

enum class WithLevel { No, Yes };

// The first word on a friend stands.
void readFriendProgress(std::string_view text, WithLevel withLevel, std::vector<USER_UNLOCKLEVEL>& list) {
    const auto fields = fieldsOf(text, ",");
    if (fields.size() < 3 || std::ranges::count(list, fields[1], &USER_UNLOCKLEVEL::m_strUserID) > 0) return;
    list.push_back({.m_strUserID = fields[1],
                    .m_nLevel = withLevel == WithLevel::Yes ? toInt(fields[0]) : 0,
                    .m_nScore = toInt(fields[2])});
}

void readWebDate(std::string_view text) {
    const auto date = fieldsOf(text, "/");
    const auto isWithin = [&](int field, int highest) {
        return toInt(date[field]) >= 1 && toInt(date[field]) <= highest;
    };
    if (date.size() >= 3 && isWithin(0, 9999) && isWithin(1, 12) && isWithin(2, 31)) {
        UserData::sharedUserData()->initTime(date);
    }
}

}  // namespace

void qova_FacebookMgr::OnGetResponse(int code, const char* text) {
    logDebug("social result {}: {}", code, text ? text : "NULL");
    const bool loggedIn = IsLogin();
    if (!loggedIn) m_bDataRequested = false;
    notifications().post(loggedIn ? note::kFacebookLogin : note::kFacebookLogout);

    switch (code) {
        case social::kLoginToShare:
            if (IsLogin()) ShareScreenShot();
            break;
        case social::kLogout: forgetFriends(); break;
        case social::kAskLifeSent: gameRequestResult(1); break;
        case social::kGiveLifeSent: gameRequestResult(2); break;
        case social::kReturnLifeSent: gameRequestResult(3); break;
        case social::kDeleteRequest:
            notifications().post(note::kLifeModify);
            notifications().post(note::kFacebookUpMessage);
            break;
        case social::kShareAwards: notifications().post(note::kSignShareResponse); break;
        case social::kNoConnection: reportNoConnection(qova_ConnectLayout::kFailed); break;
        default:
            if (text) readText(code, text);
    }
}

void qova_FacebookMgr::readText(int code, std::string_view text) {
    switch (code) {
        case social::kProfile: readProfile(text); break;
        case social::kFriends: readFriends(text); break;
        case social::kInvitableFriends: readInvitableFriends(text); break;
        case social::kAppRequests: readAppRequests(text); break;
        case social::kOwnLevel: readOwnLevel(text); break;
        case social::kFriendLevel: readFriendProgress(text, WithLevel::Yes, m_vFriendUnlockLevels); break;
        case social::kFriendScore: readFriendProgress(text, WithLevel::No, m_vFriendLevelScores); break;
        case social::kWebDate: readWebDate(text); break;
        default: break;
    }
}

// The answered mail stays: the network may list it again at the next login. The deletions asked for do not,
// as the logout may have dropped those that the network had yet to make.
void qova_FacebookMgr::forgetFriends() {
    awaited_.clear();
    deletionsAsked_.clear();
    m_vFriends.clear();
    m_vInvitableFriends.clear();
    m_vMessages.clear();
    m_vFriendUnlockLevels.clear();
    m_vFriendLevelScores.clear();
    m_bDataRequested = false;
}

void qova_FacebookMgr::readProfile(std::string_view text) {
    const JsonDocument answer = JsonDocument::parse(text);
    // The id must be there: the network's error messages are objects too.
    const std::string id = answer.root()["id"].text();
    FB_USERINFO myself{toLong(id), answer.root()["name"].textOr("")};
    if (!isSound(answer, "profile")) return;

    m_myselfInfo = std::move(myself);
    qova_FacebookInterface::upMyUnlockLevel(id.c_str());
    DownloadMyImage();
}

void qova_FacebookMgr::readFriends(std::string_view text) {
    const JsonDocument answer = JsonDocument::parse(text);
    std::vector<std::string> ids;
    std::vector<FB_USERINFO> friends;
    for (const Json& person : answer.root()["data"].items()) {
        // Without an id nobody can be told apart, asked about or pictured; the others still count.
        std::string id = person["id"].textOr("");
        if (id.empty()) continue;
        friends.push_back({toLong(id), person["name"].textOr("")});
        ids.push_back(std::move(id));
    }
    if (!isSound(answer, "friends")) return;

    m_vFriends = std::move(friends);
    m_vFriendUnlockLevels.clear();
    for (const std::string& id : ids) qova_FacebookInterface::getUserUnlockLevel(id.c_str());
    DownloadImage();
}

void qova_FacebookMgr::readInvitableFriends(std::string_view text) {
    const JsonDocument answer = JsonDocument::parse(text);
    std::vector<FB_INVITABLEINFO> people;
    for (const Json& person : answer.root()["data"].items()) {
        std::string id = person["id"].textOr("");
        if (id.empty()) continue;
        people.push_back(
            {std::move(id), person["name"].textOr(""), person["picture"]["data"]["url"].textOr("")});
    }
    if (!isSound(answer, "invitable friends")) return;

    m_vInvitableFriends = std::move(people);
    DownloadInvitableImage();
}

void qova_FacebookMgr::readAppRequests(std::string_view text) {
    const JsonDocument answer = JsonDocument::parse(text);
    std::vector<FB_MESSAGEINFO> ours;
    std::vector<FB_MESSAGEINFO> others;
    std::set<std::string> stillAnswered;
    for (const Json& json : answer.root()["data"].items()) {
        FB_MESSAGEINFO message = readMessage(json);
        // Mail without an id can be neither deleted nor told from other mail, so it could be paid for again
        // at every refresh.
        if (message.m_strMessageID.empty()) continue;
        if (isAnswered(message.m_strMessageID)) stillAnswered.insert(message.m_strMessageID);
        (isAboutLives(message) ? ours : others).push_back(std::move(message));
    }
    if (!isSound(answer, "requests")) return;

    if (stillAnswered != answered()) {
        answered_ = std::move(stillAnswered);
        keepAnswered();
    }

    // The list comes first, because each deletion makes the mailbox read it.
    m_vMessages = std::move(ours);
    for (const FB_MESSAGEINFO& message : others) deleteMessageByID(message.m_strMessageID);
    // Answered mail that the network still lists, from a game that was stopped before it could ask for the
    // deletion: ask once in this run, or it would stay in the mailbox for good.
    std::vector<std::string> undeleted;
    std::ranges::copy_if(answered(), std::back_inserter(undeleted),
                         [this](const std::string& id) { return !deletionsAsked_.contains(id); });
    for (const std::string& id : undeleted) deleteMessageByID(id);
}
