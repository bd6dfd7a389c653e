// What everything that is paced by frames agrees on.
#pragma once

#include <cstdint>

namespace engine {

// Sixty steps of 1/60 s in floats do not quite make a second. What is due within this much is due now.
inline constexpr double kTimeTolerance = 1e-5;

// Hosts pass no longer step than this, so that a stall does not skip half a cascade.
inline constexpr float kLongestFrame = 0.1f;

// The number of the frame under way or, between frames, of the last one. Whatever is started in one frame
// notes this number and sits that frame out.
class Frame {
public:
    static std::uint64_t number() { return number_; }

private:
    friend class Director;
    static inline std::uint64_t number_ = 0;
};

}  // namespace engine
