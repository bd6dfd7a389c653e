// The static Java methods that the application around the game supplies. OpJni calls them.
#pragma once

#include "engine/java/JavaBridge.h"

namespace activity {

using engine::JavaMethod;

inline constexpr std::string_view kClass = "com/zentrolo/OpMain";

inline constexpr JavaMethod kGetWebsiteDatetime{kClass, "getWebsiteDatetime", "()J"};
inline constexpr JavaMethod kIsNetworkConnected{kClass, "isNetworkConnected", "()Z"};
inline constexpr JavaMethod kCallOnBackPressed{kClass, "callOnBackPressed", "()Z"};
inline constexpr JavaMethod kShowLaunchAd{kClass, "showLaunchAd", "()V"};
inline constexpr JavaMethod kCallViewInMarket{kClass, "callViewInMarket", "()V"};
inline constexpr JavaMethod kCallLaunchPurchaseFlow{kClass, "callLaunchPurchaseFlow",
                                                    "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kCallVideoPlay{kClass, "callVideoPlay", "()V"};
inline constexpr JavaMethod kCallIsVideoReady{kClass, "callIsVideoReady", "()Z"};
inline constexpr JavaMethod kShowBanner{kClass, "showBanner", "()V"};
inline constexpr JavaMethod kHiddenNativeAd{kClass, "hiddenNativeAd", "()V"};
inline constexpr JavaMethod kIsNativeAdsAvailable{kClass, "isNativeAdsAvailable", "(Ljava/lang/String;)Z"};
// The arguments go in this order: page, position, mode, as OpJni::gameResultAd passes them.
inline constexpr JavaMethod kGameResultAd{kClass, "gameResultAd", "(Ljava/lang/String;FI)V"};

inline constexpr JavaMethod kOnEvent{"com/common/utils/UmengEvent", "onEvent",
                                     "(Ljava/lang/String;Ljava/lang/String;I)I"};

}  // namespace activity
