// The fixture for the game's services: a Stage with a Java side, and an ear for notifications.
#pragma once

#include "Classes/data/UserData.h"
#include "engine/io/Store.h"
#include "tests/Classes/support/JavaSide.h"
#include "tests/support/Stage.h"

namespace test {

class GameStage : public Stage {
protected:
    static UserData& user() { return *UserData::sharedUserData(); }

    // Takes the place of the shipped settings, as "key,value" lines. Call it before anything reads one.
    void configure(const std::string& rows) const { resources.write("CSV/config.csv", "key,value\n" + rows); }

    void listenFor(std::initializer_list<const char*> notifications) {
        for (const std::string name : notifications) {
            scene().observe(name, [this, name](int value) {
                heard_.push_back(value ? name + ":" + std::to_string(value) : name);
            });
        }
    }
    // Since this was last asked, each as "name" or "name:value".
    std::vector<std::string> takeHeard() { return std::exchange(heard_, {}); }

    JavaSide java;
    RecordingActivity activity{java};
    ScriptedPlugin plugin{java};

private:
    std::vector<std::string> heard_;
};

}  // namespace test
