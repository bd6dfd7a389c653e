// The command line of the desktop program.
#pragma once

#include <optional>

#include "engine/core/Runtime.h"

namespace desktop {

struct Options {
    engine::RuntimeOptions runtime;
    // Without one, the window takes the size that suits the screen.
    std::optional<engine::Size> windowSize;
    bool verbose = false;
};

// Nothing when the program is to stop with `exitCode`: after a mistake, the help or the version, any of which
// has then been printed.
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode);

// From "720x1280". Throws the command line's error for anything else.
engine::Size parseWindowSize(std::string_view text);
// The game's own, after `ownFolder` unless that is empty.
std::vector<std::filesystem::path> resourceFolders(const std::string& ownFolder);

}  // namespace desktop
