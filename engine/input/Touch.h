// A finger on the screen, a key, and what listens to them. The game is played with one finger at a time.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// In world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous = location;
    Vec2 start = location;
};

struct TouchListener {
    // Returning true claims the touch: the listener then hears how it moves and ends.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    // A mouse wheel turned over a point; upwards is positive. Returning true hides it from the rest, and so
    // does a swallowing listener that has no such handler.
    std::function<bool(Vec2 location, float notches)> wheel;
    // Hides the touches that it claims from the listeners after it.
    bool swallows = false;
    // Lower goes first. Listeners with the usual 0 are asked from the topmost node down.
    int priority = 0;
};

// Hosts may pass any other code too.
enum class Key : int { Back = 6 };

// Hears a key when it is released.
using KeyListener = std::function<void(Key)>;

}  // namespace engine
