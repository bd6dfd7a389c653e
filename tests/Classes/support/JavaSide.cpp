/*
 * Stands in for the Java half of the game while tests run. The native side's Java calls arrive at
 * the installed bridge, which notes them as text and hands them to the handler registered under
 * the same class, name and signature. The activity and the plugin register those handlers when
 * they are built, so they need a bridge first. Plugin results travel the other way, posted to the
 * director and delivered through the native callback.
 */
#include "tests/Classes/support/JavaSide.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "Classes/app/NativeEntries.h"
#include "engine/core/Director.h"
#include "engine/java/Java.h"

namespace test {
namespace {

using namespace engine;

constexpr const char* kActivity = "com/zentrolo/OpMain";
constexpr const char* kPlugin = "org/Plugin/Facebook/FacebookPlugin";

using Methods = std::initializer_list<std::pair<const char*, const char*>>;

// For methods that return nothing and need no script: the call is noted and then ignored. The
// handler gives back no value, so the signatures passed here all end in V.
void acceptQuietly(JavaSide& java, const char* className, Methods methods) {
    for (const auto& [name, signature] : methods) java.on({className, name, signature}, [](JavaArguments) {});
}

// A null text gives a bare null, while a text that reads null comes out in quotes, so a test can
// tell them apart. A float ends in f: 0.5 becomes 0.5f. What is neither text nor float is read as
// an integer.
std::string describe(const JavaValue& value) {
    if (value.type() == JavaValue::Type::Text) return value.isNull() ? "null" : '"' + value.asText() + '"';
    return value.type() == JavaValue::Type::Float ? fmt::format("{}f", value.asFloat())
                                                  : std::to_string(value.asInt());
}

}  // namespace

JavaSide::JavaSide() {
    java().setBridge(this);
}

std::optional<JavaValue> JavaSide::call(const JavaMethod& method, JavaArguments arguments,
                                        JavaValue::Type resultType) {
    // These two would fill the list with state queries. They still reach their handlers below.
    if (method.name != "isLogin" && method.name != "isNetworkConnected") {
        std::vector<std::string> described;
        for (const JavaValue& argument : arguments) described.push_back(describe(argument));
        // Noted before the handler runs, so a call that no handler takes is in the list too.
        calls_.push_back(fmt::format("{}({})", method.name, fmt::join(described, ", ")));
    }
    auto result = JavaHandlers::call(method, arguments, resultType);
    // An expectation, not an exception: the test fails but goes on, and the caller gets the empty
    // result.
    EXPECT_TRUE(result) << "no such Java method: " << method.className << " " << method.name
                        << method.signature;
    return result;
}

// The handlers keep a pointer to this object and read its fields at the time of the call. A test
// can therefore change `online` or `webTime` midway, but the object must stay where it is for as
// long as calls can come.
RecordingActivity::RecordingActivity(JavaSide& java) {
    java.on({kActivity, "getWebsiteDatetime", "()J"}, [this](JavaArguments) { return webTime; });
    java.on({kActivity, "isNetworkConnected", "()Z"}, [this](JavaArguments) { return online; });
    java.on({kActivity, "callIsVideoReady", "()Z"}, [this](JavaArguments) { return videoReady; });
    java.on({kActivity, "isNativeAdsAvailable", "(Ljava/lang/String;)Z"},
            [this](JavaArguments) { return nativeAdsAvailable; });
    java.on({kActivity, "callOnBackPressed", "()Z"}, [](JavaArguments) { return true; });
    java.on({"com/common/utils/UmengEvent", "onEvent", "(Ljava/lang/String;Ljava/lang/String;I)I"},
            [](JavaArguments) { return 0; });
    acceptQuietly(java, kActivity,
                  {{"showLaunchAd", "()V"},
                   {"callViewInMarket", "()V"},
                   {"callLaunchPurchaseFlow", "(Ljava/lang/String;)V"},
                   {"callVideoPlay", "()V"},
                   {"showBanner", "()V"},
                   {"hiddenNativeAd", "()V"},
                   {"gameResultAd", "(Ljava/lang/String;FI)V"}});
}

ScriptedPlugin::ScriptedPlugin(JavaSide& java) {
    java.on({kPlugin, "isLogin", "()Z"}, [this](JavaArguments) { return loggedIn; });
    java.on({kPlugin, "login", "(ILjava/lang/String;)V"}, [this](JavaArguments arguments) {
        // Set before the answer is posted, so that the callback already finds the player logged
        // in.
        loggedIn = true;
        answer(arguments[0].asInt());
    });
    java.on({kPlugin, "logout", "(I)V"}, [this](JavaArguments arguments) {
        loggedIn = false;
        answer(arguments[0].asInt());
    });
    java.on({kPlugin, "request", "(ILjava/lang/String;Ljava/lang/String;)V"},
            [this](JavaArguments arguments) {
                const int code = arguments[0].asInt();
                // Code 5000 gets an empty answer whatever its path; other codes depend on `pages`.
                if (code == 5000) answer(code);
                if (const auto page = pages.find(arguments[1].asText()); page != pages.end())
                    answer(code, page->second);
            });
    java.on({kPlugin, "gameRequests", "(ILjava/lang/String;Ljava/lang/String;)V"},
            [this](JavaArguments arguments) {
                // The result comes under a code 100 lower: 301 is answered as 201. Codes up to 200
                // get nothing.
                if (const int code = arguments[0].asInt(); code > 200 && sendsToFriends) answer(code - 100);
            });
    java.on({kPlugin, "shareAwards", "(I)V"},
            [this](JavaArguments arguments) { answer(arguments[0].asInt()); });
    acceptQuietly(
        java, kPlugin,
        {{"postStatus",
          "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
         {"gameRequests", "(I)V"},
         {"inviteFriends", "(Ljava/lang/String;Ljava/lang/String;)V"},
         {"setUserLevelAndScore", "(ILjava/lang/String;Ljava/lang/String;)V"},
         {"setUserUnlockLevel", "(ILjava/lang/String;Ljava/lang/String;)V"},
         {"getUserScoreByLevel", "(ILjava/lang/String;)V"},
         {"getUserUnlockLevel", "(Ljava/lang/String;)V"},
         {"upMyUnlockLevel", "(Ljava/lang/String;)V"},
         {"shareLevel", "(III)V"},
         {"appInvite", "()V"}});
}

void ScriptedPlugin::answer(int code, std::string text) {
    // The closure owns the text, because the pointer handed to the callback is used only after
    // this method has returned.
    director().post([code, text = std::move(text)] { native::nativeCallback(code, text.c_str()); });
}

}  // namespace test
