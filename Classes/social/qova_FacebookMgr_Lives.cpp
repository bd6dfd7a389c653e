#include "Classes/social/qova_FacebookMgr.h"

#include <algorithm>

#include "Classes/app/Notes.h"
#include "Classes/data/UserData.h"
#include "Classes/social/qova_FacebookInterface.h"
#include "engine/core/Notifications.h"

using engine::notifications;

namespace {

constexpr int kLivesInAGift = 10;
constexpr int kMostLivesFromGifts = 100;

void creditGift() {
    UserData* user = UserData::sharedUserData();
    // A win's bonus can lift the count above the ceiling, and a gift must not take that away.
    if (const int lives = user->GetUserLives(); lives < kMostLivesFromGifts) {
        user->SetUserLives(std::min(lives + kLivesInAGift, kMostLivesFromGifts));
    }
}

}  // namespace

void qova_FacebookMgr::AskLifeByFriends(const std::string& ids) {
    m_strTargetIDs = ids;
    if (IsLogin()) qova_FacebookInterface::AskLifeByFriend(ids.c_str());
}

void qova_FacebookMgr::AgreeSendFriends(std::string requestId, std::string friendId) {
    if (!takeAnswer(requestId)) return;
    setStringInfo(std::move(requestId), std::move(friendId));
    qova_FacebookInterface::AgreeSendFriends(m_strTargetIDs.c_str());
}

void qova_FacebookMgr::ReplySendFriends(std::string requestId, std::string friendId) {
    if (!takeAnswer(requestId)) return;
    setStringInfo(std::move(requestId), std::move(friendId));
    qova_FacebookInterface::ReplySendFriends(m_strTargetIDs.c_str());
}

void qova_FacebookMgr::Agree2(std::string requestId, std::string friendId) {
    if (!takeAnswer(requestId)) return;
    setStringInfo(std::move(requestId), std::move(friendId));
    settleAnsweredRequest();
    creditGift();
    notifications().post(note::kLifeModify);
}

bool qova_FacebookMgr::takeAnswer(const std::string& requestId) {
    return requestId.empty() || answered_.insert(requestId).second;
}

void qova_FacebookMgr::setStringInfo(std::string requestId, std::string targetIds) {
    m_strRequestID = std::move(requestId);
    m_strTargetIDs = std::move(targetIds);
}

void qova_FacebookMgr::deleteMessageByID(const std::string& requestId) {
    qova_FacebookInterface::deleteMessageByID(requestId.c_str());
    notifications().post(note::kFacebookUpMessage);
}

void qova_FacebookMgr::settleAnsweredRequest() {
    const std::string requestId = m_strRequestID;
    // Out of the list before the deletion tells the mailbox to read it.
    const auto message = std::ranges::find(m_vMessages, requestId, &FB_MESSAGEINFO::m_strMessageID);
    if (message != m_vMessages.end()) m_vMessages.erase(message);
    deleteMessageByID(requestId);
}

void qova_FacebookMgr::gameRequestResult(int kind) {
    if (kind == 1) {
        std::vector<std::string> asked;
        split(m_strTargetIDs, ",", asked);
        for (const std::string& id : asked) UserData::sharedUserData()->SetAskMessageTime(id);
    }
    if (kind == 2 || kind == 3) settleAnsweredRequest();
    if (kind == 3) creditGift();
    notifications().post(note::kLifeModify);
    notifications().post(note::kFacebookUpMessage);
}
