// The Java side as the game's tests see it: an activity that records, and a social plugin that follows a
// script. Its methods are spelt out here apart from the game's own constants, and a call to any other class,
// name or signature fails the test.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/java/JavaHandlers.h"

namespace test {

// Notes each call as `name(1, "text", null)`.
class JavaSide : public engine::JavaHandlers {
public:
    JavaSide();

    // The calls since this was last asked. Those that only ask for a state, such as isLogin, are left out.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    std::optional<engine::JavaValue> call(const engine::JavaMethod& method, engine::JavaArguments arguments,
                                          engine::JavaValue::Type resultType) override;

private:
    std::vector<std::string> calls_;
};

struct RecordingActivity {
    explicit RecordingActivity(JavaSide& java);

    bool online = true;
    bool videoReady = true;
    bool nativeAdsAvailable = true;
    std::int64_t webTime = 0;
};

// Answers between frames, as the real one does.
struct ScriptedPlugin {
    explicit ScriptedPlugin(JavaSide& java);

    void answer(int code, std::string text = "");

    bool loggedIn = false;
    // False for a player who cancels every request to friends in the plugin, so that no result comes.
    bool sendsToFriends = true;
    // What a request for that path is answered with. One for any other path gets no answer.
    std::map<std::string, std::string> pages;
};

}  // namespace test
