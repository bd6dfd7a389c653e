// The caches of what nodes draw with, taken together.
#pragma once

namespace engine {

enum class KeptArt { None, Fonts };

// Drops the particle effects, fonts and pictures that no node holds. A screen change keeps the fonts: they
// are few and small, and reading one again would cost the frame that opens the next dialog a millisecond or
// more.
void forgetUnusedArt(KeptArt kept = KeptArt::None);

}  // namespace engine
