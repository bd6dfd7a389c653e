#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace engine {

void Node::run(ActionPtr action, int tag) {
    if (action) actions_.push_back(&director().actions().add(*this, std::move(action), tag));
}

bool Node::hasAction(int tag) const {
    return std::ranges::find(actions_, tag, &RunningAction::tag) != actions_.end();
}

void Node::stopActions(int tag) {
    for (RunningAction* action : actions_) action->ended = action->tag == tag;
    std::erase_if(actions_, [](const RunningAction* action) { return action->ended; });
}

void Node::stopAllActions() {
    for (RunningAction* action : actions_) action->ended = true;
    actions_.clear();
}

void Node::endAction(RunningAction& action) {
    action.ended = true;
    std::erase(actions_, &action);
}

void Node::schedule(const TimerId& id, float interval, Scheduler::Callback callback) {
    director().timers().schedule(*this, id, interval, Repeat::Forever, std::move(callback));
}

void Node::scheduleOnce(const TimerId& id, float wait, Scheduler::Callback callback) {
    director().timers().schedule(*this, id, wait, Repeat::Once, std::move(callback));
}

void Node::unschedule(const TimerId& id) {
    director().timers().unschedule(*this, id);
}

bool Node::isScheduled(const TimerId& id) const {
    return director().timers().isScheduled(*this, id);
}

void Node::scheduleUpdate() {
    director().updates().schedule(*this, "update", 0, Repeat::Forever, method(this, &Node::update));
}

void Node::unscheduleUpdate() {
    director().updates().unscheduleAll(*this);
}

void Node::unscheduleAll() {
    director().timers().unscheduleAll(*this);
    unscheduleUpdate();
}

void Node::setPaused(bool paused) {
    for (RunningAction* action : actions_) action->paused = paused;
    director().timers().setPaused(*this, paused);
    director().updates().setPaused(*this, paused);
}

void Node::listenToTouches(TouchListener listener) {
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::listenToKeys(KeyListener listener) {
    static std::uint64_t nextSerial = 0;
    keyListener_ =
        std::make_shared<NumberedKeyListener>(NumberedKeyListener{std::move(listener), nextSerial++});
}

void Node::observe(std::string_view notification, Notifications::Callback callback) {
    notifications().observe(*this, notification, std::move(callback));
}

void Node::endActivities() {
    stopAllActions();
    unscheduleAll();
    notifications().stopObserving(*this);
    for (Node* child : children()) child->endActivities();
}

}  // namespace engine
