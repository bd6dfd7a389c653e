#include "engine/scene/Particles.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Director.h"
#include "engine/core/Frame.h"
#include "engine/core/Generator.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

float pick(ParticleEffect::Range range) {
    return effectsGenerator().between(range.low, range.high);
}

// How far something has come that is pulled by gravity and slowed in proportion to its speed.
Vec2 flight(Vec2 velocity, Vec2 gravity, float drag, float age) {
    constexpr float kNoticeableDrag = 0.01f;
    if (drag < kNoticeableDrag) return velocity * age + gravity * (age * age / 2);
    const Vec2 terminal = gravity / drag;
    return terminal * age - (velocity - terminal) * (std::expm1(-drag * age) / drag);
}

// The value at `progress` (0 to 1) along evenly spread stops.
template <class T, class Mix>
T along(const std::vector<T>& stops, float progress, Mix mix) {
    const std::size_t last = stops.size() - 1;
    const float place = progress * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    return mix(stops[before], stops[std::min(before + 1, last)], place - static_cast<float>(before));
}

Tint tintAt(const ParticleEffect& effect, float progress) {
    const auto lerp = [](float from, float to, float amount) { return std::lerp(from, to, amount); };
    return Tint::of(along(effect.colours, progress, mix), along(effect.opacities, progress, lerp));
}

}  // namespace

Particles::Particles(ParticleEffectPtr effect) : effect_(std::move(effect)) {
    for (int i = 0; i < effect_->burst; ++i) emit(0);
}

void Particles::onEnter() {
    Node::onEnter();
    director().animations().schedule(*this, "particles", 0, Repeat::Forever,
                                     method(this, &Particles::advance));
}

void Particles::onExit() {
    director().animations().unschedule(*this, "particles");
    Node::onExit();
}

bool Particles::isEmitting() const {
    return effect_->rate > 0 && (effect_->duration < 0 || nextBirth() <= effect_->duration + kTimeTolerance);
}

bool Particles::isDone() const {
    return particles_.empty() && !isEmitting();
}

void Particles::advance(float dt) {
    time_ += dt;
    // Each is born at its own moment within the frame, so a stream is even at any frame rate.
    for (; isEmitting() && nextBirth() <= time_; ++streamed_) emit(nextBirth());
    std::erase_if(particles_, [this](const Particle& particle) {
        return time_ + kTimeTolerance >= particle.birth + particle.life;
    });
    if (trails_) {
        const Vec2 here = toWorld({});
        for (Particle& particle : particles_) particle.worldOrigin = particle.worldOrigin.value_or(here);
    }
    if (removesWhenDone_ && isDone()) removeFromParent();
}

void Particles::emit(double birth) {
    if (count() >= kMostParticles) return;
    const ParticleEffect& effect = *effect_;
    const float angle = glm::radians(pick(effect.angle));
    const float scale = pick(effect.startScale);
    particles_.push_back({.birth = birth,
                          .life = pick(effect.life),
                          .start = effect.area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})},
                          .velocity = Vec2(std::sin(angle), std::cos(angle)) * pick(effect.speed),
                          .spin = pick(effect.spin),
                          .startScale = scale,
                          .endScale = effect.endScale ? pick(*effect.endScale) : scale});
}

void Particles::draw(Renderer& renderer, const Placement& placement) {
    const ParticleEffect& effect = *effect_;
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(time_ - particle.birth);
        const float progress = std::clamp(age / particle.life, 0.0f, 1.0f);
        const Vec2 position = particle.start + flight(particle.velocity, effect.gravity, effect.drag, age);
        const Vec2 scale(std::lerp(particle.startScale, particle.endScale, progress));
        const Size size = effect.picture->size();

        Placement emitter = placement;
        emitter.transform.offset = particle.worldOrigin.value_or(emitter.transform.offset);
        const Placement own{Transform::place(position, particle.spin * age, scale, size.centre()),
                            tintAt(effect, progress)};
        renderer.draw(*effect.picture, {{}, size}, emitter * own, effect.blend);
    }
}

}  // namespace engine
