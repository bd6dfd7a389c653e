#include "Classes/social/qova_FacebookMgr.h"

#include <algorithm>

#include "Classes/app/Notes.h"
#include "Classes/data/UserData.h"
#include "Classes/social/qova_FacebookInterface.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"

using engine::logDebug;
using engine::notifications;
using engine::Store;
using engine::store;

namespace {

constexpr int kLivesInAGift = 10;
constexpr const char* kAnsweredMail = "ANSWERED_MAIL";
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
    if (!IsLogin()) return;
    qova_FacebookInterface::AskLifeByFriend(ids.c_str());
    awaitResult(1);
}

void qova_FacebookMgr::AgreeSendFriends(std::string requestId, std::string friendId) {
    if (!isAnswerable(requestId)) return;
    setStringInfo(std::move(requestId), std::move(friendId));
    qova_FacebookInterface::AgreeSendFriends(m_strTargetIDs.c_str());
    awaitResult(2);
}

void qova_FacebookMgr::ReplySendFriends(std::string requestId, std::string friendId) {
    if (!isAnswerable(requestId)) return;
    setStringInfo(std::move(requestId), std::move(friendId));
    qova_FacebookInterface::ReplySendFriends(m_strTargetIDs.c_str());
    awaitResult(3);
}

void qova_FacebookMgr::Agree2(std::string requestId, std::string friendId) {
    if (!isAnswerable(requestId)) return;
    setStringInfo(std::move(requestId), std::move(friendId));
    {
        const Store::Batch gift;
        settle(m_strRequestID);
        creditGift();
    }
    deleteMessageByID(m_strRequestID);
    notifications().post(note::kLifeModify);
}

bool qova_FacebookMgr::isAnswerable(const std::string& requestId) {
    return !requestId.empty() && !isAnswered(requestId);
}

void qova_FacebookMgr::awaitResult(int kind) {
    const bool isMail = kind != 1;
    std::erase_if(awaited_, [&](const Sending& sent) {
        return isMail && sent.kind == kind && sent.requestId == m_strRequestID;
    });
    awaited_.push_back({kind, isMail ? m_strRequestID : std::string(), m_strTargetIDs});
}

void qova_FacebookMgr::setStringInfo(std::string requestId, std::string targetIds) {
    m_strRequestID = std::move(requestId);
    m_strTargetIDs = std::move(targetIds);
}

void qova_FacebookMgr::deleteMessageByID(const std::string& requestId) {
    deletionsAsked_.insert(requestId);
    qova_FacebookInterface::deleteMessageByID(requestId.c_str());
    notifications().post(note::kFacebookUpMessage);
}

bool qova_FacebookMgr::settle(const std::string& requestId) {
    if (!answered().insert(requestId).second) return false;
    keepAnswered();
    // Out of the list before the deletion tells the mailbox to read it.
    const auto message = std::ranges::find(m_vMessages, requestId, &FB_MESSAGEINFO::m_strMessageID);
    if (message != m_vMessages.end()) m_vMessages.erase(message);
    return true;
}

void qova_FacebookMgr::gameRequestResult(int kind) {
    // A request that the player cancelled gets no result, so the result is the last one's of its kind. The
    // earlier ones still wait, as a result of theirs may yet come when several were sent at once.
    const auto sent = std::ranges::find(awaited_.rbegin(), awaited_.rend(), kind, &Sending::kind);
    if (sent == awaited_.rend()) {
        logDebug("ignored the result of a request {} that nothing waits for", kind);
        return;
    }
    const Sending result = *sent;
    awaited_.erase(std::next(sent).base());

    if (kind == 1) {
        std::vector<std::string> asked;
        split(result.targetIds, ",", asked);
        for (const std::string& id : asked) UserData::sharedUserData()->SetAskMessageTime(id);
    } else {
        {
            // The mark that it is answered and the lives that it brings are saved together or not at all.
            const Store::Batch gift;
            if (!settle(result.requestId)) return;
            if (kind == 3) creditGift();
        }
        deleteMessageByID(result.requestId);
    }
    notifications().post(note::kLifeModify);
    notifications().post(note::kFacebookUpMessage);
}

// Each id as its length, a colon and its bytes, since an id may hold any character at all.
std::set<std::string>& qova_FacebookMgr::answered() {
    if (answered_) return *answered_;
    answered_.emplace();
    const std::string kept = store().getText(kAnsweredMail);
    std::string_view rest = kept;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::size_t length = colon == std::string_view::npos ? 0 : toLong(rest.substr(0, colon));
        if (length == 0 || length > rest.size() - colon - 1) break;
        answered_->emplace(rest.substr(colon + 1, length));
        rest.remove_prefix(colon + 1 + length);
    }
    return *answered_;
}

void qova_FacebookMgr::keepAnswered() {
    std::string kept;
    for (const std::string& id : answered()) kept += fmt::format("{}:{}", id.size(), id);
    store().setText(kAnsweredMail, kept);
    store().flush();
}
