// A picture in the scene, anchored at its centre and stretched over the node's size.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(std::string_view path) { return create(pictures().get(path)); }
    static Sprite* create(PicturePtr picture) { return make<Sprite>(std::move(picture)); }
    explicit Sprite(PicturePtr picture = nullptr);

    // Null for an empty sprite.
    const PicturePtr& picture() const { return picture_; }
    // The sprite takes the picture's size.
    void setPicture(std::string_view path) { setPicture(pictures().get(path)); }
    void setPicture(PicturePtr picture);

    // These mirror the picture where it is, and leave the children alone.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    PicturePtr picture_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
