// The calls to the social network's Java plugin. They keep no state and decide nothing; results come back
// through native::nativeCallback. Without the plugin every call does nothing and nobody is logged in.
// Several ids are joined by ",".
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::string_view FBJavaClassName = "org/Plugin/Facebook/FacebookPlugin";

namespace qova_FacebookInterface {

// A null text reaches Java as "", but for `login`, `postStatus` and `inviteFriends`.
void request(int code, const char* path, const char* permission);
// When somebody is logged in already, it only posts note::kFacebookLogin.
void login(int code, const char* text);
void logout();
bool isLogin();
// If any of the five is null, all are passed as null.
void postStatus(const char* name, const char* caption, const char* description, const char* link,
                const char* picture);
void sendRequests();
void sendGameRequest(int code, const char* ids, const char* message);
void inviteFriends(const char* first, const char* second);
void setUserLevelAndScore(const char* userId, int level, int score);
void setUserUnlockLevel(const char* userId, int level, int score);
void getUserScoreByLevel(std::int64_t userId, int level);
void getUserUnlockLevel(const char* userId);
void upMyUnlockLevel(const char* userId);
void shareLevel(int level, int stars);
void shareAwards();
void AppInvite();

void initUserData();
void initFriendData();
void invitableFriends();
void getMessage();
void deleteMessageByID(const char* requestId);
void sendInviteFriends(const char* ids);
void AskLifeByFriend(const char* ids);
void AgreeSendFriends(const char* id);
void ReplySendFriends(const char* id);

}  // namespace qova_FacebookInterface
