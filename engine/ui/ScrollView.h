// A window of the layer's size on a larger content node, which a drag moves. The content coasts after a
// flick and springs back from beyond its ends. The offset is the content's position: 0 shows its bottom.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal, Both };

class ScrollView : public Layer {
public:
    static ScrollView* create() { return make<ScrollView>(); }
    ScrollView();

    Node& content() const { return *content_; }
    // The node's size is how far there is to scroll.
    void setContent(Node* content);
    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }

    Vec2 offset() const { return content_->position(); }
    // Neither holds the offset within its range; the end of the next drag does.
    void setOffset(Vec2 offset);
    void glideTo(Vec2 offset);
    // The offsets at which the content may rest. Content that fits stays at the top left.
    Rect offsetRange() const;
    // The same with the room that a bouncing view gives at either end.
    Rect bounceRange() const;
    // The nearest offset at which the content may rest, along the directions in which it scrolls.
    Vec2 restingOffset() const;

    bool isDragging() const { return dragging_; }
    bool isMoving() const { return motion_ != Motion::Still; }

    // Touches are claimed but not swallowed. The layer's touch flag turns scrolling on and off.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 location, float notches) override;
    bool letsTouchReachChildren(Vec2 world) const override { return covers(world); }
    void onExit() override;

protected:
    // For a view that coasts in a way of its own: whether this drag has moved the content, by how much its
    // last move did, and a way to end it with nothing following.
    bool hasDragMoved() const { return dragMoved_; }
    Vec2 lastDragStep() const { return lastDragStep_; }
    void endDrag();

    void drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren) override;

private:
    enum class Motion { Still, Following, Coasting, Gliding };

    bool takesTouchAt(Vec2 world) const;
    Vec2 axes() const;
    void setMotion(Motion motion);
    void advance(float dt);
    void measureSpeed(float dt);
    void coast(float dt);
    void glide(float dt);

    RefPtr<Node> content_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounces_ = true;

    Motion motion_ = Motion::Still;
    bool dragging_ = false;
    bool dragMoved_ = false;
    Vec2 lastDragStep_;
    Vec2 unmeasuredDrag_;
    Vec2 velocity_;
    Vec2 glideGoal_;
};

}  // namespace engine
