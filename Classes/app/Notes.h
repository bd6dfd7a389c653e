// The names of the notifications that screens and services send each other. Receivers read the player's state
// afresh; a value, where there is one, only says which thing is meant.
#pragma once

namespace note {

inline constexpr const char* kGoldModify = "notify_gold_modify";
inline constexpr const char* kLifeModify = "notify_life_modify";
// With 1 while today's sign-in is still open.
inline constexpr const char* kEverySign = "every_sign";

// With the number of the pack.
inline constexpr const char* kPurchaseSucc = "notify_purchase_succ";
inline constexpr const char* kNewbieOk = "newbie_ok";
inline constexpr const char* kCloseSalesPromotion = "close_salespromotion_layout";
inline constexpr const char* kSalesPromotionSucc = "sales_promotion_suc";

inline constexpr const char* kFacebookLogin = "notify_facebook_login";
inline constexpr const char* kFacebookLogout = "notify_facebook_logout";
inline constexpr const char* kFacebookUpMessage = "facebook_up_message";
inline constexpr const char* kSignShareResponse = "Sign_Share_Response";
inline constexpr const char* kNoInternet = "no_internet";

}  // namespace note
