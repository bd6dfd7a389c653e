// Shows its children only inside the shape of another node, the stencil, or only outside it. The stencil is
// placed in the clipper's coordinates and runs its actions like a child, but is not among the children and is
// never seen.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil = nullptr) { setStencil(stencil); }
    ~ClippingNode() override;

    // No stencil is an empty shape.
    Node* stencil() const { return stencil_ && stencil_->parent() == this ? stencil_.get() : nullptr; }
    void setStencil(Node* stencil);
    void setInverted(bool inverted) { rule_.inverted = inverted; }
    // Only pixels of the stencil that are more opaque than this (0 to 1) count. Until it is set, its whole
    // quads do.
    void setAlphaThreshold(float threshold) { rule_.alphaThreshold = threshold; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    void drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren) override;

private:
    void endActivities() override;

    RefPtr<Node> stencil_;
    ClipRule rule_;
};

}  // namespace engine
