// The names of the notifications that screens and services send each other. Receivers read the player's state
// afresh; a value, where there is one, only says which thing is meant.
#pragma once

namespace note {

inline constexpr const char* kGoldModify = "notify_gold_modify";
inline constexpr const char* kLifeModify = "notify_life_modify";
inline constexpr const char* kOpenShop = "notify_open_shop";
inline constexpr const char* kShopOpened = "notify_shop_opened";
inline constexpr const char* kShopClosed = "notify_shop_closed";
// With 1 while today's sign-in is still open.
inline constexpr const char* kEverySign = "every_sign";

// With the number of the pack.
inline constexpr const char* kPurchaseSucc = "notify_purchase_succ";
inline constexpr const char* kNewbieOk = "newbie_ok";
inline constexpr const char* kCloseSalesPromotion = "close_salespromotion_layout";
inline constexpr const char* kSalesPromotionSucc = "sales_promotion_suc";
// Offers of today's sale, to a player out of lives and to one who has bought nothing lately.
inline constexpr const char* kOpenSalesPromotion = "open_sales_promotion";
inline constexpr const char* kOpenSalesPromotionNoBuy = "open_sales_promotion_no_buy";

inline constexpr const char* kRemoveFinger = "remove_finger_if_exists";
// A piece has been chosen for the bird.
inline constexpr const char* kPetBirdStep2 = "pet_bird_step2";
// Opens the bird's demonstration while the bird waits for its pieces.
inline constexpr const char* kPetBirdGuide = "pet_bird_guide";

inline constexpr const char* kOpenLifeLayout = "notify_open_life_layout";
inline constexpr const char* kLifeLayoutOpened = "notify_life_layout_opened";
inline constexpr const char* kLifeLayoutClosed = "notify_life_layout_closed";
inline constexpr const char* kLifeIsFull = "life_is_full";
// The life shop has taken its gold. The refill carries the height on the screen from which its heart flies.
inline constexpr const char* kCloseBuyLifeLayout = "close_buylife_layout";
inline constexpr const char* kPurLifeSucc = "pur_life_succ";
// The map's "+50" for the gold of connecting.
inline constexpr const char* kShowAddCoinsAnimation = "show_add_coins_animation";
// Each second on the map, unless lives are unlimited.
inline constexpr const char* kAdjustScrollView = "adjust_scroll_view";
inline constexpr const char* kPetOpened = "notify_pet_opened";
inline constexpr const char* kPetClosed = "notify_pet_closed";
inline constexpr const char* kShowSceneDialog = "show_scene_dialog";
inline constexpr const char* kEndSceneDialog = "end_scene_dialog";
inline constexpr const char* kShowPetSceneDialog = "show_pet_scene_dialog";
inline constexpr const char* kEndPetSceneDialog = "end_pet_scene_dialog";
// The pet screen's tutorial is over, or the pet it points at has been unlocked: its masks go.
inline constexpr const char* kEndPlayTutorial = "end_play_tutorial";
inline constexpr const char* kEndUnlockTutorial = "end_unlock_tutorial";
// The pet screen's tutorial hands over to the Play button of the dialog before the level.
inline constexpr const char* kStartToPlay = "notify_start_to_play";
// Between the pet screen and its selector, each with the pet's id.
inline constexpr const char* kOpenPet = "notify_open_pet";
inline constexpr const char* kSelectPet = "notify_select_pet";
inline constexpr const char* kUpdatePetInfo = "notify_update_pet_info";
inline constexpr const char* kUnlockSkill = "notify_unlock_skill";
inline constexpr const char* kUnlockSkillC = "notify_unlock_skill_c";
inline constexpr const char* kPetUpgrade = "pet_upgrade";
inline constexpr const char* kUnlockAnimEnd = "unlock_anim_end";

// Between the map and its level buttons. The first two carry a level.
inline constexpr const char* kPlay = "notify_play";
inline constexpr const char* kChangeMapZorder = "change_map_zorder";
inline constexpr const char* kStarRateBegin = "star_rate_begin";
inline constexpr const char* kStarRateEnd = "star_rate_end";
inline constexpr const char* kStarUnlockEnd = "star_unlock_end";
inline constexpr const char* kUnlockLevelAnim = "unlcok_level_anim";
inline constexpr const char* kEndTransform = "end_transform";

inline constexpr const char* kFacebookLogin = "notify_facebook_login";
inline constexpr const char* kFacebookLogout = "notify_facebook_logout";
inline constexpr const char* kFacebookUpMessage = "facebook_up_message";
inline constexpr const char* kSignShareResponse = "Sign_Share_Response";
inline constexpr const char* kNoInternet = "no_internet";
// The games service has signed the player in. Nothing posts it yet.
inline constexpr const char* kConnSucc = "notify_conn_succ";

// Boosters and pet skills on the play screen. The purchase carries the booster's number.
inline constexpr const char* kClearPropMask = "clear_prop_mask";
inline constexpr const char* kProp3Step2 = "prop3_step2";
inline constexpr const char* kProp3Step3 = "prop3_step3";
inline constexpr const char* kPurchaseProp = "notify_purchase_prop";
inline constexpr const char* kPetBirdStep1 = "pet_bird_step1";
inline constexpr const char* kPetBirdUsed = "pet_bird_used";
// With the pet's id.
inline constexpr const char* kPetEnergyFull = "pet_energy_full";

}  // namespace note
