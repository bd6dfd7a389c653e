#include "desktop/DesktopActivity.h"

#include "Classes/app/ActivityMethods.h"
#include "Classes/app/NativeEntries.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/io/Http.h"
#include "engine/java/Java.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kPurchaseTime = 0.4f;
constexpr float kVideoTime = 0.8f;

}  // namespace

// The methods that are left out, those for ads and events, do nothing.
DesktopActivity::DesktopActivity() {
    handlers_.on(activity::kGetWebsiteDatetime, [](JavaArguments) { return wallClock().seconds(); });
    handlers_.on(activity::kIsNetworkConnected, [](JavaArguments) { return !http().isOffline(); });
    handlers_.on(activity::kCallIsVideoReady, [](JavaArguments) { return true; });
    handlers_.on(activity::kCallVideoPlay,
                 [this](JavaArguments) { answerAfter(kVideoTime, native::coinsReward); });
    handlers_.on(activity::kCallLaunchPurchaseFlow, [this](JavaArguments arguments) {
        answerAfter(kPurchaseTime, [productId = arguments[0].asText()] { native::paySucc(productId); });
    });
    handlers_.on(activity::kCallOnBackPressed, [](JavaArguments) {
        director().post(native::exitApp);
        return true;
    });
    java().setBridge(&handlers_);
}

void DesktopActivity::answerAfter(float seconds, std::function<void()> answer) {
    // A timer for each, or a second purchase would take the place of the first.
    const std::string id = std::to_string(++answersPromised_);
    director().timers().schedule(*this, id.c_str(), seconds, Repeat::Once,
                                 [answer = std::move(answer)](float) { director().post(answer); });
}

}  // namespace desktop
