#include "engine/core/Runtime.h"

#include <random>

#include "engine/core/Director.h"
#include "engine/core/Generator.h"
#include "engine/io/Files.h"
#include "engine/scene/Art.h"

namespace engine {

std::unique_ptr<Runtime> Runtime::start(const RuntimeOptions& options, std::string& /*problem*/) {
    files().setResourceFolders(options.resourceFolders);
    files().setSaveFolder(options.saveFolder);

    const std::uint32_t seed = options.seed ? *options.seed : std::random_device()();
    generator().seed(seed);
    effectsGenerator().seed(~seed);
    director().view().setFrameSize(options.frameSize);
    return std::unique_ptr<Runtime>(new Runtime);
}

Runtime::~Runtime() {
    director().shutDown();
    forgetUnusedArt();
}

}  // namespace engine
