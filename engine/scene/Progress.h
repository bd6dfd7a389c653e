// Pictures that show only a share of themselves. They are anchored at their centre and start empty.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Progress : public Node {
public:
    explicit Progress(std::string_view path);

    float percent() const { return percent_; }
    // Held between 0 and 100.
    void setPercent(float percent);

protected:
    const Picture& picture() const { return *picture_; }
    float share() const { return percent_ / 100; }

private:
    PicturePtr picture_;
    float percent_ = 0;
};

// Fills from the left.
class ProgressBar : public Progress {
public:
    static ProgressBar* create(std::string_view path) { return make<ProgressBar>(path); }
    using Progress::Progress;

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
};

// Fills clockwise from twelve o'clock, or anticlockwise when reversed.
class ProgressRing : public Progress {
public:
    static ProgressRing* create(std::string_view path) { return make<ProgressRing>(path); }
    using Progress::Progress;

    void setReversed(bool reversed) { reversed_ = reversed; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    bool reversed_ = false;
};

}  // namespace engine
