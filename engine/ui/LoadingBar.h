// A picture of which a share shows, from the left.
#pragma once

#include <algorithm>

#include "engine/ui/ImageView.h"

namespace engine {

class LoadingBar : public ImageView {
public:
    static LoadingBar* create() { return make<LoadingBar>(); }

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.0f) : 0; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override {
        if (picture()) renderer.drawPart(*picture(), {{}, {percent_ / 100, 1}}, localBounds(), placement);
    }

private:
    float percent_ = 100;
};

}  // namespace engine
