#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite(PicturePtr picture) {
    setAnchor(kCentre);
    setPicture(std::move(picture));
}

void Sprite::setPicture(PicturePtr picture) {
    picture_ = std::move(picture);
    setSize(picture_ ? picture_->size() : Size{});
}

void Sprite::draw(Renderer& renderer, const Placement& placement) {
    if (!picture_) return;
    const auto [width, height] = size();
    const Rect area{{flippedX_ ? width : 0, flippedY_ ? height : 0},
                    {flippedX_ ? -width : width, flippedY_ ? -height : height}};
    renderer.draw(*picture_, area, placement, blend_);
}

}  // namespace engine
