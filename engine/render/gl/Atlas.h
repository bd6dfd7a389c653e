// Packs small pictures on a few large textures as they are first drawn, so that they can share a draw call.
// Every page also has a white spot, at the same place, for plain fills.
#pragma once

#include <list>

#include "engine/render/RectPacker.h"
#include "engine/render/gl/Texture.h"

namespace engine {

// A picture's place on a texture.
struct TextureRegion {
    GLuint texture = 0;
    Vec2 lowerLeft{0, 1};
    Vec2 upperRight{1, 0};
    bool opaque = false;

    Vec2 at(Vec2 fraction) const { return lowerLeft + (upperRight - lowerLeft) * fraction; }
};

class Atlas {
public:
    static constexpr int kPageWidth = 2048;
    static constexpr int kPageHeight = 1024;

    struct Slot {
        GLuint page;
        PixelRect room;

        TextureRegion region() const;
    };

    // Font pages are small in this sense; backgrounds are not.
    static bool takes(const Image& image);

    Slot add(const Image& image);
    // A page goes with its last picture, unless it is the only one.
    void remove(const Slot& slot);

    // On the `preferred` texture if that is a page.
    TextureRegion white(GLuint preferred) const;
    std::size_t bytes() const;

private:
    struct Page {
        Page();
        std::optional<Slot> add(const Image& extruded);

        Texture texture{kPageWidth, kPageHeight};
        RectPacker packer{kPageWidth, kPageHeight};
        TextureRegion white;
        int pictures = 0;
    };

    std::list<Page> pages_{1};
};

}  // namespace engine
