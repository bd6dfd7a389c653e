// The keys of the save that more than one class uses. All others are private to their owner.
#pragma once

namespace key {

// The day of the year, and how many rewarded videos were watched on it. Plain integers.
inline constexpr const char* kToday = "TODAY";
inline constexpr const char* kVideosToday = "NUMBER";

// Plain flags of the tutorial that leads from the pet screen to a level. The first is false while its Play
// button is still to be pressed.
inline constexpr const char* kPlayTutorial = "PLAY_TUTORIAL";
inline constexpr const char* kPetTutorial = "PET_TUTORIAL";
inline constexpr const char* kPetTutorialLastStep = "pet_tutorial_last_step";

}  // namespace key
