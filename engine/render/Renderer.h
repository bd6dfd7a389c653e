// Draws with OpenGL ES 2, in as few calls as it can. It needs a current context for all of its life.
#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Placement.h"

namespace engine {

class Node;

// The margins of a nine-slice picture, which keep their size while the middle stretches.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

class Renderer {
public:
    // Clears the surface and draws the scene so that `visibleSize` fills the viewport.
    void drawFrame(Node& /*scene*/, Size /*visibleSize*/) {}

    // Each takes a rectangle in the coordinates that `placement` maps from.
    void fill(const Rect& /*area*/, const Placement& /*placement*/) {}
    void draw(const Picture& picture, const Rect& area, const Placement& placement,
              Blend blend = Blend::Normal);
    void drawSliced(const Picture& picture, const Insets& margins, const Rect& area,
                    const Placement& placement);
    // Only the `part` of the picture, given as fractions from its lower left corner, where it lies in `area`.
    void drawPart(const Picture& picture, const Rect& part, const Rect& area, const Placement& placement);

    // Until the matching `popClip`, only what falls inside the rectangle shows. Clips nest.
    void pushClip(const Rect& area, const Transform& transform);
    void popClip();
};

}  // namespace engine
