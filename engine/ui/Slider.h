// A track (the widget's own picture) with a fill up to a knob that the player drags.
#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

class Slider : public ImageView {
public:
    using ChangeHandler = Handler<Slider&, int /*percent*/>;

    static Slider* create() { return make<Slider>(); }
    Slider();

    // The fill lies over the middle of the track, and stretches with it. Either may be null.
    void setFillPicture(PicturePtr picture) { fill_ = std::move(picture); }
    void setKnobPicture(PicturePtr picture) { knob_ = std::move(picture); }

    int percent() const { return percent_; }
    // The handler hears only of what the player does, and may call this to hold the knob back.
    void setPercent(int percent);
    void setChangeHandler(ChangeHandler handler) { changeHandler_ = std::move(handler); }

protected:
    bool isHit(Vec2 world) const override;
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    Rect fillArea() const;
    Rect knobArea() const;

    PicturePtr fill_;
    PicturePtr knob_;
    ChangeHandler changeHandler_;
    int percent_ = 0;
};

}  // namespace engine
