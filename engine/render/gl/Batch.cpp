/*
 * Gathers quads in memory and sends them to GL as indexed triangles, in the order in which they
 * came. `add` flushes by itself when the texture, the mixing or the limit calls for it. The
 * indices are written once, the vertices anew at each flush. A flush sets only blending and
 * texture, so `bind` must have run before and its buffers must still be bound.
 */
#include "engine/render/gl/Batch.h"

#include <cstddef>
#include <utility>

#include "engine/render/gl/Shader.h"

namespace engine {
namespace {

// Indices are 16 bits wide: 4096 quads have 16384 corners, so the highest index, 16383, fits.
constexpr std::size_t kMostQuads = 4096;
constexpr std::array<GLushort, 6> kCornersOfTwoTriangles{0, 1, 2, 0, 2, 3};

void describe(Shader::Attribute attribute, int count, GLenum type, std::size_t offset) {
    // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.
    glEnableVertexAttribArray(attribute);
    // With a vertex buffer bound, GL takes the offset into it in the place of a pointer.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void apply(Mixing mixing) {
    if (mixing == Mixing::Replace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Colours are premultiplied, so the source is added as it is and alpha only dims what lies
        // below. `Erase` adds nothing and just dims.
        glBlendFunc(mixing == Mixing::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

Batch::Batch() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        for (GLushort corner : kCornersOfTwoTriangles)
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

Batch::~Batch() {
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void Batch::bind() const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glActiveTexture(GL_TEXTURE0);
    // Must come before `describe`, as GL ties each attribute to the vertex buffer bound at that
    // moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    describe(Shader::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(Shader::kTexel, 2, GL_FLOAT, offsetof(Vertex, texel));
    describe(Shader::kColour, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
}

void Batch::add(const Quad& quad, GLuint texture, Mixing mixing) {
    // The waiting quads must go out before the new texture and mixing are stored, or they would be
    // drawn with those.
    if (texture != texture_ || mixing != mixing_ || quads_.size() == kMostQuads) flush();
    texture_ = texture;
    mixing_ = mixing;
    quads_.push_back(quad);
}

void Batch::flush() {
    // Without quads there is no draw call to make or to count.
    if (quads_.empty()) return;
    apply(mixing_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBufferData(GL_ARRAY_BUFFER, quads_.size() * sizeof(Quad), quads_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_.size() * kCornersOfTwoTriangles.size()),
                   GL_UNSIGNED_SHORT, nullptr);
    quads_.clear();
    ++drawCalls_;
}

int Batch::takeDrawCalls() {
    return std::exchange(drawCalls_, 0);
}

}  // namespace engine
