#include "engine/scene/Art.h"

#include "engine/render/Font.h"
#include "engine/scene/ParticleEffect.h"

namespace engine {

void forgetUnusedArt() {
    particleEffects().forgetUnused();
    fonts().forgetUnused();
    // Last, because the others hold pictures.
    pictures().forgetUnused();
}

}  // namespace engine
