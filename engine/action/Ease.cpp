/*
 * Shapes progress from 0 to 1 with plain functions, held in one table that serves both the lookup
 * by enumerator and the lookup by name. The basic curves are written for one direction, and the
 * templates mirror or join them at compile time. The two ends are settled in applyEase, so a curve
 * is called just for progress strictly between them.
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

using Curve = float (*)(float);

constexpr float kPi = std::numbers::pi_v<float>;

float linear(float t) {
    return t;
}

float hold(float) {
    // The jump to 1 comes from applyEase, once progress reaches the end.
    return 0;
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float quad(float t) {
    return t * t;
}

float cubic(float t) {
    return t * t * t;
}

float back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

// A ball that falls for one unit of time and keeps half its speed at each of three bounces.
float bounceOut(float t) {
    // The full run is 2.75 units: a fall of 1, then bounces of 1, 0.5 and 0.25.
    float sinceApex = t * 2.75f;
    float halfArc = 1;
    while (sinceApex > halfArc && halfArc > 0.125f) {
        // From one apex to the next is half of this arc plus half of the next, which is half as
        // long. For t = 0.5, 1.375 becomes -0.125 with a half arc of 0.5, and the result is 1 -
        // 0.25 + 0.015625 = 0.765625.
        sinceApex -= halfArc * 1.5f;
        halfArc /= 2;
    }
    return 1 - halfArc * halfArc + sinceApex * sinceApex;
}

template <Curve in>
float out(float t) {
    return 1 - in(1 - t);
}

template <Curve in>
float inOut(float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// In the order of the enumeration.
constexpr NamedCurve kCurves[] = {
    {"linear", linear},
    {"hold", hold},
    {"sineIn", sine},
    {"sineOut", out<sine>},
    {"sineInOut", inOut<sine>},
    {"quadIn", quad},
    {"quadOut", out<quad>},
    {"quadInOut", inOut<quad>},
    {"cubicIn", cubic},
    {"cubicOut", out<cubic>},
    {"cubicInOut", inOut<cubic>},
    {"backIn", back},
    {"backOut", out<back>},
    {"backInOut", inOut<back>},
    {"elasticOut", elasticOut},
    {"bounceOut", bounceOut},
};
// This checks the number of rows, not their order, on which both lookups depend.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::BounceOut) + 1);

}  // namespace

float applyEase(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return kCurves[static_cast<std::size_t>(ease)].curve(progress);
}

std::optional<Ease> findEase(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kCurves); ++i) {
        if (kCurves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
