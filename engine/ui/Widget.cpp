/*
 * Turns touches into the phases that a widget hears of and keeps its pressed state in step with
 * them. Once a finger is accepted, its phases go through report(), which updates that state before
 * onTouch() and then the handler run.
 */
#include "engine/ui/Widget.h"

namespace engine {

void Widget::setTouchEnabled(bool enabled) {
    // Setting the same value again must not register a second listener.
    if (enabled == std::exchange(touchEnabled_, enabled)) return;
    if (!enabled) {
        stopListeningToTouches();
        // No later touch will arrive to end the press.
        setPressed(false);
        return;
    }
    listenToTouches({
        .began =
            [this](const Touch& touch) {
                if (!canBeTouchedAt(touch.location)) return false;
                boundsWhenPressed_ = worldBounds();
                report(TouchPhase::Began, touch);
                return true;
            },
        .moved = [this](const Touch& touch) { report(TouchPhase::Moved, touch); },
        .ended =
            [this](const Touch& touch) {
                report(isStillUnder(touch) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
            },
        .cancelled = [this](const Touch& touch) { report(TouchPhase::Cancelled, touch); },
        .wheel = [this](Vec2 location, float) { return stopsWheel() && canBeTouchedAt(location); },
        .swallows = true,
    });
}

bool Widget::canBeTouchedAt(Vec2 world) const {
    return isOpenToTouches(*this) && isHit(world);
}

// A handler may shrink the widget as it is pressed, and the finger that did it must not miss because of that.
bool Widget::isStillUnder(const Touch& touch) const {
    return isOpenToTouches(*this) && (isHit(touch.location) || boundsWhenPressed_.contains(touch.location));
}

void Widget::report(TouchPhase phase, const Touch& touch) {
    const bool isDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // Dragging off the widget releases it and dragging back presses it again; Ended and Cancelled
    // both release it.
    setPressed(isDown && isStillUnder(touch));
    onTouch(phase, touch);
    touchHandler_(*this, phase);
}

void Widget::setPressed(bool pressed) {
    if (pressed != std::exchange(pressed_, pressed)) onPressedChanged();
}

void Widget::onExit() {
    // A widget that leaves the scene under a finger must not come back pressed.
    setPressed(false);
    Node::onExit();
}

bool isOpenToTouches(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    // A parent that is no widget only has to be visible.
    if (!node.isVisible() || (widget && !widget->isEnabled())) return false;
    return !node.parent() || isOpenToTouches(*node.parent());
}

void drawFace(Renderer& renderer, const PicturePtr& picture, const std::optional<Insets>& slice,
              const Rect& area, const Placement& placement) {
    if (!picture) return;
    if (slice) {
        renderer.drawSliced(*picture, *slice, area, placement);
    } else {
        renderer.draw(*picture, area, placement);
    }
}

Placement dulled(const Placement& placement) {
    // Darkens the colour and leaves the opacity: a red of 0.8 becomes 0.44.
    return {placement.transform, placement.tint * Tint{0.55f, 0.55f, 0.55f, 1}};
}

}  // namespace engine
