/*
 * Draws a picture in slices over the node's current size, with margins that are given or derived
 * from the picture.
 */
#include "engine/scene/NineSlice.h"

namespace engine {

NineSlice* NineSlice::create(std::string_view path) {
    PicturePtr picture = pictures().get(path);
    // Worked out before the picture is moved away below. A 90 by 60 picture gets insets of 30, 20,
    // 30, 20.
    const Vec2 third = picture->size().at({1, 1}) / 3.0f;
    return make<NineSlice>(std::move(picture), Insets{third.x, third.y, third.x, third.y});
}

NineSlice* NineSlice::create(std::string_view path, const Insets& margins) {
    return make<NineSlice>(pictures().get(path), margins);
}

NineSlice::NineSlice(PicturePtr picture, const Insets& margins)
    : picture_(std::move(picture)), margins_(margins) {
    setAnchor(kCentre);
    setSize(picture_->size());
}

void NineSlice::draw(Renderer& renderer, const Placement& placement) {
    renderer.drawSliced(*picture_, margins_, {{}, size()}, placement);
}

}  // namespace engine
