#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void Node::setSize(Size size) {
    if (size == size_) return;
    size_ = size;
    onResized();
}

void Node::setOpacity(int opacity) {
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Transform Node::transformToParent() const {
    const Vec2 pivot = size_.at(anchor_);
    return Transform::place(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_, pivot);
}

Transform Node::transformToWorld() const {
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

void Node::visit(Renderer& renderer, const Placement& parent) {
    if (!visible_ || (opacity_ == 0 && tintsChildren_)) return;
    const Placement own = parent * Placement{transformToParent(), Tint::of(colour_, opacity_)};
    drawWithChildren(renderer, own, tintsChildren_ ? own : Placement{own.transform, parent.tint});
}

void Node::drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren) {
    // By index, so that even a node that changes the tree while it draws does no harm.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, forChildren);
    draw(renderer, own);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, forChildren);
}

}  // namespace engine
