// The machine's loudspeakers.
#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Null when there is no device, which is no fault: the game is then silent. One may be open at a time.
std::unique_ptr<AudioOutput> openSoundDevice();

}  // namespace engine
