// A rectangle that groups widgets. It may be filled, cut off what sticks out of it, and take the touches
// that were meant for what lies behind.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    static Panel* create() { return make<Panel>(); }

    void setFill(Colour colour, int opacity) { fill_ = Tint::of(colour, opacity); }
    void setClipsChildren(bool clips) { clips_ = clips; }

    bool letsTouchReachChildren(Vec2 world) const override { return !clips_ || covers(world); }

protected:
    bool stopsWheel() const override { return true; }
    void draw(Renderer& renderer, const Placement& placement) override;
    void drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren) override;

private:
    Tint fill_{.a = 0};
    bool clips_ = false;
};

}  // namespace engine
