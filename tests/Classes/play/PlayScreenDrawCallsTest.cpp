#include "tests/Classes/support/Play.h"
#include "tests/support/DrawnStage.h"
#include "tools/playtest/Invariants.h"

namespace {

using namespace engine;

constexpr int kMostDrawCalls = 40;

struct PlayScreenDrawCallsTest : test::DrawnStage {};

// A full board at rest and then in a cascade of three row blasts, every frame drawn.
TEST_F(PlayScreenDrawCallsTest, StaysWithinItsDrawCallsAtRestAndInACascade) {
    test::Play play(*this, {.board = test::Rows(9, ".........")}, test::Play::Host::PlayScene);
    play.rest();
    screenshot();
    EXPECT_LE(renderer().drawCalls(), kMostDrawCalls) << "at rest";

    for (const int row : {1, 4, 7}) play.rules().ExplodeObjH(row, 4);
    int most = 0;
    int frames = 0;
    do {
        tick();
        most = std::max(most, renderer().drawCalls());
        ++frames;
    } while (!playtest::looksStill(play.board()) && frames < 600);
    EXPECT_GT(frames, 10) << "the blasts started no cascade";
    EXPECT_LE(most, kMostDrawCalls) << "in the cascade";
}

}  // namespace
