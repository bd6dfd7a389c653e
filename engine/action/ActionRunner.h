// Steps every running action once a frame, in the order in which they were run. Game code reaches it
// through Node.
#pragma once

#include <cstdint>

#include "engine/action/Action.h"
#include "engine/core/Roster.h"

namespace engine {

// Its node lists it too, and ends it before the node goes.
struct RunningAction {
    Node& target;
    ActionPtr action;
    int tag;
    std::uint64_t startFrame;
    bool paused = false;
    bool ended = false;
};

class ActionRunner {
public:
    RunningAction& add(Node& target, ActionPtr action, int tag);
    void advance(float dt);
    void clear();

private:
    Roster<RunningAction> running_;
};

}  // namespace engine
