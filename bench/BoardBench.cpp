// What a 9 by 9 board costs, undrawn: a frame at rest, a frame in a cascade, and building it.

#include <chrono>

#include <benchmark/benchmark.h>

#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/rules/qova_MoveMode.h"
#include "bench/Allocations.h"
#include "tests/Classes/support/Play.h"
#include "tools/playtest/Invariants.h"

namespace {

using namespace engine;

const test::Drawing kLevel{.board = test::Rows(9, "........."),
                           .spawn = {{"A", 100}, {"B", 100}, {"C", 100}, {"D", 100}, {"E", 100}}};

void stillFrameOfABoard(benchmark::State& state) {
    test::Rig rig;
    test::Play play(rig, kLevel);
    play.rest();
    rig.tick(2);

    // The move hint, which comes after a few seconds of rest, builds its actions: only its frames allocate.
    std::int64_t allocated = 0;
    std::int64_t allocatingFrames = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::allocationCount();
        rig.tick();
        allocated += bench::allocationCount() - before;
        allocatingFrames += bench::allocationCount() != before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["allocatingFrames"] = static_cast<double>(allocatingFrames);
}
BENCHMARK(stillFrameOfABoard)->Unit(benchmark::kMicrosecond);

// Only the frames of a cascade are timed: whenever the board is still, a row blast starts the next one.
void frameInACascade(benchmark::State& state) {
    test::Rig rig;
    test::Play play(rig, kLevel);
    play.rest();
    int blasts = 0;
    for (auto _ : state) {
        if (playtest::looksStill(play.board())) {
            play.rules().ExplodeObjH(blasts % 9, 4);
            ++blasts;
        }
        const auto start = std::chrono::steady_clock::now();
        rig.tick();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["blasts"] = blasts;
}
BENCHMARK(frameInACascade)->UseManualTime()->Unit(benchmark::kMicrosecond);

void buildingABoard(benchmark::State& state) {
    test::Rig rig;
    test::Play play(rig, kLevel);
    for (auto _ : state) {
        RefPtr<qova_MapLayer> board =
            qova_MapLayer::create(UserData::sharedUserData()->GetSelectLevel(), nullptr);
        state.PauseTiming();
        board = nullptr;
        PoolManage::SharedPoolManage()->onExit();
        rig.tick();
        state.ResumeTiming();
    }
}
BENCHMARK(buildingABoard)->Unit(benchmark::kMicrosecond);

}  // namespace
