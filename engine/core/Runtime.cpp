#include "engine/core/Runtime.h"

#include <random>

#include <fmt/format.h>

#include "engine/animation/ArmatureLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Generator.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Store.h"
#include "engine/scene/Art.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isRunning = false;

bool findResources(const std::vector<fs::path>& folders, std::string& problem) {
    std::vector<std::string> tried;
    for (const fs::path& folder : folders) {
        if (std::error_code error; fs::is_directory(folder, error)) return true;
        tried.push_back(fmt::format("\"{}\"", folder.string()));
    }
    problem = tried.empty() ? "The game was not told where its resources are."
                            : fmt::format("The game's resources are not in {}.", fmt::join(tried, " or "));
    return false;
}

}  // namespace

std::unique_ptr<Runtime> Runtime::start(const RuntimeOptions& options, std::string& problem) {
    if (isRunning) {
        problem = "The game is already running.";
        return nullptr;
    }
    if (!findResources(options.resourceFolders, problem) || !store().open(options.saveFolder, problem))
        return nullptr;
    isRunning = true;

    files().setResourceFolders(options.resourceFolders);
    files().setSaveFolder(options.saveFolder);
    http().setOffline(options.offline);

    const std::uint32_t seed = options.seed ? *options.seed : std::random_device()();
    generator().seed(seed);
    effectsGenerator().seed(~seed);
    director().view().setFrameSize(options.frameSize);
    return std::unique_ptr<Runtime>(new Runtime);
}

Runtime::~Runtime() {
    director().shutDown();
    // The next runtime may read other resource folders, in which the same name describes another armature.
    // First, because armatures hold pictures.
    armatures().forgetAll();
    forgetUnusedArt();
    audio().shutDown();
    store().close();
    isRunning = false;
}

}  // namespace engine
