// The keys of the save that more than one class uses. All others are private to their owner.
#pragma once

namespace key {

// The day of the year, and how many rewarded videos were watched on it. Plain integers.
inline constexpr const char* kToday = "TODAY";
inline constexpr const char* kVideosToday = "NUMBER";

}  // namespace key
