/*
 * Draws a track, a fill up to the percent and a knob at its end, and turns a touch into a percent
 * by its place along the fill. Touches and drawing share fillArea, so the knob follows the finger.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider() {
    Widget::setTouchEnabled(true);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

Rect Slider::fillArea() const {
    if (!fill_ || !picture()) return localBounds();
    // The fill lies centred in the track: 180 by 10 in 200 by 20 gives margins of 10 and 5, which
    // stay fixed when the slider is stretched.
    const Vec2 margin = picture()->size().centre() - fill_->size().centre();
    return {margin, {size().width - 2 * margin.x, size().height - 2 * margin.y}};
}

Rect Slider::knobArea() const {
    const Rect range = fillArea();
    const Size knob = knob_ ? knob_->size() : Size();
    return {range.origin + range.size.at({percent_ / 100.0f, 0.5f}) - knob.centre(), knob};
}

bool Slider::isHit(Vec2 world) const {
    return covers(world) || knobArea().contains(toLocal(world));
}

void Slider::onTouch(TouchPhase phase, const Touch& touch) {
    const Rect range = fillArea();
    const bool isDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    if (!isDown || !isOpenToTouches(*this) || range.size.width <= 0) return;
    const float share = std::clamp((toLocal(touch.location).x - range.left()) / range.size.width, 0.0f, 1.0f);
    const auto percent = static_cast<int>(std::lround(share * 100));
    // Stored before the handler runs, which hears only of a change.
    if (percent != std::exchange(percent_, percent)) changeHandler_(*this, percent);
}

void Slider::draw(Renderer& renderer, const Placement& placement) {
    ImageView::draw(renderer, placement);
    if (fill_) renderer.drawPart(*fill_, {{}, {percent_ / 100.0f, 1}}, fillArea(), placement);
    if (knob_) renderer.draw(*knob_, knobArea(), placement);
}

}  // namespace engine
