// Colours as the game gives them: three bytes, with opacity (0 to 255) kept apart.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

// `amount` is held between 0 and 1, because an overshooting ease must not wrap a channel round.
inline Colour mix(Colour from, Colour to, float amount) {
    const float held = std::fmin(std::fmax(amount, 0.0f), 1.0f);
    const auto channel = [held](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * held));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace engine
