// A jitter of a node around where it stood when the action started; it ends back there.
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

class Shake : public engine::TimedAction {
public:
    static std::unique_ptr<Shake> create(float duration, float strengthX, float strengthY) {
        return std::make_unique<Shake>(duration, strengthX, strengthY);
    }
    static std::unique_ptr<Shake> create(float duration, float strength) {
        return create(duration, strength, strength);
    }
    Shake(float duration, float strengthX, float strengthY)
        : TimedAction(duration), strengthX_(strengthX), strengthY_(strengthY) {}

    std::unique_ptr<Shake> reverse() const { return create(duration(), -strengthX_, -strengthY_); }
    std::unique_ptr<Shake> clone() const { return create(duration(), strengthX_, strengthY_); }

protected:
    void start(engine::Node& target) override;
    void apply(engine::Node& target, float progress) override;

private:
    float strengthX_;
    float strengthY_;
    engine::Vec2 start_;
};

// Between the two, from the generator of what is only looks.
float fgRangeRand(float low, float high);
