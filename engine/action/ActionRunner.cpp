/*
 * Gives each running action its share of the frame and ends those that complete, leaving the
 * roster to be swept after the loop.
 */
#include "engine/action/ActionRunner.h"

#include "engine/core/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

RunningAction& ActionRunner::add(Node& target, ActionPtr action, int tag) {
    return running_.add({target, std::move(action), tag, Frame::number()});
}

void ActionRunner::advance(float dt) {
    running_.forEach([dt](RunningAction& running) {
        // The startFrame test makes an action added during this frame wait for the next.
        if (running.paused || running.startFrame == Frame::number() || !running.target.isActive()) return;
        ActionStep step{running.target, dt, running.ended, running.paused};
        if (running.action->advance(step)) running.target.endAction(running);
    });
    running_.sweep();
}

void ActionRunner::clear() {
    running_.forEach([](RunningAction& running) { running.target.endAction(running); });
    running_.sweep();
}

}  // namespace engine
