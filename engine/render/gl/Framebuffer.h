// Sends drawing to a texture for as long as it lives. The stencil buffer lasts no longer either, because
// most textures are drawn into once and shown for minutes.
#pragma once

#include "engine/render/gl/Texture.h"

namespace engine {

class Framebuffer {
public:
    explicit Framebuffer(const Texture& texture);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    bool isComplete() const;

private:
    GLint previous_ = 0;
    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
};

}  // namespace engine
