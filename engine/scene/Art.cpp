#include "engine/scene/Art.h"

#include "engine/render/Font.h"
#include "engine/scene/ParticleEffect.h"

namespace engine {

void forgetUnusedArt(KeptArt kept) {
    particleEffects().forgetUnused();
    if (kept != KeptArt::Fonts) fonts().forgetUnused();
    // Last, because the others hold pictures.
    pictures().forgetUnused();
}

}  // namespace engine
