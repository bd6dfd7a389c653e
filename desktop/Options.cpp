/*
 * Turns argv into an Options value, or into an exit code when the program should stop. CLI11
 * writes the folders into local strings and the other choices straight into the options; the
 * folders are resolved once parsing has succeeded. A bad size or a missing home folder is thrown
 * as CLI11's own error, so that parseOptions reports it in the same place as a mistyped flag.
 */
#include "desktop/Options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "Classes/app/ReleaseSettings.h"
#include "engine/core/Log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
constexpr int kShortestSide = 90;
constexpr int kLongestSide = 4096;

// The number must use up the whole text, so "720px" is refused. Empty text and a number too big
// for an int do reach the end, but they leave side at 0, which the range then refuses.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    return isNumber && side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

fs::path defaultSaveFolder() {
    // A relative path here is passed over, as the XDG rules ask, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fs::path(data) / "pelliwick";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return fs::path(home) / ".local/share/pelliwick";
    throw CLI::ValidationError("--save", "needed, because there is no home folder to keep the save in");
}

}  // namespace

engine::Size parseWindowSize(std::string_view text) {
    const auto cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    // Without this test npos + 1 would wrap to 0, and "720" would be read as 720 by 720.
    const auto height = cross == text.npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (width && height) return {static_cast<float>(*width), static_cast<float>(*height)};
    throw CLI::ValidationError(
        "--window", fmt::format("expected a size such as 720x1280, each side from {} to {}", kShortestSide,
                                kLongestSide));
}

std::vector<fs::path> resourceFolders(const std::string& ownFolder) {
    // The same in the build tree and in an installed copy.
    std::error_code error;
    // A program at /opt/game/bin/pelliwick gives /opt/game/share/pelliwick.
    const fs::path shipped =
        fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/pelliwick";
    return ownFolder.empty() ? std::vector{shipped} : std::vector{fs::path(ownFolder), shipped};
}

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
    Options options;
    std::string saveFolder;
    std::string resources;

    CLI::App app("Pelliwick, a tile-matching puzzle game. The mouse is your finger and Escape goes back.",
                 "pelliwick");
    app.set_version_flag("--version", fmt::format("Pelliwick {}", GAME_VERSION));
    app.add_option("--save", saveFolder, "Keep the save here, and not in $XDG_DATA_HOME/pelliwick")
        ->option_text("DIR");
    app.add_option("--resources", resources, "Look here for baked resources before the game's own")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option_function<std::string>(
           "--window", [&](const std::string& size) { options.windowSize = parseWindowSize(size); },
           "The window's size in pixels, which also sets its shape")
        ->option_text("WxH");
    app.add_option("--seed", options.runtime.seed, "Draw the same random numbers every time")
        ->option_text("N");
    app.add_flag("--offline", options.runtime.offline, "Play as if there were no network");
    app.add_flag("--verbose", options.verbose, "Print the debug log");

    try {
        app.parse(argc, argv);
        // Inside the try because the default can throw; with --save given it is not worked out at
        // all.
        options.runtime.saveFolder = saveFolder.empty() ? defaultSaveFolder() : fs::path(saveFolder);
    } catch (const CLI::Success& request) {
        // Success is itself a ParseError, so it has to be caught first, or --help would end as a
        // usage error.
        exitCode = app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& mistake) {
        engine::logError("{} (see --help)", mistake.what());
        exitCode = kUsageError;
        return std::nullopt;
    }
    options.runtime.resourceFolders = resourceFolders(resources);
    return options;
}

}  // namespace desktop
