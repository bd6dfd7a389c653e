#include "engine/action/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Frame.h"

namespace engine {

bool TimedAction::advance(ActionStep& step) {
    if (!started_) {
        started_ = true;
        start(step.target);
    }
    // Durations are often a distance over a speed; one that makes no sense ends at once and not never.
    const double length = std::isfinite(duration_) ? std::max(duration_, 0.0f) : 0;
    elapsed_ += step.time;
    const bool complete = elapsed_ + kTimeTolerance >= length;
    step.time = std::max(elapsed_ - length, 0.0);
    apply(step.target, complete ? 1 : applyEase(ease_, static_cast<float>(elapsed_ / length)));
    return complete;
}

void TimedAction::rewind() {
    elapsed_ = 0;
    started_ = false;
}

}  // namespace engine
