/*
 * Paints the fill unless it is fully transparent, and when clipping is on wraps the drawing of
 * panel and children in a clip.
 */
#include "engine/ui/Panel.h"

namespace engine {

void Panel::draw(Renderer& renderer, const Placement& placement) {
    if (fill_.a > 0) renderer.fill(localBounds(), {placement.transform, placement.tint * fill_});
}

void Panel::drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren) {
    if (clips_) renderer.pushClip(localBounds(), own.transform);
    Widget::drawWithChildren(renderer, own, forChildren);
    if (clips_) renderer.popClip();
}

}  // namespace engine
