// Curves that shape the progress of an action or of the way between two keyframes.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    Hold,  // nothing, then all at the end
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    BounceOut,
};

// Exactly 0 at 0 and exactly 1 at 1; some curves overshoot in between.
float applyEase(Ease ease, float progress);

// By the name that resources use, such as "backOut".
std::optional<Ease> findEase(std::string_view name);

}  // namespace engine
