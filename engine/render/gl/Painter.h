// The renderer's GL side: puts tinted pieces of pictures on the present target, under its clips.
#pragma once

#include <functional>

#include "engine/render/Placement.h"
#include "engine/render/gl/Batch.h"
#include "engine/render/gl/ClipStack.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureStore.h"

namespace engine {

// In order round the edge. A triangle repeats its last one.
using Corners = std::array<Vec2, 4>;

class Painter {
public:
    using Drawing = std::function<void()>;

    // Empty when it can be used.
    const std::string& problem() const {
        return plain_.problem().empty() ? alphaTest_.problem() : plain_.problem();
    }

    // Each clears its target first. The answer is the number of draw calls.
    int paintFrame(const Rect& viewport, Size visibleSize, const Tint& backdrop, const Drawing& drawing);
    void paintInto(const Picture& picture, const Tint& backdrop, const Drawing& drawing);

    // The piece of the picture that `fractions` mark out, stretched over `corners`. Null stands for white.
    void paint(const Picture* picture, const Corners& fractions, const Corners& corners,
               const Placement& placement, Blend blend);

    void pushWindow(const Rect& world);
    void pushShape(const Drawing& shape, bool inverted, std::optional<float> alphaThreshold);
    void popClip();

    std::size_t textureBytes() const { return textures_.bytes(); }

private:
    struct Target {
        Target(const Rect& pixels, Size points, GLuint canvas);

        Rect viewport;
        Vec2 pixelsPerPoint;
        GLuint texture;  // 0 for the host's surface
        ClipStack clips;
    };

    void paintOn(Target target, const Tint& backdrop, const Drawing& drawing);
    void applyTarget() const;
    bool isOutOfSight(const Corners& pixels) const;

    Shader plain_{Shader::Kind::Plain};
    Shader alphaTest_{Shader::Kind::AlphaTest};
    TextureStore textures_;
    Batch batch_;
    Target* target_ = nullptr;
};

}  // namespace engine
