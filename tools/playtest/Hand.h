// Drives the engine as a player and the passing of time would: frames on a virtual clock, touches and keys.
// It is the wall clock for as long as it lives.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Director.h"

namespace playtest {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr engine::LocalTime kFirstDay{.year = 2025, .month = 3, .day = 14, .hour = 12};

class Hand {
public:
    explicit Hand(const engine::LocalTime& start = kFirstDay);
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;
    ~Hand();

    void tick(int count = 1) { tick(count, frameTime); }
    void tick(int count, float dt);
    void wait(float seconds);
    // False when it has not come true within that many seconds.
    bool waitUntil(const std::function<bool()>& condition, float seconds);

    // Each takes one frame.
    void press(engine::Vec2 point);
    void moveFinger(engine::Vec2 point);
    void lift();
    void pressKey(engine::Key key);
    // Press and lift; the drag moves in equal steps in between.
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(node.worldBounds().centre()); }
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 6);

    engine::VirtualClock clock;
    float frameTime = kFrame;
    engine::Draw draws = engine::Draw::Yes;
    // So far.
    int frames = 0;
    // Called after each frame, once the frames have been counted; for filming.
    std::function<void()> afterFrame;
    // When set, hears after each frame how many seconds of processor time the engine's tick took; the bot's
    // thinking between frames is left out.
    std::function<void(double seconds)> timesFrame;

private:
    void touch(engine::TouchPhase phase, engine::Vec2 point);

    engine::Vec2 finger_{};
};

}  // namespace playtest
