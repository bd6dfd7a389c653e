// The clips in force on one target. An upright rectangle narrows the scissor box; any other shape takes one
// bit of the stencil buffer, so leaving a clip costs nothing.
#pragma once

#include <optional>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/core/Geometry.h"

namespace engine {

class ClipStack {
public:
    struct Clip {
        Rect window;            // in whole pixels of the target
        GLuint takenBits = 0;   // of the stencil buffer, from the lowest up
        GLuint testedBits = 0;  // a pixel shows when these are as in `wantedBits`
        GLuint wantedBits = 0;
        GLuint shapeBit = 0;  // while a shape is drawn: the bit that is set in place of any colour
        std::optional<float> alphaThreshold;
    };

    explicit ClipStack(const Rect& viewport) : clips_{{viewport}} {}

    const Clip& top() const { return clips_.back(); }
    bool hasRoomForShape() const;

    void pushWindow(const Rect& pixels);
    // What is drawn between these two becomes the clip.
    void beginShape(std::optional<float> alphaThreshold);
    void endShape(bool inverted);
    void pop();

    // Sets GL's scissor box, stencil test and colour mask.
    void apply() const;

private:
    std::vector<Clip> clips_;
};

}  // namespace engine
