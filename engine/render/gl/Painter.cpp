/*
 * Draws quads onto the current target, which is the screen or a picture's canvas. `paintFrame` and
 * `paintInto` set up a target and hand it to `paintOn`, which runs the caller's drawing; `paint`
 * and the clip methods then work on `target_`. Quads wait in the batch, so a change of clip or
 * target has to flush first. The target also gathers the bounds of what is painted, from which
 * `paintInto` derives the picture's ink.
 */
#include "engine/render/gl/Painter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/core/Misses.h"
#include "engine/render/gl/Framebuffer.h"

namespace engine {
namespace {

std::uint8_t toByte(float channel) {
    // The comparison also fails for a value that is not a number, which gives 0 and never reaches
    // the rounding.
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255)) : 0;
}

Pixel premultiplied(const Tint& tint) {
    return {toByte(tint.r * tint.a), toByte(tint.g * tint.a), toByte(tint.b * tint.a), toByte(tint.a)};
}

Mixing mixingFor(Blend blend, bool opaque) {
    if (blend == Blend::Erase) return Mixing::Erase;
    // Over an opaque source nothing of the old pixel would remain, so blending can be switched
    // off.
    return opaque ? Mixing::Replace : Mixing::Over;
}

// With a pixel to spare for the filter. A canvas is upside down.
Rect partOfCanvas(Vec2 lowPixel, Vec2 highPixel, Size canvas) {
    if (lowPixel.x > highPixel.x) return {};
    // On a canvas 100 wide, bounds of 10.4 to 20.2 become 0.09 to 0.22.
    const Vec2 low = glm::max(glm::floor(lowPixel - 1.0f) / canvas.at({1, 1}), 0.0f);
    const Vec2 high = glm::min(glm::ceil(highPixel + 1.0f) / canvas.at({1, 1}), 1.0f);
    return {{low.x, 1 - high.y}, {high.x - low.x, high.y - low.y}};
}

}  // namespace

