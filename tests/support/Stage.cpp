#include "tests/support/Stage.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Misses.h"

namespace test {

using namespace engine;

std::filesystem::path bakedResources() {
    return PELLIWICK_BAKED_DIR;
}

Rig::Rig(const RigOptions& options)
    : saveFolder(options.saveFolder ? *options.saveFolder : freshSave_.emplace()), clock(options.clockStart) {
    setWallClock(&clock);
    std::string problem;
    runtime = Runtime::start(
        {.resourceFolders = {resources.path(), bakedResources()}, .saveFolder = saveFolder.path(), .seed = 1},
        problem);
    if (!runtime) {
        setWallClock(nullptr);
        throw std::runtime_error(problem);
    }
    director().replaceScene(Scene::create());
    tick(1, 0);
}

Rig::~Rig() {
    runtime.reset();
    setWallClock(nullptr);
    EXPECT_THAT(claimMisses(), ::testing::IsEmpty());
}

void Rig::tick(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        clock.advance(dt);
        director().tick(dt);
    }
}

void Rig::wait(float seconds) {
    tick(static_cast<int>(std::lround(seconds / kFrame)));
}

void Rig::touch(TouchPhase phase, Vec2 point) {
    finger_ = point;
    director().input().touch(phase, point);
    tick();
}

void Rig::press(Vec2 point) {
    touch(TouchPhase::Began, point);
}

void Rig::moveFinger(Vec2 point) {
    touch(TouchPhase::Moved, point);
}

void Rig::lift() {
    touch(TouchPhase::Ended, finger_);
}

void Rig::pressKey(Key key) {
    director().input().key(key);
    tick();
}

void Rig::tap(Vec2 point) {
    press(point);
    lift();
}

void Rig::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    for (int i = 1; i <= frames; ++i) moveFinger(from + (to - from) * (static_cast<float>(i) / frames));
    lift();
}

std::vector<std::string> Rig::claimMisses() {
    std::vector<std::string> claimed = misses().all();
    misses().clear();
    return claimed;
}

}  // namespace test
