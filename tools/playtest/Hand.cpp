/*
 * Turns waits, touches and keys into frames: they all end in tick, which moves the virtual clock
 * and then the director by the same step. The clock stands in for the wall clock, so the time it
 * tells moves on with the frames.
 */
#include "tools/playtest/Hand.h"

#include <cmath>

namespace playtest {

using namespace engine;

Hand::Hand(const LocalTime& start) : clock(start) {
    setWallClock(&clock);
}

Hand::~Hand() {
    setWallClock(nullptr);
}

void Hand::tick(int count, float dt) {
    // A host stops calling once the game has ended itself.
    for (int i = 0; i < count && !director().hasEnded(); ++i) {
        clock.advance(dt);
        director().tick(dt, draws);
        ++frames;
        if (afterFrame) afterFrame();
    }
}

void Hand::wait(float seconds) {
    tick(static_cast<int>(std::lround(seconds / frameTime)));
}

// Looks before each frame and once more after the last: half a second at 60 frames a second allows
// 30 ticks and 31 looks. A condition that already holds costs no frame.
bool Hand::waitUntil(const std::function<bool()>& condition, float seconds) {
    for (auto left = std::lround(seconds / frameTime); !condition(); --left) {
        if (left <= 0) return false;
        tick();
    }
    return true;
}

void Hand::touch(TouchPhase phase, Vec2 point) {
    // Kept so that lift can end the touch where the finger last was.
    finger_ = point;
    director().input().touch(phase, point);
    tick();
}

void Hand::press(Vec2 point) {
    touch(TouchPhase::Began, point);
}

void Hand::moveFinger(Vec2 point) {
    touch(TouchPhase::Moved, point);
}

void Hand::lift() {
    touch(TouchPhase::Ended, finger_);
}

void Hand::pressKey(Key key) {
    director().input().key(key);
    tick();
}

void Hand::tap(Vec2 point) {
    press(point);
    lift();
}

void Hand::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) moveFinger(from + (to - from) * (static_cast<float>(i) / steps));
    lift();
}

}  // namespace playtest
