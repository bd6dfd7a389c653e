#include "engine/scene/RenderTexture.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

float wholeSide(float length) {
    return std::floor(std::fmin(std::fmax(length, 1.0f), static_cast<float>(kLargestPicture)));
}

}  // namespace

RenderTexture::RenderTexture(Size size)
    : picture_(std::make_shared<Picture>(Size{wholeSide(size.width), wholeSide(size.height)})) {
    setAnchor(kCentre);
    setSize(picture_->size());
}

void RenderTexture::render(Colour clear, int opacity, const std::vector<Node*>& nodes) {
    if (Renderer* renderer = director().renderer()) {
        renderer->drawInto(*picture_, Tint::of(clear, static_cast<float>(opacity)), nodes);
    }
}

void RenderTexture::draw(Renderer& renderer, const Placement& placement) {
    renderer.draw(*picture_, {{0, size().height}, {size().width, -size().height}}, placement);
}

}  // namespace engine
