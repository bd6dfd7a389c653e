// The whole play screen, drawn at 720x1280 and timed until the driver has finished each frame: a board at
// rest, and a board in a large cascade. A frame has 16.7 ms at 60 a second.

#include <chrono>

#include <benchmark/benchmark.h>

#include "Classes/rules/qova_MoveMode.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "tests/Classes/support/Play.h"
#include "tools/playtest/Invariants.h"

namespace {

using namespace engine;

constexpr double kFrameAt60 = 1.0 / 60;

const test::Drawing kLevel{.board = test::Rows(9, "........."),
                           .spawn = {{"A", 100}, {"B", 100}, {"C", 100}, {"D", 100}, {"E", 100}}};

// The engine with the play screen of a full 9 by 9 board on it, drawn off screen.
class DrawnPlay {
public:
    explicit DrawnPlay(const test::Drawing& level = kLevel) {
        std::string problem;
        context_ = OffscreenContext::create(director().visibleSize(), problem);
        if (context_) renderer_ = Renderer::create(problem);
        if (!renderer_) throw std::runtime_error(problem);
        director().setRenderer(renderer_.get());
        play.emplace(rig, level, test::Play::Host::PlayScene);
        play->rest();
    }
    ~DrawnPlay() {
        play.reset();
        director().replaceScene(Scene::create());
        rig.tick();
        director().setRenderer(nullptr);
    }

    // Waits for what frames drawn outside drawnFrame have left to the driver.
    void finishDrawing() { context_->finish(); }

    // In seconds, until the frame is on the surface.
    double drawnFrame() {
        const auto start = std::chrono::steady_clock::now();
        rig.tick();
        context_->finish();
        mostDrawCalls = std::max(mostDrawCalls, renderer_->drawCalls());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowestFrame = std::max(slowestFrame, seconds);
        return seconds;
    }

    test::Rig rig;
    std::optional<test::Play> play;
    int mostDrawCalls = 0;
    double slowestFrame = 0;

private:
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<Renderer> renderer_;
};

void report(benchmark::State& state, const DrawnPlay& screen) {
    state.counters["mostDrawCalls"] = screen.mostDrawCalls;
    state.counters["slowestMs"] = screen.slowestFrame * 1000;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void stillPlayScreen(benchmark::State& state) {
    DrawnPlay screen;
    screen.drawnFrame();  // uploads the pictures and compiles the shaders
    screen.slowestFrame = 0;
    for (auto _ : state) state.SetIterationTime(screen.drawnFrame());
    report(state, screen);
}
BENCHMARK(stillPlayScreen)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);

// Whenever the board is still, three row blasts start the next cascade, so that most of the board is falling
// and flashing in nearly every frame.
void playScreenInACascade(benchmark::State& state) {
    DrawnPlay screen;
    int blasts = 0;
    const auto frame = [&] {
        if (playtest::looksStill(screen.play->board())) {
            for (const int row : {1, 4, 7}) screen.play->rules().ExplodeObjH(row, blasts % 9);
            ++blasts;
        }
        return screen.drawnFrame();
    };
    // The first cascade uploads the pictures of the blasts.
    while (blasts < 2) frame();
    screen.slowestFrame = 0;
    for (auto _ : state) state.SetIterationTime(frame());
    report(state, screen);
    state.counters["cascades"] = blasts - 2;
}
BENCHMARK(playScreenInACascade)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);

// The largest cascade that play can make: every piece on the board is a special, and two colour bombs swapped
// in the middle clear the whole board, which sets all the others off. Each frame is timed, from the swap
// until the board is still again.
test::Drawing boardOfSpecials() {
    constexpr const char* kColours = "ABCDE";
    constexpr const char* kKinds[] = {"-", "|", "o", "x"};
    test::Drawing level = kLevel;
    level.board.clear();
    for (int row = 0; row < 9; ++row) {
        std::string line;
        for (int column = 0; column < 9; ++column) {
            // Colours two apart along a row and one apart down a column make no line of three anywhere.
            const bool isBomb = row == 4 && (column == 3 || column == 4);
            line += isBomb ? std::string("CQ")
                           : kColours[(row + 2 * column) % 5] + std::string(kKinds[(row + column) % 4]);
            line += column < 8 ? " " : "";
        }
        level.board.push_back(line);
    }
    return level;
}

void twoColourBombsOnABoardOfSpecials(benchmark::State& state) {
    const test::Drawing level = boardOfSpecials();
    double slowest = 0;
    int mostDrawCalls = 0;
    int frames = 0;
    int late = 0;
    for (auto _ : state) {
        DrawnPlay screen(level);
        screen.drawnFrame();
        screen.slowestFrame = 0;
        // The drag draws a few frames of its own, and the first timed frame must not wait for them too.
        screen.play->drag({4, 3}, {4, 4});
        screen.finishDrawing();
        double seconds = 0;
        int cascade = 0;
        do {
            const double frame = screen.drawnFrame();
            seconds += frame;
            late += frame > kFrameAt60 ? 1 : 0;
            ++cascade;
        } while (!playtest::looksStill(screen.play->board()));
        state.SetIterationTime(seconds / cascade);
        slowest = std::max(slowest, screen.slowestFrame);
        mostDrawCalls = std::max(mostDrawCalls, screen.mostDrawCalls);
        frames += cascade;
    }
    state.counters["slowestMs"] = slowest * 1000;
    state.counters["mostDrawCalls"] = mostDrawCalls;
    state.counters["framesPerCascade"] = {static_cast<double>(frames), benchmark::Counter::kAvgIterations};
    state.counters["lateFrames"] = {static_cast<double>(late), benchmark::Counter::kAvgIterations};
}
BENCHMARK(twoColourBombsOnABoardOfSpecials)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The first blasts of a level bring pictures that no frame has drawn yet: one cascade, from the blasts until
// the board is still again.
void firstCascadeOnAPlayScreen(benchmark::State& state) {
    for (auto _ : state) {
        DrawnPlay screen;
        screen.drawnFrame();
        screen.slowestFrame = 0;
        for (const int row : {1, 4, 7}) screen.play->rules().ExplodeObjH(row, 4);
        double seconds = 0;
        int frames = 0;
        do {
            seconds += screen.drawnFrame();
            ++frames;
        } while (!playtest::looksStill(screen.play->board()));
        state.SetIterationTime(seconds);
        state.counters["mostDrawCalls"] = screen.mostDrawCalls;
        state.counters["slowestMs"] = screen.slowestFrame * 1000;
        state.counters["frames"] = frames;
    }
}
BENCHMARK(firstCascadeOnAPlayScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
