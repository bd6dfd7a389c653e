// Chance. A seed gives the same numbers on every machine and with every standard library.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Generator {
public:
    void seed(std::uint32_t value) { twister_.seed(value); }

    // A whole number from 0 to 2^31 - 1.
    int next() { return static_cast<int>(twister_() >> 1); }
    // A whole number from 0 to count - 1; 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? static_cast<int>(std::int64_t{next()} * count >> 31) : 0; }
    // At least 0 and less than 1.
    float unit() { return static_cast<float>(twister_() >> 8) * 0x1p-24f; }
    float between(float low, float high) { return low + (high - low) * unit(); }

private:
    std::mt19937 twister_;
};

// For everything that can change how a game goes.
Generator& generator();
// For what is only looks, so that drawing or not drawing never changes a game.
Generator& effectsGenerator();

}  // namespace engine
