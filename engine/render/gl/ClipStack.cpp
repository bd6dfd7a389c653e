/*
 * Keeps a stack of clips in which each entry holds the complete state, so that dropping the top
 * restores the outer clip. Windows are cut to the one outside them; a shape is drawn into a
 * stencil bit between `beginShape` and `endShape` and tested from then on. Changes take effect in
 * GL with `apply`, which the caller must run after each.
 */
#include "engine/render/gl/ClipStack.h"

#include <cassert>
#include <cmath>

namespace engine {
namespace {

constexpr GLuint kAllBits = 0xff;

// Also for a value that is not a number.
float roundInto(float value, float low, float high) {
    // `fmax` passes over a value that is not a number, which therefore ends up as `low`.
    return std::round(std::fmin(std::fmax(value, low), high));
}

}  // namespace

bool ClipStack::hasRoomForShape() const {
    return top().takenBits != kAllBits;
}

void ClipStack::pushWindow(const Rect& pixels) {
    Clip clip = top();
    const Rect outer = clip.window;
    const float left = roundInto(pixels.left(), outer.left(), outer.right());
    const float bottom = roundInto(pixels.bottom(), outer.bottom(), outer.top());
    clip.window = {{left, bottom},
                   {roundInto(pixels.right(), left, outer.right()) - left,
                    roundInto(pixels.top(), bottom, outer.top()) - bottom}};
    clips_.push_back(clip);
}

void ClipStack::beginShape(std::optional<float> alphaThreshold) {
    // Taken bits are a run of ones from the lowest, so adding 1 gives the next free bit: 0011
    // leads to 0100. Needs `hasRoomForShape`.
    const GLuint bit = top().takenBits + 1;
    // Wiping every bit is the quicker way, where no other is in use.
    glStencilMask(top().takenBits == 0 ? kAllBits : bit);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // `testedBits` stays 0, so outer shapes do not cut this one; `endShape` brings their bits back
    // into the test.
    clips_.push_back({.window = top().window,
                      .takenBits = top().takenBits | bit,
                      .shapeBit = bit,
                      .alphaThreshold = alphaThreshold});
}

void ClipStack::endShape(bool inverted) {
    const GLuint bit = top().shapeBit;
    pop();
    Clip clip = top();
    clip.takenBits |= bit;
    clip.testedBits |= bit;
    // For an inverted shape the bit is tested but wanted as 0, so only pixels outside it show.
    if (!inverted) clip.wantedBits |= bit;
    clips_.push_back(clip);
}

void ClipStack::pop() {
    assert(clips_.size() > 1);
    clips_.pop_back();
}

void ClipStack::apply() const {
    const Clip& clip = top();
    const auto setEnabled = [](GLenum test, bool enabled) { enabled ? glEnable(test) : glDisable(test); };
    setEnabled(GL_SCISSOR_TEST, clip.window != clips_.front().window);
    glScissor(static_cast<GLint>(clip.window.left()), static_cast<GLint>(clip.window.bottom()),
              static_cast<GLsizei>(clip.window.size.width), static_cast<GLsizei>(clip.window.size.height));

    setEnabled(GL_STENCIL_TEST, clip.takenBits != 0);
    // The reference is also what `GL_REPLACE` writes, so it must contain `shapeBit`; the mask
    // keeps that bit out of the comparison.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(clip.wantedBits | clip.shapeBit), clip.testedBits);
    glStencilOp(GL_KEEP, GL_KEEP, clip.shapeBit ? GL_REPLACE : GL_KEEP);
    glStencilMask(clip.shapeBit);

    const GLboolean paints = clip.shapeBit == 0;
    glColorMask(paints, paints, paints, paints);
}

}  // namespace engine
