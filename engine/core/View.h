// How design points map to the pixels of the surface that the host draws on.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// The side of the design area that exactly fills the surface. The other follows the surface's shape.
enum class Fit { Height = 3, Width = 4 };

class View {
public:
    void setFrameSize(Size pixels) { frame_ = pixels; }
    void setDesign(Size design, Fit fit) {
        design_ = design;
        fit_ = fit;
    }

    Size frameSize() const { return frame_; }
    // The same as the frame size until a design area is set.
    Size visibleSize() const {
        if (design_ == Size{}) return frame_;
        if (fit_ == Fit::Width) return {design_.width, frame_.height * design_.width / frame_.width};
        return {frame_.width * design_.height / frame_.height, design_.height};
    }

    // From pixels counted from the top left to points counted from the bottom left.
    Vec2 toWorld(Vec2 pixel) const { return Vec2(pixel.x, frame_.height - pixel.y) / pixelsPerPoint(); }
    Vec2 toPixels(Vec2 point) const {
        return {point.x * pixelsPerPoint(), frame_.height - point.y * pixelsPerPoint()};
    }

private:
    float pixelsPerPoint() const { return frame_.width / visibleSize().width; }

    Size frame_{720, 1280};
    Size design_;
    Fit fit_ = Fit::Width;
};

}  // namespace engine
