#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/Director.h"

namespace engine {
namespace {

struct ZoomMotion {
    float goal;
    float duration;
    Ease ease;
};

constexpr ZoomMotion kDip{0.93f, 0.06f, Ease::QuadOut};
constexpr ZoomMotion kSpringBack{1, 0.22f, Ease::BackOut};
constexpr const char* kZoomTimer = "zoom";

}  // namespace

Button::Button() {
    Widget::setTouchEnabled(true);
}

void Button::onPressedChanged() {
    zoomStart_ = zoom_;
    zoomTime_ = 0;
    director().animations().schedule(*this, kZoomTimer, 0, Repeat::Forever,
                                     method(this, &Button::advanceZoom));
}

void Button::advanceZoom(float dt) {
    const ZoomMotion& motion = isPressed() && zooms_ ? kDip : kSpringBack;
    zoomTime_ += dt;
    zoom_ = std::lerp(zoomStart_, motion.goal, applyEase(motion.ease, zoomTime_ / motion.duration));
    if (zoomTime_ >= motion.duration) director().animations().unschedule(*this, kZoomTimer);
}

void Button::draw(Renderer& renderer, const Placement& placement) {
    if (isBright()) {
        drawFace(renderer, isPressed() && pressedPicture_ ? pressedPicture_ : picture(), slice(),
                 localBounds(), placement);
    } else if (disabledPicture_) {
        drawFace(renderer, disabledPicture_, slice(), localBounds(), placement);
    } else {
        ImageView::draw(renderer, dulled(placement));
    }
}

void Button::drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren) {
    const Placement zoomed{Transform::place(size().centre(), 0, Vec2(zoom_), size().centre())};
    ImageView::drawWithChildren(renderer, own * zoomed, forChildren * zoomed);
}

}  // namespace engine
