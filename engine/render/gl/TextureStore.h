// Keeps the pixels of the pictures that have been drawn: small ones on the atlas, the rest on textures of
// their own. A picture only lets go of its residence, and so needs no GL context to die.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/gl/Atlas.h"

namespace engine {

class TextureStore;

struct Residence {
    const TextureStore* store = nullptr;  // null once the pixels are gone
    TextureRegion region;                 // without a texture for a picture that has nothing to show
    std::optional<Atlas::Slot> slot;
    std::optional<Texture> texture;
    std::uint64_t lastDrawn = 0;
};

class TextureStore {
public:
    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    // Frees and moves pictures, so no quads may be waiting to be drawn.
    void beginFrame();

    // Decodes the picture if need be.
    const TextureRegion& regionOf(const Picture& picture);
    TextureRegion white(GLuint preferred) const { return atlas_.white(preferred); }
    // Gives the picture a texture of its own, to be drawn into.
    const Texture& canvasOf(const Picture& picture);

    std::size_t bytes() const;

private:
    // What a frame drew from the atlas.
    struct AtlasUse {
        int area = 0;
        int pageTurns = 0;
        GLuint lastPage = 0;
    };

    Residence& admit(const Picture& picture);
    void upload(Image image, Residence& residence);
    void evict(Residence& residence);
    void noteUse(Residence& residence);
    bool isAtlasScattered() const;

    Atlas atlas_;
    std::vector<std::shared_ptr<Residence>> residences_;
    AtlasUse use_;
    std::uint64_t frame_ = 1;
    std::uint64_t earliestRepack_ = 0;
};

}  // namespace engine
