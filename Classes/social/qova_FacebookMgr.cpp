/*
 * Passes the game's wishes on to the plugin and decides when they may go. Nothing here waits for a
 * result: answers arrive later in OnGetResponse, which fills the lists that the screens read.
 * Progress and shared results go out only after IsLogin says yes, so any of them may also set off
 * the first loading of data.
 */
#include "Classes/social/qova_FacebookMgr.h"

#include "Classes/app/Notes.h"
#include "Classes/app/OpJni.h"
#include "Classes/app/Tags.h"
#include "Classes/social/SocialCodes.h"
#include "Classes/social/qova_ConnectLayout.h"
#include "Classes/social/qova_FacebookInterface.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"

namespace plugin = qova_FacebookInterface;

bool qova_FacebookMgr::IsLogin() {
    if (!plugin::isLogin()) return false;
    // The flag is set before the requests go out, so a result that leads back here does not send
    // them again. OnGetResponse clears it when nobody is logged in, and the next login loads
    // afresh.
    if (!std::exchange(m_bDataRequested, true)) {
        plugin::initUserData();
        plugin::initFriendData();
        plugin::invitableFriends();
        plugin::getMessage();
    }
    return true;
}

void qova_FacebookMgr::Login() {
    login(social::kLogin);
}

void qova_FacebookMgr::Login2() {
    login(social::kLoginForReward);
}

void qova_FacebookMgr::login(int code) {
    OpJni::toConnect() ? plugin::login(code, nullptr) : reportNoConnection(qova_ConnectLayout::kTryAgain);
}

void qova_FacebookMgr::reportNoConnection(int mode) {
    engine::notifications().post(note::kNoInternet);
    engine::Scene* scene = engine::director().runningScene();
    qova_ConnectLayout* dialog = qova_ConnectLayout::create();
    // The note has gone out by now, so without a scene the screens still learn of the failure.
    if (!scene || !dialog) return;
    scene->addChild(dialog, qova_ConnectLayout::kZ, dialogTag::kConnect);
    dialog->TitShow(mode);
}

void qova_FacebookMgr::Logout() {
    plugin::logout();
}

void qova_FacebookMgr::upMessage() {
    plugin::getMessage();
}

void qova_FacebookMgr::getRankByFriend(int level) {
    // Old scores must go first: readFriendProgress keeps the first entry for a friend, so one left
    // from another level would shut out the new one. The loop walks a copy of the friends and
    // makes one request for each.
    m_vFriendLevelScores.clear();
    for (const FB_USERINFO& person : GetFriendsInfo()) plugin::getUserScoreByLevel(person.m_llUserID, level);
}

void qova_FacebookMgr::AppInvite() {
    plugin::AppInvite();
}

void qova_FacebookMgr::SendInviteFriends(const std::string& ids) {
    plugin::sendInviteFriends(ids.c_str());
}

void qova_FacebookMgr::setUserUnlockLevel(const std::string& userId, int level, int score) {
    if (IsLogin()) plugin::setUserUnlockLevel(userId.c_str(), level, score);
}

void qova_FacebookMgr::setUserLevelAndScore(const std::string& userId, int level, int score) {
    if (IsLogin()) plugin::setUserLevelAndScore(userId.c_str(), level, score);
}

void qova_FacebookMgr::shareLevel(int level, int stars) {
    if (IsLogin()) plugin::shareLevel(level, stars);
}

void qova_FacebookMgr::shareAwards() {
    if (IsLogin()) plugin::shareAwards();
}

void qova_FacebookMgr::TryShareScreenShot() {
    // Kept in a member because the sharing may have to wait for a login, whose result calls
    // ShareScreenShot from OnGetResponse.
    m_strScreenShotPath = "file://" + (engine::files().saveFolder() / "screenshot.jpg").string();
    plugin::isLogin() ? ShareScreenShot() : plugin::login(social::kLoginToShare, nullptr);
}

void qova_FacebookMgr::ShareScreenShot() {
    plugin::postStatus("Name", "Caption", "Desc", SHARE_SITE_LINK, m_strScreenShotPath.c_str());
}

void qova_FacebookMgr::InviteFriends(const std::string& first, const std::string& second) {
    plugin::inviteFriends(first.c_str(), second.c_str());
}

void qova_FacebookMgr::SendRequest() {
    plugin::sendRequests();
}

void qova_FacebookMgr::RequestMyselfInfo() {
    CommonRequest(social::kProfile);
}

void qova_FacebookMgr::RequestFriendInfo() {
    CommonRequest(social::kFriends);
}

void qova_FacebookMgr::CommonRequest(int code) {
    // Friends need the permission that initFriendData adds. Any code but these two goes out with a
    // null path, which reaches Java as "".
    if (code == social::kFriends) {
        plugin::initFriendData();
    } else {
        plugin::request(code, code == social::kProfile ? "/me/" : nullptr, nullptr);
    }
}
