/*
 * Starts the engine for a test with a fixed seed and an empty scene, and at the end fails the test
 * for misses nobody claimed.
 */
#include "tests/support/Stage.h"

#include <stdexcept>

#include "engine/core/Misses.h"

namespace test {

using namespace engine;

std::filesystem::path bakedResources() {
    return PELLIWICK_BAKED_DIR;
}

// `freshSave_` is declared ahead of `saveFolder`, so it already exists when `emplace` fills it
// here.
Rig::Rig(const RigOptions& options)
    : Hand(options.clockStart), saveFolder(options.saveFolder ? *options.saveFolder : freshSave_.emplace()) {
    std::string problem;
    runtime = Runtime::start(
        {.resourceFolders = {resources.path(), bakedResources()}, .saveFolder = saveFolder.path(), .seed = 1},
        problem);
    if (!runtime) throw std::runtime_error(problem);
    director().replaceScene(Scene::create());
    tick(1, 0);
}

Rig::~Rig() {
    // Stopped before the misses are read, so that those made while stopping count too.
    runtime.reset();
    EXPECT_THAT(claimMisses(), ::testing::IsEmpty());
}

std::vector<std::string> Rig::claimMisses() {
    std::vector<std::string> claimed = misses().all();
    misses().clear();
    return claimed;
}

}  // namespace test
