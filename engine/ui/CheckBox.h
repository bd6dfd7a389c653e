// A box with a tick that a tap turns on and off.
#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

class CheckBox : public ImageView {
public:
    using ToggleHandler = Handler<CheckBox&, bool /*selected*/>;

    static CheckBox* create() { return make<CheckBox>(); }
    CheckBox();

    // Drawn over the middle of the box while it is selected.
    void setTickPicture(PicturePtr picture) { tick_ = std::move(picture); }
    void setDisabledPicture(PicturePtr picture) { disabledPicture_ = std::move(picture); }

    bool isSelected() const { return selected_; }
    // The handler hears only of what the player does.
    void setSelected(bool selected) { selected_ = selected; }
    void setToggleHandler(ToggleHandler handler) { toggleHandler_ = std::move(handler); }

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    PicturePtr tick_;
    PicturePtr disabledPicture_;
    ToggleHandler toggleHandler_;
    bool selected_ = false;
};

}  // namespace engine
