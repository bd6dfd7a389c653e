// A stage that is really drawn, off screen at one pixel to a point, so that a test can look at it.
#pragma once

#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

namespace test {

using Pattern = std::vector<std::string>;

class DrawnStage : public Stage {
protected:
    DrawnStage() { restartRenderer(); }
    ~DrawnStage() override { engine::director().setRenderer(nullptr); }

    engine::Renderer& renderer() { return *renderer_; }
    // With a new context, as after a phone has taken the old one away.
    void restartRenderer();

    // These draw the scene as it is now; no time passes.
    engine::Image screenshot();
    engine::Pixel pixelAt(engine::Vec2 world);
    // The middles of a grid of cells that starts at `lowerLeft`, top row first, in the letters of `pixelFor`:
    // '.' is the backdrop, and '?' any colour without a letter.
    Pattern patternAt(engine::Vec2 lowerLeft, int columns, int rows, float cell = 10);

private:
    std::unique_ptr<engine::OffscreenContext> context_;
    std::unique_ptr<engine::Renderer> renderer_;
};

bool looksLike(engine::Pixel pixel, engine::Colour colour);

MATCHER_P3(IsColour, r, g, b, "") {
    return looksLike(arg, {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
}

}  // namespace test

namespace engine {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

}  // namespace engine
