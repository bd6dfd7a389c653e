// The engine's life in a process. A host starts one, then calls `director().tick` until it is done.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct RuntimeOptions {
    // Searched in this order.
    std::vector<std::filesystem::path> resourceFolders;
    std::filesystem::path saveFolder;
    Size frameSize{720, 1280};
    // Without one, every run is different.
    std::optional<std::uint32_t> seed;
    // Every HTTP request fails without touching the network.
    bool offline = false;
};

class Runtime {
public:
    // Null when the engine cannot start; `problem` then says why, in a line that is fit for a player.
    static std::unique_ptr<Runtime> start(const RuntimeOptions& options, std::string& problem);
    // The scene exits and the save is closed. Another runtime may then be started.
    ~Runtime();

private:
    Runtime() = default;
};

}  // namespace engine
