/*
 * Forwards the game's requests to Java through the constants in ActivityMethods.h. Calls for the
 * network, the market, purchases and the playing of a video always go through. Those about
 * banners, native ads and whether a video is ready first look at the player's unlocked level, and
 * below the limit they never reach Java.
 */
#include "Classes/app/OpJni.h"

#include "Classes/app/ActivityMethods.h"
#include "Classes/data/UserData.h"
#include "engine/core/Log.h"
#include "engine/java/Java.h"

using engine::java;

namespace {

constexpr int kLastLevelWithoutAds = 10;

bool showsAds() {
    // Strictly greater: with level 10 unlocked there are no ads yet, with 11 there are.
    return UserData::sharedUserData()->GetUnlockLevel() > kLastLevelWithoutAds;
}

}  // namespace

std::int32_t OpJni::getTime() {
    return static_cast<std::int32_t>(java().callLong(activity::kGetWebsiteDatetime));
}

bool OpJni::toConnect() {
    return java().callBool(activity::kIsNetworkConnected);
}

void OpJni::callOnBackPressed() {
    java().callVoid(activity::kCallOnBackPressed);
}

void OpJni::callBegin() {
    java().callVoid(activity::kShowLaunchAd);
}

void OpJni::callToMarket() {
    java().callVoid(activity::kCallViewInMarket);
}

void OpJni::callLaunchPurchaseFlow(std::string_view productId) {
    engine::logDebug("send purchase {}", productId);
    java().callVoid(activity::kCallLaunchPurchaseFlow, productId);
}

void OpJni::callVideoPlay() {
    java().callVoid(activity::kCallVideoPlay);
}

void OpJni::onEvent(std::string_view event, std::string_view key, int value) {
    java().callVoid(activity::kOnEvent, event, key, value);
}

bool OpJni::callIsVideoReady() {
    // Returns before the field is written, so `_isVideoReady` keeps the activity's last answer
    // rather than this false.
    if (!showsAds()) return false;
    _isVideoReady = java().callBool(activity::kCallIsVideoReady);
    return _isVideoReady;
}

void OpJni::showBanner() {
    if (showsAds()) java().callVoid(activity::kShowBanner);
}

void OpJni::hiddenNativeAd() {
    if (showsAds()) java().callVoid(activity::kHiddenNativeAd);
}

bool OpJni::isNativeAdsAvailable(std::string_view page) {
    // The level is tested first, so Java is not asked at all for a new player.
    return showsAds() && java().callBool(activity::kIsNativeAdsAvailable, page);
}

void OpJni::gameResultAd(std::string_view page, float position, int mode) {
    if (showsAds()) java().callVoid(activity::kGameResultAd, page, position, mode);
}
