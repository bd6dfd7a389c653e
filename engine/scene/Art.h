// The caches of what nodes draw with, taken together.
#pragma once

namespace engine {

// Drops the particle effects, fonts and pictures that no node holds.
void forgetUnusedArt();

}  // namespace engine
