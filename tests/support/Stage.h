// The fixture for anything that runs on the engine: the real engine with a fresh save and an empty running
// scene, on a virtual clock, played through touches. A test that leaves a miss unclaimed fails.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "tests/support/TempFolder.h"
#include "tools/playtest/Hand.h"

namespace test {

using playtest::kFrame;

struct RigOptions {
    // Must outlive the rig. Without one the save is fresh.
    const TempFolder* saveFolder = nullptr;
    engine::LocalTime clockStart = playtest::kFirstDay;
};

// All that a Stage offers, for a test that starts the engine itself: see ChildProcess.h.
class Rig : public playtest::Hand {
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

    // The misses so far, each as "kind name", which then no longer fail the test.
    std::vector<std::string> claimMisses();

    // Searched before the baked resources.
    TempFolder resources;
    const TempFolder& saveFolder;
    std::unique_ptr<engine::Runtime> runtime;
};

class Stage : public ::testing::Test, public Rig {
protected:
    // While the members of the test's own fixture are still there for the scene's last callbacks.
    void TearDown() override { runtime.reset(); }
};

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
