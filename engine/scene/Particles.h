// An emitter of particles around its position. A frame only counts births and deaths; where a particle is
// follows from its age, and is worked out when it is drawn.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleEffect.h"

namespace engine {

class Particles : public Node {
public:
    static Particles* create(std::string_view file) { return make<Particles>(particleEffects().get(file)); }
    explicit Particles(ParticleEffectPtr effect);

    // Particles move with the emitter, unless they trail: then each flies from the place in the world where
    // it was born.
    void setTrails(bool trails) { trails_ = trails; }
    void setRemovesWhenDone(bool removes) { removesWhenDone_ = removes; }

    int count() const { return static_cast<int>(particles_.size()); }
    // None is alive and none is to come.
    bool isDone() const;

    void onEnter() override;
    void onExit() override;

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    struct Particle {
        double birth;
        float life;
        Vec2 start;
        Vec2 velocity;
        float spin;
        float startScale;
        float endScale;
        std::optional<Vec2> worldOrigin;  // of the emitter at its birth, if it trails
    };

    void advance(float dt);
    void emit(double birth);
    bool isEmitting() const;
    double nextBirth() const { return static_cast<double>(streamed_ + 1) / effect_->rate; }

    ParticleEffectPtr effect_;
    std::vector<Particle> particles_;
    double time_ = 0;
    std::int64_t streamed_ = 0;  // births so far, without the burst
    bool trails_ = false;
    bool removesWhenDone_ = false;
};

}  // namespace engine
