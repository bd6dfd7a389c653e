// Collects quads for as long as they share a texture and a way of blending, and draws them in one call.
#pragma once

#include <array>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/render/Image.h"

namespace engine {

struct Vertex {
    Vec2 position;  // from -1 to 1 across the viewport
    Vec2 texel;
    Pixel colour;  // premultiplied
};

// The corners in order round the edge. A triangle repeats its last one.
using Quad = std::array<Vertex, 4>;

enum class Mixing { Over, Replace, Erase };

class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    // Sets up what the batch relies on, whatever the host has done with the context since the last frame.
    void bind() const;
    void add(const Quad& quad, GLuint texture, Mixing mixing);
    // Due before any change to GL's state that the waiting quads would feel.
    void flush();

    GLuint texture() const { return texture_; }
    // Since the last time of asking.
    int takeDrawCalls();

private:
    std::vector<Quad> quads_;
    GLuint texture_ = 0;
    Mixing mixing_ = Mixing::Over;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
