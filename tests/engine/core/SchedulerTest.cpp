/*
 * Checks timers, per-frame updates and pausing by counting calls over known stretches of time,
 * with wait() stepping in frames of 1/60 s. Most tests hang their timers on a counting node in the
 * stage's scene. One uses bare reference-counted owners instead, as a timer needs an owner but no
 * scene.
 */
#include "engine/core/Scheduler.h"

#include "engine/action/Actions.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Counter : Node {
    // One callback takes the elapsed time and the other nothing, because schedule() accepts both
    // forms.
    void countFast(float) { ++fast; }
    void countSlow() { ++slow; }
    void update(float) override { ++updates; }

    int fast = 0;
    int slow = 0;
    int updates = 0;
};

using SchedulerTest = test::Stage;

TEST_F(SchedulerTest, KeepsItsPaceAtAnyFrameRate) {
    for (const int framesPerSecond : {10, 60, 144}) {
        Counter* counter = add(make<Counter>());
        counter->schedule(&Counter::countFast, 0.06f);
        counter->schedule(&Counter::countSlow, 1);
        // Three seconds at each rate, so 3 / 0.06 gives 50 calls. At 10 frames a second that is
        // more than one call in some of the 30 frames. At 60 the time left over must be carried
        // on: starting afresh after each call would need 4 whole frames and give 45.
        tick(3 * framesPerSecond, 1.0f / framesPerSecond);
        EXPECT_EQ(counter->fast, 50) << framesPerSecond;
        EXPECT_EQ(counter->slow, 3) << framesPerSecond;
    }
}

TEST_F(SchedulerTest, SchedulingAgainRestartsAndNeverDoubles) {
    Counter* counter = add(make<Counter>());
    counter->schedule(&Counter::countSlow, 1);
    counter->scheduleUpdate();
    wait(0.9f);
    // Restarts the count at 0.9 s, so 1.8 s pass without a call and the first one comes a full
    // second after this.
    counter->schedule(&Counter::countSlow, 1);
    counter->scheduleUpdate();
    wait(0.9f);
    EXPECT_EQ(counter->slow, 0);
    wait(0.1f);
    EXPECT_EQ(counter->slow, 1);
    // 54 + 54 + 6 frames. A second registration for updates would have made it 174.
    EXPECT_EQ(counter->updates, 114);
}

TEST_F(SchedulerTest, ATimerMayRescheduleOrEndItselfInTheMiddleOfALongFrame) {
    Counter* counter = add(make<Counter>());
    // A std::function, so that the callback can name itself; it is captured by reference and has
    // to outlive the frames below.
    std::function<void(float)> again = [&](float) {
        // A one-time timer is taken off before it is called, which is why it can be set again
        // under the same name from inside.
        EXPECT_FALSE(counter->isScheduled("once"));
        if (++counter->slow < 3) counter->scheduleOnce("once", 0, again);
    };
    counter->scheduleOnce("once", 0, again);
    counter->schedule("repeating", 0.01f, [counter](float) {
        // Ten calls would be due in a frame of 0.1 s, but those after the second must be dropped
        // at once.
        if (++counter->fast == 2) counter->unschedule("repeating");
    });
    tick(1, 0.1f);
    // Set again with no delay, it still waits for the next frame; otherwise it would reach 3 here.
    EXPECT_EQ(counter->slow, 1);
    tick(5, 0.1f);
    EXPECT_EQ(counter->slow, 3);
    EXPECT_EQ(counter->fast, 2);
}

TEST_F(SchedulerTest, TimersRunInOrderOfRegistrationAndEndWithTheirOwner) {
    std::vector<int> order;
    std::vector<RefPtr<Ref>> owners{make<Ref>(), make<Ref>(), make<Ref>()};
    // Registered in another order than the owners have in the list, so the two cannot be confused.
    for (const int i : {2, 0, 1}) {
        director().timers().schedule(*owners[i], "t", 0, Repeat::Forever,
                                     [&, i](float) { order.push_back(i); });
    }
    tick();
    // Drops the last reference; the timer goes with its owner without being unscheduled.
    owners[0] = nullptr;
    tick();
    EXPECT_THAT(order, ElementsAre(2, 0, 1, 2, 1));
}

TEST_F(SchedulerTest, PauseFreezesOnlyWhatTheNodeItselfHasAtThatMoment) {
    Counter* paused = add(make<Counter>());
    Counter* child = make<Counter>();
    paused->addChild(child);
    for (Counter* counter : {paused, child}) {
        counter->run(moveTo(1, {60, 0}));
        counter->schedule(&Counter::countSlow, 1);
        counter->scheduleUpdate();
    }
    int keys = 0;
    paused->listenToKeys([&](Key) { ++keys; });
    wait(0.5f);

    paused->pause();
    // Started after the pause, so this timer and the fade run although the node is paused.
    paused->scheduleOnce(&Counter::countFast, 0.3f);
    paused->run(fadeOut(0.3f));
    wait(1);
    pressKey(Key::Back);
    EXPECT_NEAR(paused->position().x, 30, 0.01);
    // Half a second gave 30 updates and half of the way to 60. The second that followed added
    // nothing, while the child, not paused itself, finished its move.
    EXPECT_EQ(std::tuple(paused->slow, paused->updates), std::tuple(0, 30));
    EXPECT_EQ(std::tuple(paused->fast, paused->opacity(), keys), std::tuple(1, 0, 1));
    EXPECT_EQ(std::tuple(child->slow, child->position().x), std::tuple(1, 60));

    paused->resume();
    // The half second left before the pause is enough, so nothing started over.
    wait(0.5f);
    EXPECT_EQ(std::tuple(paused->slow, paused->position().x), std::tuple(1, 60));
}

}  // namespace
