// What a particle file describes (see docs/resources.md), and the cache of those files.
#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Placement.h"

namespace engine {

// No emitter has more alive at once; the ones beyond are never born.
inline constexpr int kMostParticles = 1000;

struct ParticleEffect {
    struct Range {
        float low = 0;
        float high = 0;
    };

    PicturePtr picture;
    Blend blend = Blend::Normal;
    int burst = 0;
    float rate = 0;
    float duration = 0;  // for ever when negative
    Range life;
    Vec2 area;
    Range angle;
    Range speed;
    Vec2 gravity;
    float drag = 0;
    Range spin;
    Range startScale;
    std::optional<Range> endScale;  // without one, a particle keeps its size
    std::vector<Colour> colours;    // neither list is empty in an effect that has particles
    std::vector<float> opacities;
};

using ParticleEffectPtr = std::shared_ptr<const ParticleEffect>;

class ParticleEffectCache {
public:
    // Never null: a file that is missing or has a mistake counts as a miss and gives an effect without
    // particles.
    ParticleEffectPtr get(std::string_view path);
    // Drops the effects that nothing holds.
    void forgetUnused() { cache_.forgetUnused(); }

private:
    Cache<ParticleEffect> cache_;
};

ParticleEffectCache& particleEffects();

}  // namespace engine
