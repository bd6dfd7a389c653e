// The desktop has no social plugin. This one stands in for it while it lives: it says whether the player is
// logged in, swallows the plugin's other requests, and hands every other call into Java on.
#pragma once

#include "engine/java/Java.h"

namespace playtest {

class SocialPlugin : public engine::JavaBridge {
public:
    explicit SocialPlugin(bool loggedIn) : isLoggedIn(loggedIn), others_(engine::java().bridge()) {
        engine::java().setBridge(this);
    }
    ~SocialPlugin() override { engine::java().setBridge(others_); }
    SocialPlugin(const SocialPlugin&) = delete;
    SocialPlugin& operator=(const SocialPlugin&) = delete;

    std::optional<engine::JavaValue> call(const engine::JavaMethod& method, engine::JavaArguments arguments,
                                          engine::JavaValue::Type resultType) override {
        if (method.className == "org/Plugin/Facebook/FacebookPlugin")
            return method.name == "isLogin" ? engine::JavaValue(isLoggedIn) : engine::JavaValue();
        return others_ ? others_->call(method, arguments, resultType) : std::nullopt;
    }

    bool isLoggedIn;

private:
    engine::JavaBridge* others_;
};

}  // namespace playtest
