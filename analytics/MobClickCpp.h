// The analytics interface that the game reports to. Our implementation writes each call to the debug log
// and sends nothing anywhere; its remote configuration is the resource "JSON/online_config.json".
#pragma once

#include <string>
#include <string_view>

namespace umeng {

class MobClickOnlineConfigUpdateDelegate {
public:
    virtual void onUpdateFinished(bool succeeded, void* userData) = 0;

protected:
    ~MobClickOnlineConfigUpdateDelegate() = default;
};

class MobClickCpp {
public:
    // Starts the library. The name is a warning to everything but the launch.
    static void doNotCallItFromYourCode(std::string_view appKey, const char* channel);
    // Wants to be called every frame.
    static void mainloop(float dt);

    // The delegate is called once, from `mainloop` in a later frame, and must live until then.
    static void updateOnlineConfig(MobClickOnlineConfigUpdateDelegate* delegate, void* userData = nullptr);
    // Empty when the key has no value, or the configuration has not arrived.
    static std::string getConfigParam(std::string_view key);

    static void startLevel(std::string_view level);
    static void finishLevel(std::string_view level);
    static void failLevel(std::string_view level);
    static void setUserLevel(int level);
    static void event(std::string_view eventId, const char* label = nullptr);
    static void pay(double price, int source, double gold);
    static void buy(std::string_view item, int amount, double price);
    static void use(std::string_view item, int amount, double price);
};

}  // namespace umeng
