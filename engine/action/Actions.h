// The ready-made actions, for `Node::run`. Times are in seconds and angles in degrees, clockwise.
//
//     piece->run(sequence(delay(0.1f), eased(Ease::SineIn, moveTo(0.3f, cell)), call([this] { land(); })));
#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

namespace engine {

TimedActionPtr delay(float duration);

TimedActionPtr moveTo(float duration, Vec2 position);
// Adds to whatever else moves the node meanwhile.
TimedActionPtr moveBy(float duration, Vec2 distance);
// Along a cubic curve; all three points are in the parent's coordinates.
TimedActionPtr bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end);

TimedActionPtr scaleTo(float duration, float scale);
TimedActionPtr scaleTo(float duration, Vec2 scale);
// Starts from the present angle modulo 360, so turning to 720 always spins.
TimedActionPtr rotateTo(float duration, float degrees);
TimedActionPtr rotateBy(float duration, float degrees);

TimedActionPtr fadeTo(float duration, int opacity);
TimedActionPtr fadeIn(float duration);
TimedActionPtr fadeOut(float duration);
TimedActionPtr tintTo(float duration, Colour colour);

TimedActionPtr eased(Ease ease, TimedActionPtr action);

ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// One after another.
ActionPtr sequence(std::vector<ActionPtr> actions);
// All at once; lasts as long as the longest.
ActionPtr together(std::vector<ActionPtr> actions);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);

template <class... Kinds>
std::vector<ActionPtr> actionList(std::unique_ptr<Kinds>... actions) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Kinds>
ActionPtr sequence(std::unique_ptr<Kinds>... actions) {
    return sequence(actionList(std::move(actions)...));
}

template <class... Kinds>
ActionPtr together(std::unique_ptr<Kinds>... actions) {
    return together(actionList(std::move(actions)...));
}

}  // namespace engine
