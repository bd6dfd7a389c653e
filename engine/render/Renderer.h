// Draws with OpenGL ES 2, in as few calls as it can. It needs a current context for all of its life.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Picture.h"
#include "engine/render/Placement.h"

namespace engine {

class Node;
class Painter;

// Shows wherever a frame draws nothing, and around the viewport.
inline constexpr Colour kBackdrop{6, 20, 22};

// The margins of a nine-slice picture, which keep their size while the middle stretches.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

// How the shape of a node clips.
struct ClipRule {
    // Shows what falls outside the shape.
    bool inverted = false;
    // With one, the shape is the pixels that are more opaque than this (0 to 1); without, the whole quads.
    std::optional<float> alphaThreshold;
};

class Renderer {
public:
    // Null without a current context that it can use; `problem` then says why.
    static std::unique_ptr<Renderer> create(std::string& problem);
    ~Renderer();

    // The pixels of the surface that frames fill, from its lower left corner. At first, the context's own.
    void setViewport(const Rect& pixels);
    // Clears the surface and draws the scene so that `visibleSize` fills the viewport.
    void drawFrame(Node& scene, Size visibleSize);
    // Replaces the content of a picture that has no source, at once, inside a frame or outside. Its rows then
    // run from the bottom up.
    void drawInto(const Picture& picture, const Tint& backdrop, std::span<Node* const> nodes);

    // What the viewport shows. In a window, ask before the buffers are swapped.
    Image readPixels() const;
    // Of the last frame.
    int drawCalls() const { return drawCalls_; }
    std::size_t textureBytes() const;

    // The rest is for nodes, while they are drawn. Each takes a rectangle in the coordinates that `placement`
    // maps from; a negative width or height mirrors the picture.
    void fill(const Rect& area, const Placement& placement);
    void draw(const Picture& picture, const Rect& area, const Placement& placement,
              Blend blend = Blend::Normal);
    // Margins that do not fit shrink together.
    void drawSliced(const Picture& picture, const Insets& margins, const Rect& area,
                    const Placement& placement);
    // Only the `part` of the picture, given as fractions from its lower left corner, where it lies in `area`.
    void drawPart(const Picture& picture, const Rect& part, const Rect& area, const Placement& placement);
    // The same part, stretched over all of `area`.
    void drawCutout(const Picture& picture, const Rect& part, const Rect& area, const Placement& placement);
    // Only the sector between two angles, in turns (0 to 1) clockwise from twelve o'clock.
    void drawSector(const Picture& picture, float from, float to, const Rect& area,
                    const Placement& placement);

    // Until the matching `popClip`, only what falls inside the rectangle, or the node's shape, shows. Clips
    // nest.
    void pushClip(const Rect& area, const Transform& transform);
    void pushClip(Node& shape, const Transform& transform, const ClipRule& rule);
    void popClip();

private:
    explicit Renderer(std::unique_ptr<Painter> painter);

    std::unique_ptr<Painter> painter_;
    Rect viewport_;
    int drawCalls_ = 0;
};

}  // namespace engine
