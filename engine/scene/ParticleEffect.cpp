#include "engine/scene/ParticleEffect.h"

#include <fmt/format.h>

#include "engine/core/Immortal.h"
#include "engine/core/Misses.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

using Range = ParticleEffect::Range;

constexpr float kHighestRate = 10 * kMostParticles;
constexpr float kHighestDrag = 1000;

Range readRange(const Json& json) {
    if (!json.isList()) return {json.number(), json.number()};
    const Vec2 ends = json.point();
    return {ends.x, ends.y};
}

Range readRangeOr(const Json& json, Range fallback) {
    return json.exists() ? readRange(json) : fallback;
}

// Missing, or from 0 to `most`; anything else is a mistake.
float readAmount(const Json& json, float most) {
    const float amount = json.numberOr(0);
    if (amount >= 0 && amount <= most) return amount;
    json.refuse(fmt::format("expected 0 to {}", most));
    return 0;
}

ParticleEffect readEffect(const Json& json) {
    ParticleEffect effect{
        .blend = json["blend"].oneOf<Blend>({{"normal", Blend::Normal}, {"add", Blend::Add}}),
        .burst = static_cast<int>(readAmount(json["burst"], kMostParticles)),
        .rate = readAmount(json["rate"], kHighestRate),
        .duration = json["duration"].numberOr(0),
        .life = readRange(json["life"]),
        .area = json["area"].pointOr({}),
        .angle = readRangeOr(json["angle"], {0, 360}),
        .speed = readRangeOr(json["speed"], {}),
        .gravity = json["gravity"].pointOr({}),
        .drag = readAmount(json["drag"], kHighestDrag),
        .spin = readRangeOr(json["spin"], {}),
        .startScale = readRangeOr(json["startScale"], {1, 1})};
    if (effect.life.low <= 0 || effect.life.high <= 0) json["life"].refuse("expected more than 0");
    if (json["endScale"].exists()) effect.endScale = readRange(json["endScale"]);

    for (const Json& colour : json["colours"].itemsIfAny()) effect.colours.push_back(colour.colour());
    for (const Json& opacity : json["opacities"].itemsIfAny()) {
        effect.opacities.push_back(readAmount(opacity, kOpaque));
    }
    if (effect.colours.empty()) effect.colours = {kWhite};
    if (effect.opacities.empty()) effect.opacities = {kOpaque};
    return effect;
}

ParticleEffect loadEffect(std::string_view path) {
    const JsonDocument document = JsonDocument::load(path);
    const std::string picture = document.root()["picture"].text();
    ParticleEffect effect = readEffect(document.root());
    document.refuseUnreadMembers();
    if (!document.ok()) {
        misses().report("particles", path, document.fault());
        return {};
    }
    effect.picture = pictures().get(resolvePath(picture, path));
    return effect;
}

}  // namespace

ParticleEffectPtr ParticleEffectCache::get(std::string_view path) {
    return cache_.get(path, [path] { return std::make_shared<ParticleEffect>(loadEffect(path)); });
}

ParticleEffectCache& particleEffects() {
    static Immortal<ParticleEffectCache> instance;
    return *instance;
}

}  // namespace engine
