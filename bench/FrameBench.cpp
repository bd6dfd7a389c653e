// What the engine costs a frame in which nothing is drawn.

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;

// One count for each thread: what other threads allocate stays out of the figures, and counting
// needs no lock.
thread_local std::int64_t allocations = 0;

void undrawnFrameOf200ArmaturesAnd100Actions(benchmark::State& state) {
    test::Rig rig;
    armatures().load("OBJ/pieces/pieces.ExportJson");
    std::int64_t events = 0;
    for (int i = 0; i < 200; ++i) {
        Armature* piece = rig.add(Armature::create("toadstool"));
        piece->play("toadstool_Remove", Looping::Yes);
        piece->setFrameHandler([&](Armature&, const std::string&) { ++events; });
        piece->setMovementHandler([&](Armature&, MovementEvent, const std::string&) { ++events; });
        // Even pieces stop here and only play their animation, so 100 of the 200 also run an
        // action.
        if (i % 2 == 0) continue;
        piece->run(forever(sequence(eased(Ease::SineIn, moveTo(0.3f, {i, 500})),
                                    together(moveBy(0.2f, {0, -500}), scaleTo(0.1f, 1.2f)),
                                    call([&] { ++events; }))));
    }
    // Two frames pass uncounted, which keeps what they allocate out of the total.
    rig.tick(2);

    std::int64_t allocated = 0;
    for (auto _ : state) {
        // The difference is taken around the tick alone, so allocations made between iterations do
        // not count.
        const std::int64_t before = allocations;
        rig.tick();
        allocated += allocations - before;
    }
    // This is the total of the whole run, while the events below are divided by the number of
    // iterations.
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["eventsPerFrame"] = {static_cast<double>(events), benchmark::Counter::kAvgIterations};
}
BENCHMARK(undrawnFrameOf200ArmaturesAnd100Actions)->Unit(benchmark::kMicrosecond);

}  // namespace

std::int64_t bench::allocationCount() {
    return allocations;
}

// The sanitizers bring their own, and nothing is measured under them.
#ifndef __SANITIZE_ADDRESS__

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer a size of zero with null, which would look like a failure here, so at
    // least one byte is requested.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

// Both forms of delete have to be replaced along with new, since its memory comes from malloc and
// must go back through free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
