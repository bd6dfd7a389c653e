// Where something is drawn and how it is tinted, with everything above it in the tree multiplied in.
#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

namespace engine {

// Channels run from 0 to 1, and the colour is not multiplied by the alpha.
struct Tint {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Tint of(Colour colour, float opacity) {
        return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, opacity / 255.0f};
    }
    Tint operator*(const Tint& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

struct Placement {
    Transform transform;
    Tint tint;

    Placement operator*(const Placement& inner) const {
        return {transform * inner.transform, tint * inner.tint};
    }
};

enum class Blend {
    Normal,
    Add,
    Erase,  // takes away what lies below, as far as the picture is opaque
};

}  // namespace engine
