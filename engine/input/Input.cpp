#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

bool isCutOff(const Node& node, Vec2 location) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (!above->letsTouchReachChildren(location)) return true;
    }
    return false;
}

const std::function<void(const Touch&)>& handlerFor(const TouchListener& listener, TouchPhase phase) {
    if (phase == TouchPhase::Moved) return listener.moved;
    return phase == TouchPhase::Ended ? listener.ended : listener.cancelled;
}

}  // namespace

void Input::touch(TouchPhase phase, Vec2 location) {
    if (std::isfinite(location.x) && std::isfinite(location.y))
        waiting_.emplace_back(TouchEvent{phase, location});
}

void Input::wheel(Vec2 location, float notches) {
    waiting_.emplace_back(WheelEvent{location, notches});
}

void Input::key(Key key) {
    waiting_.emplace_back(key);
}

void Input::dispatch(Node& scene) {
    for (const auto& event : std::exchange(waiting_, {})) {
        std::visit([&](const auto& happened) { handle(scene, happened); }, event);
    }
}

void Input::reset() {
    waiting_.clear();
    if (touch_) carryOn(TouchPhase::Cancelled, touch_->location);
}

// In drawing order.
template <class Listener>
void Input::collect(Node& node, std::shared_ptr<Listener> Node::*slot,
                    std::vector<Attached<Listener>>& found) {
    auto child = node.children_.begin();
    for (; child != node.children_.end() && (*child)->z() < 0; ++child) collect(**child, slot, found);
    if (node.*slot) found.push_back({&node, node.*slot});
    for (; child != node.children_.end(); ++child) collect(**child, slot, found);
}

// In the order in which they are asked.
std::vector<Input::Attached<TouchListener>> Input::listenersAt(Node& scene, Vec2 location) {
    std::vector<Attached<TouchListener>> listeners;
    collect(scene, &Node::touchListener_, listeners);
    std::erase_if(listeners, [&](const auto& attached) { return isCutOff(*attached.node, location); });
    std::ranges::reverse(listeners);
    std::ranges::stable_sort(listeners, {}, [](const auto& attached) { return attached.listener->priority; });
    return listeners;
}

bool Input::isListening(const Attached<TouchListener>& attached) {
    return attached.node && attached.node->isActive() && attached.node->touchListener_ == attached.listener;
}

void Input::handle(Node& scene, const TouchEvent& event) {
    if (event.phase != TouchPhase::Began) {
        if (touch_) carryOn(event.phase, event.location);
        return;
    }
    // A host can lose a release, and nothing may stay pressed because of it.
    if (touch_) carryOn(TouchPhase::Cancelled, touch_->location);
    begin(scene, event.location);
}

void Input::handle(Node& scene, const WheelEvent& event) {
    for (const auto& attached : listenersAt(scene, event.location)) {
        if (!isListening(attached)) continue;
        const TouchListener& listener = *attached.listener;
        if (listener.wheel ? listener.wheel(event.location, event.notches) : listener.swallows) return;
    }
}

void Input::handle(Node& scene, Key key) {
    std::vector<Attached<Node::NumberedKeyListener>> listeners;
    collect(scene, &Node::keyListener_, listeners);
    std::ranges::sort(listeners, {}, [](const auto& attached) { return attached.listener->serial; });
    for (const auto& [node, listener] : listeners) {
        if (node && node->isActive() && node->keyListener_ == listener) listener->hear(key);
    }
}

void Input::begin(Node& scene, Vec2 location) {
    const Touch touch{location};
    touch_ = touch;
    for (const auto& attached : listenersAt(scene, location)) {
        if (!isListening(attached) || !attached.listener->began || !attached.listener->began(touch)) continue;
        claims_.push_back(attached);
        if (attached.listener->swallows) break;
    }
}

void Input::carryOn(TouchPhase phase, Vec2 location) {
    const Touch touch{location, touch_->location, touch_->start};
    const auto claims = claims_;
    if (phase == TouchPhase::Moved) {
        touch_ = touch;
    } else {
        touch_.reset();
        claims_.clear();
    }
    for (const auto& claim : claims) {
        const auto& handler = handlerFor(*claim.listener, phase);
        if (handler && isListening(claim)) handler(touch);
    }
}

}  // namespace engine
