// Short for the sound controller's most common call.
#pragma once

#include "Classes/app/qova_SoundController.h"

inline void playSound(std::string_view name) {
    qova_SoundController::shareSoundController()->effectSound(name);
}

// Seconds from the click of a button to the swish of the dialog that it opens.
inline constexpr float kSwishDelay = 0.3f;
