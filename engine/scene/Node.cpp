#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

namespace engine {

Node::~Node() {
    stopAllActions();
    for (auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child) {
    if (!child) return;
    assert(child != this);
    child->detach();
    child->parent_ = this;
    insertChild(*child);
    child->enterIfDue();
    child->finishEnteringIfDue();
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    child->setZ(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, z);
}

void Node::insertChild(Node& child) {
    children_.emplace(std::ranges::upper_bound(children_, child.z_, {}, &Node::z_), &child);
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Before, so that nothing that is leaving hears what its neighbours post as they exit; and after, for
    // whatever they start meanwhile.
    endActivities();
    detach();
    endActivities();
    removed_ = true;
}

bool Node::wasRemoved() const {
    return parent_ ? parent_->wasRemoved() : removed_;
}

void Node::detach() {
    if (!parent_) return;
    ReleasePool::keep(*this);
    // The node still knows its parent while it exits, and may use that moment to remove itself.
    exitIfDue();
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeChild(int tag) {
    if (Node* child = childWithTag(tag)) child->removeFromParent();
}

void Node::removeChild(std::string_view name) {
    if (Node* child = childWithName(name)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (Node* child : children()) {
        if (child->parent_ == this) child->removeFromParent();
    }
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() && tag != kNoTag ? found->get() : nullptr;
}

Node* Node::childWithName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found != children_.end() && !name.empty() ? found->get() : nullptr;
}

Node* Node::nodeWithName(std::string_view name) {
    if (name_ == name && !name.empty()) return this;
    for (auto& child : children_) {
        if (Node* found = child->nodeWithName(name)) return found;
    }
    return nullptr;
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (!parent_) return;
    const RefPtr<Node> held = this;
    std::erase(parent_->children_, this);
    parent_->insertChild(*this);
}

// Any of these callbacks may add, move or remove any node, so each node checks for itself, when its turn
// comes, whether the call is still due.
void Node::enterIfDue() {
    if (!active_ && parent_ && parent_->active_) onEnter();
}

void Node::finishEnteringIfDue() {
    if (active_ && !enteringFinished_ && parent_ && parent_->enteringFinished_) onEnterTransitionDidFinish();
}

void Node::exitIfDue() {
    if (!active_ || exiting_) return;
    exiting_ = true;
    onExit();
    exiting_ = false;
}

void Node::onEnter() {
    // An override may have removed the node before it came here. Only a scene enters without a parent.
    active_ = isRoot_ || (parent_ && parent_->active_);
    for (Node* child : children()) child->enterIfDue();
}

void Node::onEnterTransitionDidFinish() {
    enteringFinished_ = active_;
    for (Node* child : children()) child->finishEnteringIfDue();
}

void Node::onExit() {
    active_ = false;
    enteringFinished_ = false;
    for (Node* child : children()) {
        if (child->parent_ == this) child->exitIfDue();
    }
}

}  // namespace engine
