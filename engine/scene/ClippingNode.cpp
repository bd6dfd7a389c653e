/*
 * Keeps the stencil outside the list of children, so each step of entering, exiting and ending has
 * to be passed on to it here. Drawing wraps the usual drawing in a clip of its shape.
 */
#include "engine/scene/ClippingNode.h"

namespace engine {

ClippingNode::~ClippingNode() {
    // Others may still hold the stencil, and its parent pointer would dangle.
    if (Node* shape = stencil()) shape->parent_ = nullptr;
}

void ClippingNode::setStencil(Node* shape) {
    if (shape == stencil()) return;
    if (Node* old = stencil()) old->removeFromParent();
    stencil_ = shape;
    if (!shape) return;
    shape->detach();
    shape->parent_ = this;
    // These do nothing until the clipper itself is active; onEnter catches up later.
    shape->enterIfDue();
    shape->finishEnteringIfDue();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (Node* shape = stencil()) shape->enterIfDue();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (Node* shape = stencil()) shape->finishEnteringIfDue();
}

void ClippingNode::onExit() {
    Node::onExit();
    if (Node* shape = stencil()) shape->exitIfDue();
}

void ClippingNode::endActivities() {
    Node::endActivities();
    if (Node* shape = stencil()) shape->endActivities();
}

void ClippingNode::drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren) {
    if (Node* shape = stencil()) {
        renderer.pushClip(*shape, own.transform, rule_);
        Node::drawWithChildren(renderer, own, forChildren);
        renderer.popClip();
    } else if (rule_.inverted) {
        // Everything lies outside an empty shape, so an inverted clipper draws unclipped and a
        // normal one draws nothing.
        Node::drawWithChildren(renderer, own, forChildren);
    }
}

}  // namespace engine
