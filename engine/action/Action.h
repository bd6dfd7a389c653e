// Something that happens to a node over time. Actions.h has the ready-made ones; the game adds its own
// kinds by deriving from TimedAction.
#pragma once

#include <memory>

#include "engine/action/Ease.h"

namespace engine {

class Node;

// One frame's worth of time for the actions of one node.
struct ActionStep {
    Node& target;
    // An action takes from this what it needs, and the next in a sequence gets the rest.
    double time;
    const bool& stopped;
    const bool& paused;

    // A callback has just stopped or paused the action that it is part of.
    bool isInterrupted() const { return stopped || paused; }
};

class Action {
public:
    virtual ~Action() = default;

    // True once the action is complete.
    virtual bool advance(ActionStep& step) = 0;
    // Makes it ready to run again from its beginning.
    virtual void rewind() {}
};

using ActionPtr = std::unique_ptr<Action>;

class TimedAction : public Action {
public:
    explicit TimedAction(float duration) : duration_(duration) {}

    float duration() const { return duration_; }
    void setEase(Ease ease) { ease_ = ease; }

    bool advance(ActionStep& step) final;
    void rewind() final;

protected:
    // Called right before the first `apply`: the place to note where the target starts from.
    virtual void start(Node&) {}
    // The last call has a progress of exactly 1.
    virtual void apply(Node& target, float progress) = 0;

private:
    float duration_;
    Ease ease_ = Ease::Linear;
    double elapsed_ = 0;
    bool started_ = false;
};

using TimedActionPtr = std::unique_ptr<TimedAction>;

}  // namespace engine
