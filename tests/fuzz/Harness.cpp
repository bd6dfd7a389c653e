#include "tests/fuzz/Harness.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Misses.h"

namespace fuzz {
namespace {

std::filesystem::path folders[2];

// The rig is never torn down, so the folders that it made go when the process ends.
void removeFolders() {
    for (const auto& folder : folders) {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
}

}  // namespace

test::Rig& rig() {
    static test::Rig* const started = [] {
        // Thousands of broken inputs a second would bury a finding in their log lines.
        if (!std::getenv("PELLIWICK_FUZZ_LOG"))
            engine::setLogListener([](engine::LogLevel, std::string_view) {});
        auto* rig = new test::Rig;
        rig->draws = engine::Draw::No;
        folders[0] = rig->resources.path();
        folders[1] = rig->saveFolder.path();
        std::atexit(removeFolders);
        return rig;
    }();
    return *started;
}

void write(std::string_view name, std::string_view bytes) {
    rig().resources.write(name, bytes);
}

void forgetMisses() {
    engine::misses().clear();
}

}  // namespace fuzz
