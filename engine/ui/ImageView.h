// A picture as a widget, plain or stretched as a nine-slice.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create() { return make<ImageView>(); }
    ImageView() { setAnchor(kCentre); }

    const PicturePtr& picture() const { return picture_; }
    // The widget takes the picture's size, unless it is a nine-slice.
    void setPicture(PicturePtr picture);
    void setPicture(std::string_view path) { setPicture(pictures().get(path)); }
    void setSlice(std::optional<Insets> slice) { slice_ = slice; }

protected:
    const std::optional<Insets>& slice() const { return slice_; }
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    PicturePtr picture_;
    std::optional<Insets> slice_;
};

}  // namespace engine
