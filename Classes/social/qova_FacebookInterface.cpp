/*
 * Each function names a plugin method, spells out its JNI signature and hands both to callPlugin;
 * only isLogin brings an answer back at once. The profile, friends and mail are read through
 * request, while invitations and lives go through sendGameRequest, each with a code from
 * SocialCodes.h. qova_FacebookMgr::OnGetResponse switches on codes of that same set, so a request
 * and the handling of its result must agree on the code.
 */
#include "Classes/social/qova_FacebookInterface.h"

#include "Classes/app/Notes.h"
#include "Classes/social/SocialCodes.h"
#include "engine/core/Notifications.h"
#include "engine/java/Java.h"

namespace qova_FacebookInterface {
namespace {

constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kNumberAndText = "(ILjava/lang/String;)V";
constexpr const char* kNumberAndTwoTexts = "(ILjava/lang/String;Ljava/lang/String;)V";
constexpr const char* kLifeMessage = "Send an extra life.";

template <class... Args>
void callPlugin(const char* method, const char* signature, const Args&... args) {
    engine::java().callVoid({FBJavaClassName, method, signature}, args...);
}

const char* orEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

void request(int code, const char* path, const char* permission) {
    callPlugin("request", kNumberAndTwoTexts, code, orEmpty(path), orEmpty(permission));
}

void login(int code, const char* text) {
    // The note stands in for the plugin's result here and the code goes unused, so nothing that
    // OnGetResponse ties to that code happens.
    if (isLogin()) {
        engine::notifications().post(note::kFacebookLogin);
    } else {
        callPlugin("login", kNumberAndText, code, text);
    }
}

void logout() {
    callPlugin("logout", "(I)V", social::kLogout);
}

bool isLogin() {
    return engine::java().callBool({FBJavaClassName, "isLogin", "()Z"});
}

void postStatus(const char* name, const char* caption, const char* description, const char* link,
                const char* picture) {
    if (!name || !caption || !description || !link || !picture)
        name = caption = description = link = picture = nullptr;
    callPlugin(
        "postStatus",
        "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        social::kPostStatus, name, caption, description, link, picture);
}

void sendRequests() {
    callPlugin("gameRequests", "(I)V", social::kGameRequests);
}

// Shares its Java method name with sendRequests; the signature picks the overload.
void sendGameRequest(int code, const char* ids, const char* message) {
    callPlugin("gameRequests", kNumberAndTwoTexts, code, orEmpty(ids), orEmpty(message));
}

void inviteFriends(const char* first, const char* second) {
    callPlugin("inviteFriends", "(Ljava/lang/String;Ljava/lang/String;)V", first, second);
}

// Java gets the level first, then the score as text, then the id: ("42", 7, 1500) arrives as 7,
// "1500", "42".
void setUserLevelAndScore(const char* userId, int level, int score) {
    callPlugin("setUserLevelAndScore", kNumberAndTwoTexts, level, std::to_string(score), orEmpty(userId));
}

void setUserUnlockLevel(const char* userId, int level, int score) {
    callPlugin("setUserUnlockLevel", kNumberAndTwoTexts, level, std::to_string(score), orEmpty(userId));
}

void getUserScoreByLevel(std::int64_t userId, int level) {
    // The id goes as text because it has 64 bits and a JNI int holds 32.
    callPlugin("getUserScoreByLevel", kNumberAndText, level, std::to_string(userId));
}

void getUserUnlockLevel(const char* userId) {
    callPlugin("getUserUnlockLevel", kText, orEmpty(userId));
}

void upMyUnlockLevel(const char* userId) {
    callPlugin("upMyUnlockLevel", kText, orEmpty(userId));
}

void shareLevel(int level, int stars) {
    callPlugin("shareLevel", "(III)V", social::kShareLevel, level, stars);
}

void shareAwards() {
    callPlugin("shareAwards", "(I)V", social::kShareAwards);
}

void AppInvite() {
    callPlugin("appInvite", "()V");
}

void initUserData() {
    request(social::kProfile, "/me", nullptr);
}

void initFriendData() {
    request(social::kFriends, "/me/friends", "user_friends");
}

void invitableFriends() {
    request(social::kInvitableFriends, "/me/invitable_friends", nullptr);
}

void getMessage() {
    request(social::kAppRequests, "/me/apprequests", nullptr);
}

// The id itself is the path; only the code marks this as a deletion.
void deleteMessageByID(const char* requestId) {
    request(social::kDeleteRequest, requestId, nullptr);
}

void sendInviteFriends(const char* ids) {
    sendGameRequest(social::kInvite, ids, "Come and play Pelliwick!");
}

void AskLifeByFriend(const char* ids) {
    sendGameRequest(social::kAskLife, ids, "Ask for an extra life.");
}

void AgreeSendFriends(const char* id) {
    sendGameRequest(social::kGiveLife, id, kLifeMessage);
}

// Differs from AgreeSendFriends in the code alone, which tells a gift in return from one that was
// asked for.
void ReplySendFriends(const char* id) {
    sendGameRequest(social::kReturnLife, id, kLifeMessage);
}

}  // namespace qova_FacebookInterface
