// What every fuzz target stands on: the engine, started once per process with a fresh save, undrawn, on a
// virtual clock, with a resource folder of the target's own searched before the baked files. Each input is
// written there under the name that the game asks for, and then read the way the game reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/support/Stage.h"

namespace fuzz {

// Started on first use, and left running until the process ends.
test::Rig& rig();

// Puts the input where the game will look for `name`, in place of the shipped file.
void write(std::string_view name, std::string_view bytes);

// A broken input is a miss by design; forgetting them lets the next input's be logged and counted afresh.
void forgetMisses();

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Takes the first byte off the input, for a target that reads several kinds of file; 0 for an empty one.
inline std::uint8_t takeByte(std::string_view& input) {
    if (input.empty()) return 0;
    const auto first = static_cast<std::uint8_t>(input.front());
    input.remove_prefix(1);
    return first;
}

}  // namespace fuzz
