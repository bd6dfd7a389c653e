// A picture that takes any size by stretching its middle and keeping its margins. It is anchored at its
// centre and starts at the picture's size.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class NineSlice : public Node {
public:
    // Each margin is a third of the picture.
    static NineSlice* create(std::string_view path);
    static NineSlice* create(std::string_view path, const Insets& margins);
    NineSlice(PicturePtr picture, const Insets& margins);

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    PicturePtr picture_;
    Insets margins_;
};

}  // namespace engine
