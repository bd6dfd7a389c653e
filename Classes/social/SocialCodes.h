// The numbers by which the game and the social plugin tell their requests and results apart. They are a
// protocol between the two, and never change.
#pragma once

namespace social {

// A request and its result.
inline constexpr int kLogin = 0;
inline constexpr int kLoginToShare = 1;
inline constexpr int kLogout = 2;
inline constexpr int kPostStatus = 5;
inline constexpr int kGameRequests = 6;
inline constexpr int kProfile = 7;
inline constexpr int kFriends = 8;
inline constexpr int kInvitableFriends = 9;
inline constexpr int kAppRequests = 10;
inline constexpr int kLoginForReward = 12;
inline constexpr int kDeleteRequest = 5000;
inline constexpr int kShareLevel = 6666;
inline constexpr int kShareAwards = 6667;

// Requests to friends, and the results that say they were sent.
inline constexpr int kInvite = 200;
inline constexpr int kAskLife = 201;
inline constexpr int kGiveLife = 202;
inline constexpr int kReturnLife = 203;
inline constexpr int kAskLifeSent = 101;
inline constexpr int kGiveLifeSent = 102;
inline constexpr int kReturnLifeSent = 103;

// Results with a text of their own form.
inline constexpr int kOwnLevel = 10000;     // the last level won
inline constexpr int kFriendLevel = 20000;  // level,id,score
inline constexpr int kFriendScore = 30000;  // anything,id,score
inline constexpr int kWebDate = 19700101;   // year/month/day
inline constexpr int kNoConnection = 1200000;

}  // namespace social