void Painter::Box::include(Vec2 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

Painter::Target::Target(const Rect& pixels, Size points, GLuint canvas)
    : viewport(pixels),
      pixelsPerPoint(pixels.size.width / points.width, pixels.size.height / points.height),
      texture(canvas),
      clips(pixels) {}

int Painter::paintFrame(const Rect& viewport, Size visibleSize, const Tint& backdrop,
                        const Drawing& drawing) {
    textures_.beginFrame();
    // Throws away the count of calls made since the last frame, so that the result covers this one
    // alone.
    batch_.takeDrawCalls();
    Target surface(viewport, visibleSize, 0);
    paintOn(surface, backdrop, drawing);
    return batch_.takeDrawCalls();
}

void Painter::paintInto(const Picture& picture, const Tint& backdrop, const Drawing& drawing) {
    // The waiting quads belong to the outer target and must be drawn before the framebuffer
    // changes.
    batch_.flush();
    const Texture& canvas = textures_.canvasOf(picture);
    const Framebuffer framebuffer(canvas);
    if (!framebuffer.isComplete()) {
        logError("cannot draw into a picture of {} by {}", canvas.width(), canvas.height());
        textures_.setInk(picture, {});
        return;
    }
    // One point is one pixel here, as both sizes are the picture's.
    Target target({{}, picture.size()}, picture.size(), canvas.id());
    paintOn(target, backdrop, drawing);
    // A backdrop that is not fully clear fills the picture; otherwise only the painted bounds
    // count.
    textures_.setInk(picture, backdrop.a > 0
                                  ? kWholePicture
                                  : partOfCanvas(target.painted.low, target.painted.high, picture.size()));
}

void Painter::paintOn(Target& target, const Tint& backdrop, const Drawing& drawing) {
    // Drawings can nest: a picture may be painted in the middle of a frame, after which the outer
    // target returns.
    Target* const outer = std::exchange(target_, &target);
    batch_.bind();
    // Must precede the clear, which obeys the scissor box and colour mask that an earlier target
    // may have left.
    applyTarget();
    glClearColor(backdrop.r * backdrop.a, backdrop.g * backdrop.a, backdrop.b * backdrop.a, backdrop.a);
    glClear(GL_COLOR_BUFFER_BIT);
    drawing();
    batch_.flush();
    target_ = outer;
    // Viewport, scissor and stencil settings belong to the context, not to a framebuffer, so they
    // can be restored while the inner framebuffer is still bound.
    if (target_) applyTarget();
}

void Painter::applyTarget() const {
    const Rect& viewport = target_->viewport;
    glViewport(static_cast<GLint>(viewport.left()), static_cast<GLint>(viewport.bottom()),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    target_->clips.apply();
    if (const auto threshold = target_->clips.top().alphaThreshold) {
        alphaTest_.use();
        alphaTest_.setThreshold(*threshold);
    } else {
        plain_.use();
    }
}

// The box is relative to the viewport and the window is not, hence the added origin. A box that
// only touches the window, or has no width or height, counts as out of sight.
bool Painter::isOutOfSight(const Box& pixels) const {
    const Vec2 low = target_->viewport.origin + pixels.low;
    const Vec2 high = target_->viewport.origin + pixels.high;
    const Rect& window = target_->clips.top().window;
    return !(std::max(low.x, window.left()) < std::min(high.x, window.right()) &&
             std::max(low.y, window.bottom()) < std::min(high.y, window.top()));
}

void Painter::paint(const Picture* picture, const Corners& fractions, const Corners& corners,
                    const Placement& placement, Blend blend) {
    assert(target_);
    Pixel colour = premultiplied(placement.tint);
    // Has to come before the step for `Blend::Add` below, which sets alpha to 0 for quads that do
    // show.
    if (colour.a == 0) return;
    Corners pixels;
    Box bounds;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = placement.transform.apply(corners[i]) * target_->pixelsPerPoint;
        bounds.include(pixels[i]);
    }
    if (isOutOfSight(bounds)) return;
    // The bounds are not cut to the clip, so the ink may come out larger than what shows, but not
    // smaller.
    target_->painted.include(bounds.low);
    target_->painted.include(bounds.high);

    const TextureRegion region = picture ? textures_.regionOf(*picture) : textures_.white(batch_.texture());
    // GL leaves it undefined to sample a texture while drawing into it, so a canvas is not painted
    // onto itself.
    if (region.texture == 0 || region.texture == target_->texture) return;

    // Light that covers nothing is added, so it needs no blend function, and no batch, of its own.
    if (blend == Blend::Add && target_->clips.top().shapeBit == 0) colour.a = 0;
    const Vec2 halfViewport = target_->viewport.size.centre();
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // Maps pixels to the range from -1 to 1: in a viewport 1920 wide, 480 becomes 480 / 960 -
        // 1 = -0.5.
        quad[i] = {pixels[i] / halfViewport - 1.0f, region.at(fractions[i]), colour};
    }
    batch_.add(quad, region.texture, mixingFor(blend, region.opaque && colour.a == 255));
}

// While a shape is drawn without a threshold, clear pixels mark the stencil too, so the whole
// picture is needed. Otherwise the ink is enough.
Rect Painter::partWorthPainting(const Picture& picture) const {
    const ClipStack::Clip& clip = target_->clips.top();
    const bool clearPixelsCount = clip.shapeBit != 0 && !clip.alphaThreshold;
    return clearPixelsCount ? kWholePicture : textures_.inkOf(picture);
}

void Painter::pushWindow(const Rect& world) {
    batch_.flush();
    const Vec2 scale = target_->pixelsPerPoint;
    // The scissor box counts from the corner of the framebuffer, so the window is scaled to pixels
    // and moved by the viewport's origin.
    target_->clips.pushWindow(Transform::place(target_->viewport.origin, 0, scale).apply(world));
    applyTarget();
}

void Painter::pushShape(const Drawing& shape, bool inverted, std::optional<float> alphaThreshold) {
    batch_.flush();
    ClipStack& clips = target_->clips;
    if (!clips.hasRoomForShape()) {
        misses().report("clip", "stencil", "clips are nested too deeply, so the innermost is ignored");
        // Pushes the same window again, so that the matching `popClip` has an entry to remove.
        clips.pushWindow(clips.top().window);
        return;
    }
    clips.beginShape(alphaThreshold);
    applyTarget();
    shape();
    // The shape's quads must reach the stencil buffer before `endShape` and `applyTarget` turn its
    // marking off.
    batch_.flush();
    clips.endShape(inverted);
    applyTarget();
}

void Painter::popClip() {
    batch_.flush();
    target_->clips.pop();
    applyTarget();
}

}  // namespace engine
