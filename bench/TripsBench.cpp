// Memory over a long sitting: 200 trips from the map into a level and back out through the pause dialog,
// undrawn. What the process holds after the second trip, when all that stays loaded is loaded, is set against
// what it holds after the last.

#include <fstream>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "Classes/data/UserData.h"
#include "Classes/menus/qova_MainScene.h"
#include "Classes/play/qova_GameScene.h"
#include "tests/Classes/support/Play.h"
#include "tools/playtest/Player.h"

namespace {

using namespace engine;
using playtest::Screen;

// The names of the last counters spell out this number, so the two have to change together. Below
// 2, the first holding would never be taken.
constexpr int kTrips = 200;

struct Holding {
    double residentMb = 0;
    double heapMb = 0;
    int nodes = 0;

    static Holding now() {
        long pages = 0;
        long resident = 0;
        // The first two figures are the total and the resident size, both in pages: 25600 resident
        // pages of 4096 bytes make 100 MB.
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return {.residentMb = static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20),
                .heapMb = static_cast<double>(mallinfo2().uordblks) / (1 << 20),
                .nodes = Node::liveCount()};
    }
};

// Starts and ends on the map, which is what lets one trip follow another. The chain stops at the
// first step that fails.
bool trip(test::Rig& rig, playtest::Player& player) {
    // Filled up before each trip, so that a long run cannot end for want of lives.
    UserData::sharedUserData()->SetUserLives(UserData::sharedUserData()->GetMaxLives());
    return player.waitFor(Screen::Map) && player.tapLevel(2) && player.waitFor(Screen::PreLevel) &&
           player.tapButton("btn_play") && player.waitFor(Screen::Play) &&
           rig.waitUntil([] { return playtest::playScene()->takesMoves(); }, 10) &&
           player.tapButton("PauseBtn") && player.waitFor(Screen::Pause) && player.tapButton("btn_quit") &&
           player.waitFor(Screen::Map);
}

void tripsBetweenTheMapAndALevel(benchmark::State& state) {
    Holding second;
    Holding last;
    for (auto _ : state) {
        test::Rig rig;
        rig.draws = Draw::No;
        test::keepShippedTutorialsOut(rig, {1, 2});
        // Each trip taps level 2, so it has to be unlocked first.
        UserData::sharedUserData()->SetUnlockLevel(2);
        playtest::Player player(rig, 1);
        director().replaceScene(qova_MainScene::scene());
        // The title is passed just once, before the first trip.
        if (!player.waitFor(Screen::Title) || !player.tapButton("btn_play"))
            return state.SkipWithError("the title does not lead to the map");
        for (int number = 1; number <= kTrips; ++number) {
            if (!trip(rig, player)) return state.SkipWithError("a trip got stuck");
            if (number == 2) second = Holding::now();
        }
        last = Holding::now();
    }
    state.counters["residentMbAfter2"] = second.residentMb;
    state.counters["residentMbAfter200"] = last.residentMb;
    state.counters["heapMbAfter2"] = second.heapMb;
    state.counters["heapMbAfter200"] = last.heapMb;
    state.counters["nodesAfter2"] = second.nodes;
    state.counters["nodesAfter200"] = last.nodes;
}
// A single iteration already holds all the trips.
BENCHMARK(tripsBetweenTheMapAndALevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
