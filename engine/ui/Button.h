// A picture that can be pressed. Its caption or icon is a child, and dips with it.
#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

class Button : public ImageView {
public:
    static Button* create() { return make<Button>(); }
    Button();

    // Both may be null: the plain picture then serves, dulled for the disabled look.
    void setPressedPicture(PicturePtr picture) { pressedPicture_ = std::move(picture); }
    void setDisabledPicture(PicturePtr picture) { disabledPicture_ = std::move(picture); }
    // Whether it shrinks a little while it is held. The area that takes touches stays as it is.
    void setZoomsOnPress(bool zooms) { zooms_ = zooms; }

protected:
    void onPressedChanged() override;
    void draw(Renderer& renderer, const Placement& placement) override;
    void drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren) override;

private:
    void advanceZoom(float dt);

    PicturePtr pressedPicture_;
    PicturePtr disabledPicture_;
    bool zooms_ = true;
    float zoom_ = 1;
    float zoomStart_ = 1;
    float zoomTime_ = 0;
};

}  // namespace engine
