/*
 * Warns once for each missing or broken resource, however often it is asked for.
 */
#include "engine/core/Misses.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {

void Misses::report(std::string_view kind, std::string_view name, std::string_view reason) {
    // The reason is not part of the entry, so a repeat with another reason is dropped.
    std::string entry = fmt::format("{} {}", kind, name);
    if (std::ranges::find(reported_, entry) != reported_.end()) return;
    reported_.push_back(std::move(entry));
    logWarning("{} \"{}\": {}", kind, name, reason.empty() ? "not found" : reason);
}

Misses& misses() {
    static Immortal<Misses> instance;
    return *instance;
}

}  // namespace engine
