#include "tests/support/DrawnStage.h"

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
namespace {
bool hasDrawn = false;
}  // namespace

// The leak check at exit reads every thread's dynamic thread-local storage, and in a process that the
// software GL driver has drawn in it can find entries there that it cannot read, and crash after the test has
// passed. Such a process keeps the address and undefined-behaviour checks; the undrawn tests look for leaks.
extern "C" __attribute__((visibility("default"))) int __lsan_is_turned_off() {
    return hasDrawn ? 1 : 0;
}
#endif

namespace test {

using namespace engine;

namespace {

Pixel pixelOf(const Image& screen, Vec2 world) {
    return screen.at(static_cast<int>(world.x), screen.height() - 1 - static_cast<int>(world.y));
}

char letterFor(Pixel pixel) {
    for (const char letter : std::string_view("RGBYWK")) {
        const Pixel pure = pixelFor(letter);
        if (looksLike(pixel, {pure.r, pure.g, pure.b})) return letter;
    }
    return looksLike(pixel, kBackdrop) ? '.' : '?';
}

}  // namespace

bool looksLike(Pixel pixel, Colour colour) {
    constexpr int kRounding = 2;
    return std::abs(pixel.r - colour.r) <= kRounding && std::abs(pixel.g - colour.g) <= kRounding &&
           std::abs(pixel.b - colour.b) <= kRounding;
}

void DrawnStage::restartRenderer() {
#ifdef __SANITIZE_ADDRESS__
    hasDrawn = true;
#endif
    director().setRenderer(nullptr);
    renderer_.reset();
    context_.reset();
    std::string problem;
    context_ = OffscreenContext::create(director().visibleSize(), problem);
    if (context_) renderer_ = Renderer::create(problem);
    if (!renderer_) throw std::runtime_error(problem);
    director().setRenderer(renderer_.get());
}

Image DrawnStage::screenshot() {
    renderer_->drawFrame(scene(), director().visibleSize());
    return renderer_->readPixels();
}

Pixel DrawnStage::pixelAt(Vec2 world) {
    return pixelOf(screenshot(), world);
}

Pattern DrawnStage::patternAt(Vec2 lowerLeft, int columns, int rows, float cell) {
    const Image screen = screenshot();
    Pattern pattern(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 middle = lowerLeft + (Vec2(column, rows - 1 - row) + kCentre) * cell;
            pattern[row] += letterFor(pixelOf(screen, middle));
        }
    }
    return pattern;
}

}  // namespace test
