/*
 * Builds the ready-made actions. Apart from delay and moveBy, those that run over time are a
 * Tween, which pairs a getter on Node with a function that sets the value for a given progress;
 * TimedAction keeps the time and the ease, and calls start and then apply. Those that act at once
 * wrap a function in Instant. Nothing is read from the node until the action first runs, so it can
 * be built well ahead.
 */
#include "engine/action/Actions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Reads a starting value from the node, then hands it to `change` with each progress.
template <class Read, class Change>
class Tween final : public TimedAction {
public:
    Tween(float duration, Read read, Change change) : TimedAction(duration), read_(read), change_(change) {}

private:
    // Read when the action starts and not when it is built, so a step in a sequence sets out from
    // where the one before left the node. After a rewind it is read afresh.
    void start(Node& target) override { from_ = std::invoke(read_, target); }
    void apply(Node& target, float progress) override { change_(target, from_, progress); }

    Read read_;
    Change change_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Change>
TimedActionPtr tween(float duration, Read read, Change change) {
    return std::make_unique<Tween<Read, Change>>(duration, read, change);
}

// Written so that a progress of 1 gives exactly `to`.
template <class Value>
Value between(Value from, Value to, float progress) {
    // From 10 to 30 at 0.25 this is 30 + (-20) * 0.75 = 15.
    return to + (from - to) * (1 - progress);
}

class Delay final : public TimedAction {
public:
    using TimedAction::TimedAction;

private:
    // Nothing to change; TimedAction counts the time.
    void apply(Node&, float) override {}
};

class MoveBy final : public TimedAction {
public:
    MoveBy(float duration, Vec2 distance) : TimedAction(duration), distance_(distance) {}

private:
    void start(Node& target) override { origin_ = last_ = target.position(); }

    // The origin follows what others do to the node. Summing steps would do that too, but would miss the
    // end by a rounding error.
    void apply(Node& target, float progress) override {
        // With a distance of 100 from 0, progress 0.5 sets 50. If something else then moves the
        // node to 60, the origin becomes 10 and the end 110.
        origin_ += target.position() - last_;
        last_ = origin_ + distance_ * progress;
        target.setPosition(last_);
    }

    Vec2 distance_;
    Vec2 origin_;
    Vec2 last_;
};

template <class Effect>
class Instant final : public Action {
public:
    explicit Instant(Effect effect) : effect_(std::move(effect)) {}

    bool advance(ActionStep& step) override {
        // step.time is left as it was, so acting uses up none of the frame.
        effect_(step.target);
        return true;
    }

private:
    Effect effect_;
};

template <class Effect>
ActionPtr instant(Effect effect) {
    return std::make_unique<Instant<Effect>>(std::move(effect));
}

}  // namespace

TimedActionPtr delay(float duration) {
    return std::make_unique<Delay>(duration);
}

TimedActionPtr moveTo(float duration, Vec2 position) {
    return tween(duration, &Node::position, [position](Node& node, Vec2 from, float t) {
        node.setPosition(between(from, position, t));
    });
}

TimedActionPtr moveBy(float duration, Vec2 distance) {
    return std::make_unique<MoveBy>(duration, distance);
}

TimedActionPtr bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return tween(duration, &Node::position, [=](Node& node, Vec2 from, float t) {
        const float u = 1 - t;
        // The four weights add up to 1: halfway they are 1/8, 3/8, 3/8 and 1/8.
        node.setPosition(u * u * u * from + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl +
                         t * t * t * end);
    });
}

TimedActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, Vec2(scale));
}

TimedActionPtr scaleTo(float duration, Vec2 scale) {
    return tween(duration, &Node::scale,
                 [scale](Node& node, Vec2 from, float t) { node.setScale(between(from, scale, t)); });
}

TimedActionPtr rotateTo(float duration, float degrees) {
    return tween(duration, &Node::rotation, [degrees](Node& node, float from, float t) {
        // fmod keeps the sign: 370 becomes 10 and -370 becomes -10. The turn need not be the
        // shortest: from 350 to 10 it goes back through 340 degrees.
        node.setRotation(between(std::fmod(from, 360.0f), degrees, t));
    });
}

TimedActionPtr rotateBy(float duration, float degrees) {
    // Counts from the starting angle, so unlike moveBy it overwrites what others do to the
    // rotation meanwhile.
    return tween(duration, &Node::rotation,
                 [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

TimedActionPtr fadeTo(float duration, int opacity) {
    return tween(duration, &Node::opacity, [opacity](Node& node, int from, float t) {
        // With int as its type, between would cut off the fraction. As float, 255 to 0 halfway is
        // 127.5, which rounds to 128.
        node.setOpacity(static_cast<int>(std::lround(between<float>(from, opacity, t))));
    });
}

TimedActionPtr fadeIn(float duration) {
    return fadeTo(duration, kOpaque);
}

TimedActionPtr fadeOut(float duration) {
    return fadeTo(duration, 0);
}

TimedActionPtr tintTo(float duration, Colour colour) {
    return tween(duration, &Node::colour,
                 [colour](Node& node, Colour from, float t) { node.setColour(mix(from, colour, t)); });
}

TimedActionPtr eased(Ease ease, TimedActionPtr action) {
    // Replaces an ease set earlier; the two are not combined.
    action->setEase(ease);
    return action;
}

ActionPtr call(std::function<void()> callback) {
    // What the callback refers to must still be there when the action gets to it.
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
