// Whole frames at 720x1280, each timed until the driver has finished it.

#include <benchmark/benchmark.h>

#include "engine/core/Generator.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

constexpr Size kScreen{720, 1280};

// The function that makes the image holds copies of the size and the pixel, so it stays valid
// after this call has returned.
PicturePtr plainPicture(Size size, Pixel pixel) {
    return std::make_shared<Picture>(
        size, [=] { return Image(static_cast<int>(size.width), static_cast<int>(size.height), pixel); });
}

// Of six kinds and as large as the board's pieces.
void scatterPieces(Node& scene, int count) {
    std::array<PicturePtr, 6> kinds;
    for (PicturePtr& kind : kinds) kind = plainPicture({78, 78}, {220, 90, 60, 200});
    Generator chance;
    for (int i = 0; i < count; ++i) {
        // The kinds take turns: pieces 0 and 6 share a picture, while two pieces added one after
        // the other never do.
        Sprite* piece = Sprite::create(kinds[i % kinds.size()]);
        piece->setPosition(kScreen.at({chance.unit(), chance.unit()}));
        scene.addChild(piece);
    }
}

void drawFrames(benchmark::State& state, Node& scene) {
    std::string problem;
    const auto context = OffscreenContext::create(kScreen, problem);
    // A renderer is tried only once there is a context, and a failure of either ends in the skip
    // below. Being declared later, the renderer is also destroyed before the context.
    const auto renderer = context ? Renderer::create(problem) : nullptr;
    if (!renderer) return state.SkipWithError(problem.c_str());

    const auto drawFrame = [&] {
        renderer->drawFrame(scene, kScreen);
        context->finish();
    };
    drawFrame();  // uploads the pictures and compiles the shaders
    for (auto _ : state) drawFrame();
    state.counters["drawCalls"] = renderer->drawCalls();
}

void fiveHundredSprites(benchmark::State& state) {
    Node* scene = Node::create();
    scatterPieces(*scene, 500);
    drawFrames(state, *scene);
    // Drained only when drawFrames is done with the scene, which includes its early return without
    // a renderer.
    ReleasePool::drain();
}

void backgroundDimAndTwoHundredSprites(benchmark::State& state) {
    Node* scene = Node::create();
    Sprite* background = Sprite::create(plainPicture(kScreen, {20, 70, 80, 255}));
    background->setPosition(kScreen.centre());
    scene->addChild(background);
    // Added between the background and the pieces, so that it belongs over the one and under the
    // others.
    scene->addChild(ColourLayer::create(kBlack, 150));
    scatterPieces(*scene, 200);
    drawFrames(state, *scene);
    ReleasePool::drain();
}

// Wall-clock time is what counts here, because the processor time of this thread would leave out
// the time it sleeps while waiting for the driver.
BENCHMARK(fiveHundredSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(backgroundDimAndTwoHundredSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
