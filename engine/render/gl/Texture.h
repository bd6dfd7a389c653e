// An RGBA texture, smoothly filtered.
#pragma once

#include <GLES2/gl2.h>

#include "engine/render/Image.h"

namespace engine {

// Owns one GL name for its whole life, so a context must be current when it is made and when it
// dies.
class Texture {
public:
    // Without pixels its content is undefined.
    Texture(int width, int height, const Pixel* pixels = nullptr);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() { glDeleteTextures(1, &id_); }

    void write(int x, int y, const Image& image);

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The size_t factor comes first, so the whole product is computed in that type.
    std::size_t bytes() const { return sizeof(Pixel) * width_ * height_; }

private:
    GLuint id_ = 0;
    int width_;
    int height_;
};

}  // namespace engine
