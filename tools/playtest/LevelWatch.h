// What a player would notice of a level and the dialogs over it, looked at now and then: a level that stays
// held while no dialog is there to hold it, and moves or seconds that run down while a dialog lies over the
// level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

class qova_GameLayer;

namespace playtest {

class LevelWatch {
public:
    // So long may a level stay held after its dialog has gone, in game seconds.
    static constexpr float kHoldGrace = 2;

    // One look at the running scene, `seconds` of play after the one before. A line for each fault.
    std::vector<std::string> look(engine::Node& scene, float seconds);

private:
    engine::WeakPtr<qova_GameLayer> level_;
    float heldBare_ = 0;
    bool wasUnderDialog_ = false;
    int allowance_ = 0;
};

}  // namespace playtest
