/*
 * Combines actions into one: run in order, run side by side, or run again and again. The factory
 * functions at the end wrap the private classes, which share one contract. A call to advance
 * spends time from step.time, returns true once the action is done and leaves the unspent time
 * there for whatever comes next. A call to rewind makes the action ready to run from its start.
 */
#include "engine/action/Actions.h"

#include <algorithm>
#include <optional>

#include "engine/core/Frame.h"

namespace engine {
namespace {

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

    bool advance(ActionStep& step) override {
        // next_ outlives the call, so an unfinished child is resumed in the next frame. A child
        // that finishes early passes its leftover time to the one after it within the same call.
        for (; next_ < actions_.size(); ++next_) {
            if (step.isInterrupted() || !actions_[next_]->advance(step)) return false;
        }
        return true;
    }

    void rewind() override {
        next_ = 0;
        for (auto& action : actions_) action->rewind();
    }

private:
    std::vector<ActionPtr> actions_;
    std::size_t next_ = 0;
};

class Together final : public Action {
public:
    explicit Together(std::vector<ActionPtr> actions) {
        for (auto& action : actions) members_.push_back({std::move(action)});
    }

    bool advance(ActionStep& step) override {
        const double available = step.time;
        double unused = available;
        for (Member& member : members_) {
            if (member.complete) continue;
            if (step.isInterrupted()) return false;
            // Members run side by side, so each starts from the full time, not from what the one
            // before it left.
            step.time = available;
            member.complete = member.action->advance(step);
            // The slowest member decides what is left: from 0.5 s, members that leave 0.2 and 0.1
            // make the group leave 0.1.
            unused = std::min(unused, step.time);
        }
        step.time = unused;
        // True at once for an empty group, which leaves its time untouched.
        return std::ranges::all_of(members_, &Member::complete);
    }

    void rewind() override {
        for (Member& member : members_) {
            member.complete = false;
            member.action->rewind();
        }
    }

private:
    struct Member {
        ActionPtr action;
        bool complete = false;
    };

    std::vector<Member> members_;
};

class Repetition final : public Action {
public:
    Repetition(std::optional<int> times, ActionPtr action) : times_(times), action_(std::move(action)) {}

    bool advance(ActionStep& step) override {
        // A count of zero or less is done at once and never runs the action.
        while (!times_ || done_ < *times_) {
            const double available = step.time;
            if (step.isInterrupted() || !action_->advance(step)) return false;
            action_->rewind();
            if (times_) {
                ++done_;
            } else if (available - step.time < kTimeTolerance) {
                // An endless round that takes no time runs once a frame, or the frame would never end.
                return false;
            }
        }
        return true;
    }

    void rewind() override {
        done_ = 0;
        action_->rewind();
    }

private:
    std::optional<int> times_;
    ActionPtr action_;
    int done_ = 0;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr together(std::vector<ActionPtr> actions) {
    return std::make_unique<Together>(std::move(actions));
}

ActionPtr repeat(int times, ActionPtr action) {
    return std::make_unique<Repetition>(times, std::move(action));
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Repetition>(std::nullopt, std::move(action));
}

}  // namespace engine
