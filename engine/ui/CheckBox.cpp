#include "engine/ui/CheckBox.h"

namespace engine {

CheckBox::CheckBox() {
    Widget::setTouchEnabled(true);
}

void CheckBox::onTouch(TouchPhase phase, const Touch&) {
    if (phase != TouchPhase::Ended) return;
    selected_ = !selected_;
    toggleHandler_(*this, selected_);
}

void CheckBox::draw(Renderer& renderer, const Placement& placement) {
    if (!isBright() && disabledPicture_) {
        drawFace(renderer, disabledPicture_, slice(), localBounds(), placement);
    } else {
        ImageView::draw(renderer, isBright() ? placement : dulled(placement));
    }
    if (selected_ && tick_) {
        renderer.draw(*tick_, {size().centre() - tick_->size().centre(), tick_->size()}, placement);
    }
}

}  // namespace engine
