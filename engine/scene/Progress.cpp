#include "engine/scene/Progress.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

Progress::Progress(std::string_view path) : picture_(pictures().get(path)) {
    setAnchor(kCentre);
    setSize(picture_->size());
}

void Progress::setPercent(float percent) {
    // Nothing out of nothing is not a number, and counts as empty.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Placement& placement) {
    renderer.drawPart(picture(), {{}, {share(), 1}}, {{}, size()}, placement);
}

void ProgressRing::draw(Renderer& renderer, const Placement& placement) {
    renderer.drawSector(picture(), reversed_ ? 1 - share() : 0, reversed_ ? 1 : share(), {{}, size()},
                        placement);
}

}  // namespace engine
