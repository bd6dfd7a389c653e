/*
 * Draws a picture over the widget's bounds; a new picture resizes the widget only while no slice
 * is set.
 */
#include "engine/ui/ImageView.h"

namespace engine {

void ImageView::setPicture(PicturePtr picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    if (picture_ && !slice_) setSize(picture_->size());
}

void ImageView::draw(Renderer& renderer, const Placement& placement) {
    drawFace(renderer, picture_, slice_, localBounds(), placement);
}

}  // namespace engine
