// The game's calls to the activity. A method that the activity lacks does nothing and answers false or 0.
#pragma once

#include <cstdint>
#include <string_view>

class OpJni {
public:
    OpJni() = delete;

    // The web's date and time: the low 32 bits of its seconds since 1970.
    static std::int32_t getTime();
    static bool toConnect();
    static void callOnBackPressed();
    // Asks for the launch ad.
    static void callBegin();
    static void callToMarket();
    // Answered through native::paySucc, if the purchase is made.
    static void callLaunchPurchaseFlow(std::string_view productId);
    // Answered through native::coinsReward, if the video is watched.
    static void callVideoPlay();
    static void onEvent(std::string_view event, std::string_view key, int value);

    // New players see no ads: these do nothing, and answer false, until level 11 is unlocked.
    static bool callIsVideoReady();
    static void showBanner();
    static void hiddenNativeAd();
    static bool isNativeAdsAvailable(std::string_view page);
    // Mode 1 asks for an ad at `position`, a fraction of the screen's height; mode 2 says that there is none.
    static void gameResultAd(std::string_view page, float position, int mode);

    // Moments that the activity has no method for.
    static void callPause() {}
    static void callWin() {}
    static void callFail() {}
    static void callToMore() {}
    static void callRank() {}
    static void callSubmitRankInfo(std::string_view /*leaderboard*/, int /*value*/) {}
    static void getDataTime() {}
    static void toJnilog(std::string_view /*text*/) {}

    // The activity's last answer to `callIsVideoReady`.
    static inline bool _isVideoReady = false;
};
