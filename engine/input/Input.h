// Takes touches and keys from the host and, in the next frame, hands them to the listeners of the scene.
#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class Input {
public:
    // `location` is in world coordinates; View converts from pixels.
    void touch(TouchPhase phase, Vec2 location);
    void wheel(Vec2 location, float notches);
    void key(Key key);

    void dispatch(Node& scene);
    // Forgets what is waiting, and cancels the touch that is under way.
    void reset();

private:
    struct TouchEvent {
        TouchPhase phase;
        Vec2 location;
    };

    struct WheelEvent {
        Vec2 location;
        float notches;
    };

    template <class Listener>
    struct Attached {
        WeakPtr<Node> node;
        std::shared_ptr<Listener> listener;
    };

    template <class Listener>
    static void collect(Node& node, std::shared_ptr<Listener> Node::*slot,
                        std::vector<Attached<Listener>>& found);
    static std::vector<Attached<TouchListener>> listenersAt(Node& scene, Vec2 location);
    static bool isListening(const Attached<TouchListener>& attached);

    void handle(Node& scene, const TouchEvent& event);
    static void handle(Node& scene, const WheelEvent& event);
    static void handle(Node& scene, Key key);
    void begin(Node& scene, Vec2 location);
    void carryOn(TouchPhase phase, Vec2 location);

    std::vector<std::variant<TouchEvent, WheelEvent, Key>> waiting_;
    std::optional<Touch> touch_;
    std::vector<Attached<TouchListener>> claims_;
};

}  // namespace engine
