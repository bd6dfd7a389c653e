// A picture that nodes are drawn into, and a node that shows it upright, centred on its position. It is clear
// until something is rendered, and always without a renderer.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTexture : public Node {
public:
    // The size is cut to whole points.
    static RenderTexture* create(Size size) { return make<RenderTexture>(size); }
    explicit RenderTexture(Size size);

    // Fills the picture with the colour and draws the nodes over it, at once. Their positions count from its
    // lower left corner, whatever their parents are, and they need not be in a scene.
    void render(Colour clear, int opacity, const std::vector<Node*>& nodes);

    // Its bottom row comes first, so a sprite shows it upside down. It may outlive this node.
    const PicturePtr& picture() const { return picture_; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    PicturePtr picture_;
};

}  // namespace engine
