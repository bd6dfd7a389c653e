/*
 * Gives a layer the visible size and connects its virtual handlers to the touch and key listeners,
 * so that a subclass receives events by overriding them. The colour layer adds a fill over its own
 * bounds.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer() {
    setSize(director().visibleSize());
    setAnchor(kCentre);
    setPlacedByCorner(true);
}

void Layer::handleTouches(Swallow swallow, int priority) {
    // Kept besides the listener's flag because the default onWheel answers from it.
    swallow_ = swallow;
    listenToTouches({.began = method(this, &Layer::onTouchBegan),
                     .moved = method(this, &Layer::onTouchMoved),
                     .ended = method(this, &Layer::onTouchEnded),
                     .cancelled = method(this, &Layer::onTouchCancelled),
                     .wheel = method(this, &Layer::onWheel),
                     .swallows = swallow == Swallow::Yes,
                     .priority = priority});
}

void Layer::setKeysEnabled(bool enabled) {
    if (enabled) {
        listenToKeys(method(this, &Layer::onKeyReleased));
    } else {
        stopListeningToKeys();
    }
}

ColourLayer::ColourLayer(Colour colour, int opacity) {
    setColour(colour);
    setOpacity(opacity);
    // Otherwise a half transparent fill would fade the children too.
    setTintsChildren(false);
}

void ColourLayer::draw(Renderer& renderer, const Placement& placement) {
    renderer.fill(localBounds(), placement);
}

}  // namespace engine
