// The fixture for anything that runs on the engine: the real engine with a fresh save and an empty running
// scene, on a virtual clock, played through touches. A test that leaves a miss unclaimed fails.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "tests/support/TempFolder.h"

namespace test {

inline constexpr float kFrame = 1.0f / 60;

struct RigOptions {
    // Must outlive the rig. Without one the save is fresh.
    const TempFolder* saveFolder = nullptr;
    engine::LocalTime clockStart{.year = 2025, .month = 3, .day = 14, .hour = 12};
};

// All that a Stage offers, for a test that starts the engine itself: see ChildProcess.h.
class Rig {
    std::optional<TempFolder> freshSave_;

public:
    explicit Rig(const RigOptions& options = {});
    ~Rig();

    engine::Scene& scene() { return *engine::director().runningScene(); }

    template <class T>
    T* add(T* node, engine::Vec2 position = {}) {
        node->setPosition(position);
        scene().addChild(node);
        return node;
    }

    void tick(int frames = 1, float dt = kFrame);
    void wait(float seconds);

    // Each takes one frame.
    void press(engine::Vec2 point);
    void moveFinger(engine::Vec2 point);
    void lift();
    void pressKey(engine::Key key);
    // Press and lift; the drag moves in equal steps in between.
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(node.worldBounds().centre()); }
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 6);

    // The misses so far, each as "kind name", which then no longer fail the test.
    std::vector<std::string> claimMisses();

    // Searched before the baked resources.
    TempFolder resources;
    const TempFolder& saveFolder;
    engine::VirtualClock clock;
    std::unique_ptr<engine::Runtime> runtime;

private:
    void touch(engine::TouchPhase phase, engine::Vec2 point);

    engine::Vec2 finger_;
};

class Stage : public ::testing::Test, public Rig {};

std::filesystem::path bakedResources();

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, engine::Vec2(expected)) < 0.01f;
}

}  // namespace test

namespace glm {

inline void PrintTo(const vec2& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace glm
