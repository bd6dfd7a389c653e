/*
 * Moves a content node behind a clipped window, by finger, wheel or call. A touch starts
 * Following, in which moves shift the content and a timer measures the speed; lifting turns that
 * speed into Coasting, and once it is slow or blocked, Gliding brings the content to its resting
 * offset. The timer belongs to setMotion, so the motion must change through it alone. Mixing with
 * axes() keeps the offset along a direction that does not scroll.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/core/Director.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// In points. A tap that wobbles less than the slack scrolls nothing.
constexpr float kDragSlack = 8;
constexpr float kWheelNotch = 140;
constexpr float kCloseEnough = 0.3f;
constexpr float kSlowestCoast = 30;  // a second

constexpr float kBounceRoom = 0.2f;     // of the window
constexpr float kDragBeyondEnd = 0.4f;  // of the finger's way

// How quickly each dies away: to about a third in 1 / rate seconds.
constexpr float kCoastRate = 3;
constexpr float kCoastBeyondEndRate = 35;
constexpr float kGlideRate = 14;
constexpr float kSpeedMemoryRate = 25;

constexpr const char* kMotionTimer = "motion";

Vec2 clampTo(const Rect& range, Vec2 point) {
    return glm::clamp(point, range.origin, Vec2(range.right(), range.top()));
}

}  // namespace

ScrollView::ScrollView() {
    setContent(Node::create());
    setTouchEnabled(true);
    handleTouches(Swallow::No);
}

void ScrollView::setContent(Node* content) {
    if (!content || content == content_) return;
    if (content_) content_->removeFromParent();
    content_ = content;
    content_->setPlacedByCorner(true);
    addChild(content_);
}

void ScrollView::setOffset(Vec2 offset) {
    content_->setPosition(offset);
    if (!dragging_) setMotion(Motion::Still);
}

void ScrollView::glideTo(Vec2 offset) {
    glideGoal_ = offset;
    setMotion(Motion::Gliding);
}

// The vertical range of a window 300 high on content 1000 high runs from -700, its top, to 0, its
// bottom. Content 200 high has 100 to spare, and the range shrinks to the single offset 100, which
// holds it at the top.
Rect ScrollView::offsetRange() const {
    const Size spare{size().width - content_->size().width, size().height - content_->size().height};
    return {{std::min(spare.width, 0.0f), spare.height},
            {std::max(-spare.width, 0.0f), std::max(-spare.height, 0.0f)}};
}

Rect ScrollView::bounceRange() const {
    const Rect range = offsetRange();
    const Vec2 room = size().at(Vec2(bounces_ ? kBounceRoom : 0));
    return {range.origin - room, {range.size.width + 2 * room.x, range.size.height + 2 * room.y}};
}

Vec2 ScrollView::restingOffset() const {
    return glm::mix(offset(), clampTo(offsetRange(), offset()), axes());
}

Vec2 ScrollView::axes() const {
    return {direction_ != ScrollDirection::Vertical ? 1 : 0,
            direction_ != ScrollDirection::Horizontal ? 1 : 0};
}

bool ScrollView::takesTouchAt(Vec2 world) const {
    return isTouchEnabled() && isOpenToTouches(*this) && covers(world);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.location)) return false;
    dragging_ = true;
    velocity_ = unmeasuredDrag_ = lastDragStep_ = {};
    setMotion(Motion::Following);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!dragging_) return;
    // Until the slack is passed the way is measured from where the finger landed, so a slow drag
    // adds up, and the first step includes the slack.
    const Vec2 step = (toLocal(touch.location) - toLocal(dragMoved_ ? touch.previous : touch.start)) * axes();
    if (!dragMoved_ && glm::length(step) < kDragSlack) return;
    dragMoved_ = true;
    lastDragStep_ = step;
    unmeasuredDrag_ += step;

    // Beyond an end the content lags behind the finger, as if on a rubber band. Undoing the lag first makes
    // the same finger position give the same offset, however many moves led there.
    const Vec2 free = restingOffset() + (offset() - restingOffset()) / kDragBeyondEnd + step;
    // With an end at 0, a finger 50 beyond it holds the content at 20. A further 10 gives 20 / 0.4
    // + 10 = 60 free, held at 24.
    const Vec2 inside = clampTo(offsetRange(), free);
    const Vec2 held = clampTo(bounceRange(), inside + (free - inside) * kDragBeyondEnd);
    content_->setPosition(glm::mix(offset(), held, axes()));
}

void ScrollView::onTouchEnded(const Touch&) {
    if (!dragging_) return;
    // This leaves velocity_ alone for the coast to use. With no speed left, the first frame of
    // coasting starts the glide to the resting offset.
    endDrag();
    setMotion(Motion::Coasting);
}

void ScrollView::onTouchCancelled(const Touch&) {
    endDrag();
    glideTo(restingOffset());
}

void ScrollView::endDrag() {
    dragging_ = false;
    dragMoved_ = false;
    setMotion(Motion::Still);
}

bool ScrollView::onWheel(Vec2 location, float notches) {
    if (!takesTouchAt(location) || dragging_) return false;
    // Counting from the goal of a running glide lets quick notches add up: two of them ask for 280
    // points, and not for 140 from wherever the glide has got to.
    const Vec2 from = motion_ == Motion::Gliding ? glideGoal_ : offset();
    const Vec2 towardsStart = direction_ == ScrollDirection::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
    glideTo(glm::mix(offset(), clampTo(offsetRange(), from + towardsStart * notches * kWheelNotch), axes()));
    return true;
}

void ScrollView::onExit() {
    endDrag();
    Layer::onExit();
}

void ScrollView::setMotion(Motion motion) {
    const Motion before = std::exchange(motion_, motion);
    if (motion == Motion::Still) {
        director().animations().unschedule(*this, kMotionTimer);
    } else if (before == Motion::Still) {
        director().animations().schedule(*this, kMotionTimer, 0, Repeat::Forever,
                                         method(this, &ScrollView::advance));
    }
}

void ScrollView::advance(float dt) {
    if (dt <= 0) return;
    switch (motion_) {
        case Motion::Still: break;
        case Motion::Following: measureSpeed(dt); break;
        case Motion::Coasting: coast(dt); break;
        case Motion::Gliding: glide(dt); break;
    }
}

// Measured every frame and not every move, so that a finger that rests before it lifts flicks nothing.
void ScrollView::measureSpeed(float dt) {
    // At 60 frames a second the old speed keeps a weight of exp(-25 / 60), about 0.66. Taking the
    // distance resets it, so a frame without a move counts as speed 0.
    velocity_ =
        glm::mix(std::exchange(unmeasuredDrag_, {}) / dt, velocity_, std::exp(-kSpeedMemoryRate * dt));
}

void ScrollView::coast(float dt) {
    const bool isBeyondEnd = offset() != restingOffset();
    const float rate = isBeyondEnd ? kCoastBeyondEndRate : kCoastRate;
    const Vec2 slower = velocity_ * std::exp(-rate * dt);
    // The exact way covered while the speed decays over dt, so the frame length does not alter it:
    // from 300 a second at rate 3, slowing to 30 covers 270 / 3 = 90 points.
    const Vec2 wanted = offset() + (velocity_ - slower) / rate;
    const Vec2 allowed = glm::mix(offset(), clampTo(bounceRange(), wanted), axes());
    // Stopped by the bounce range, the content loses its speed on both axes and starts to glide
    // back at once.
    velocity_ = allowed == wanted ? slower : Vec2();
    content_->setPosition(allowed);
    if (glm::length(velocity_) < kSlowestCoast) glideTo(restingOffset());
}

void ScrollView::glide(float dt) {
    const Vec2 left = (offset() - glideGoal_) * std::exp(-kGlideRate * dt);
    if (glm::length(left) < kCloseEnough) {
        setOffset(glideGoal_);
    } else {
        content_->setPosition(glideGoal_ + left);
    }
}

void ScrollView::drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren) {
    renderer.pushClip(localBounds(), own.transform);
    Layer::drawWithChildren(renderer, own, forChildren);
    renderer.popClip();
}

}  // namespace engine
