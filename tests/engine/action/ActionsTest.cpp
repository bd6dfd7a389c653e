/*
 * Runs actions on bare nodes and checks where they stand after a known number of frames. A plain
 * tick lasts a sixtieth of a second, so a one-second move over 60 units gains one unit per tick,
 * and the expected values follow from that. Covered are timing, tags, sequences, repeats, odd
 * durations, callbacks that disturb their own node, and the easing curves.
 */
#include "engine/action/Actions.h"

#include "tests/support/Stage.h"

namespace {

using namespace engine;
using test::IsNear;
using testing::ElementsAre;

using ActionsTest = test::Stage;

TEST_F(ActionsTest, TakeTheirFirstStepInTheFrameAfterTheyAreRun) {
    Node* node = add(Node::create());
    // Touches come before the actions of the same frame.
    node->listenToTouches({.began = [node](const Touch&) {
        node->run(moveTo(1, {60, 0}));
        return true;
    }});
    press({});
    EXPECT_THAT(node->position(), IsNear(Vec2(0, 0)));
    tick();
    EXPECT_THAT(node->position(), IsNear(Vec2(1, 0)));
}

// The move lasts 6 ticks and the delay 12, both under tag 100. After 6 ticks one action is left,
// after 11 the tag is still found, and the twelfth removes it. The end position is compared
// exactly, so the last step must set the target itself and not a rounded sum.
TEST_F(ActionsTest, AreGoneTagAndAllInTheStepThatEndsThem) {
    Node* node = add(Node::create());
    node->run(moveTo(0.1f, {0.3f, 77.7f}), 100);
    node->run(delay(0.2f), 100);
    tick(6);
    EXPECT_EQ(node->position(), Vec2(0.3f, 77.7f));
    EXPECT_EQ(node->actionCount(), 1);
    tick(5);
    EXPECT_TRUE(node->hasAction(100));
    tick();
    EXPECT_FALSE(node->hasAction(100));
}

TEST_F(ActionsTest, StoppingATagStopsAllThatShareItAndNoOther) {
    Node* node = add(Node::create());
    node->run(moveTo(1, {60, 0}), 1);
    node->run(scaleTo(1, 2), 1);
    // The fade has another tag and must run to its end while the move and the scaling stay at
    // their start values.
    node->run(fadeOut(1), 2);
    node->stopActions(1);
    wait(1);
    EXPECT_EQ(node->position(), Vec2(0));
    EXPECT_EQ(node->scale(), Vec2(1));
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(ActionsTest, ASequenceHandsOnTheRestOfALongFrame) {
    Node* node = add(Node::create());
    node->run(sequence(delay(0.03f), together(moveBy(0.02f, {10, 0}), tintTo(0.04f, kBlack)), hide(),
                       moveBy(0.06f, {0, 10})));
    // Of the 0.1 seconds the delay takes 0.03 and the pair takes 0.04, the length of its longer
    // part. Hiding takes none, which leaves 0.03 for the last move of 0.06: half of it, so y is 5.
    tick(1, 0.1f);
    EXPECT_THAT(node->position(), IsNear(Vec2(10, 5)));
    EXPECT_EQ(node->colour(), kBlack);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, RotateToStartsFromTheAngleModulo360) {
    Node* node = add(Node::create());
    node->setRotation(720);
    // The start angle of 720 becomes 0, so the node makes two full turns: a quarter of the time
    // gives 180 degrees, and the end is 720 again.
    node->run(rotateTo(1, 720));
    wait(0.25f);
    EXPECT_NEAR(node->rotation(), 180, 0.1);
    wait(0.75f);
    EXPECT_EQ(node->rotation(), 720);
}

TEST_F(ActionsTest, AnEasedBezierFollowsItsCurve) {
    Node* node = add(Node::create(), {100, 100});
    node->run(eased(Ease::SineOut, bezierTo(3, {100, 200}, {300, 200}, {300, 100})));
    wait(1);  // sin 30 degrees: half way
    // Half way along the curve the four points weigh 1, 3, 3 and 1 eighths: x is (100 + 300 + 900
    // + 300) / 8 = 200 and y is (100 + 600 + 600 + 100) / 8 = 175.
    EXPECT_THAT(node->position(), IsNear(Vec2(200, 175)));
    wait(2);
    EXPECT_EQ(node->position(), Vec2(300, 100));
}

TEST_F(ActionsTest, MovesByAddUpAndRepeatWithoutDrift) {
    Node* node = add(Node::create());
    // Up and down together last one second, so 100 seconds end on a whole round at y 0. The
    // sideways move runs at the same time and must add its 3 x 5 without being overwritten.
    node->run(forever(sequence(moveBy(0.37f, {0, 10}), moveBy(0.63f, {0, -10}))));
    node->run(repeat(3, moveBy(0.5f, {5, 0})));
    wait(100);
    EXPECT_THAT(node->position(), IsNear(Vec2(15, 0)));
    EXPECT_EQ(node->actionCount(), 1);
}

TEST_F(ActionsTest, NonsenseDurationsAndEndlessInstantsDoNotHang) {
    Node* node = add(Node::create());
    int calls = 0;
    // An instant action repeated for ever would never use up the frame's time, so it is held to
    // one call per frame.
    node->run(forever(call([&] { ++calls; })));
    // Zero, negative, not-a-number and infinite durations must all reach the target and end,
    // rather than linger under tag 1.
    for (const float duration : {0.0f, -1.0f, NAN, INFINITY}) node->run(moveTo(duration, {5, 5}), 1);
    tick(3);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(node->hasAction(1));
    EXPECT_EQ(node->position(), Vec2(5, 5));
}

TEST_F(ActionsTest, ACallbackThatRemovesOrPausesItsNodeHoldsBackTheRestOfItsSequence) {
    std::vector<std::string> heard;
    Node* removed = add(Node::create());
    removed->run(sequence(removeSelf(), call([&] { heard.push_back("after removal"); })));
    Node* paused = add(Node::create());
    paused->run(sequence(call([paused] { paused->pause(); }), call([&] { heard.push_back("after pause"); })));
    tick(5);
    EXPECT_THAT(heard, ElementsAre());
    // The callback held back by the pause is kept and arrives after resuming, while the one behind
    // the removal never comes.
    paused->resume();
    tick();
    EXPECT_THAT(heard, ElementsAre("after pause"));
}

TEST_F(ActionsTest, TheGameCanAddKindsOfItsOwn) {
    struct Grow : TimedAction {
        using TimedAction::TimedAction;
        // Each round reads the width anew, so two doublings take 10 to 20 and then to 40.
        void start(Node& target) override { width = target.size().width; }
        void apply(Node& target, float progress) override { target.setSize({width * (1 + progress), 1}); }
        float width = 0;
    };
    Node* node = add(Node::create());
    node->setSize({10, 1});
    node->run(repeat(2, std::make_unique<Grow>(0.5f)));
    wait(1);
    EXPECT_NEAR(node->size().width, 40, 0.01);
}

TEST(EaseTest, EveryCurveRunsSmoothlyFromZeroToOne) {
    // Walks the enum by number, so it depends on the curves lying without gaps between SineIn and
    // BounceOut.
    for (int index = static_cast<int>(Ease::SineIn); index <= static_cast<int>(Ease::BounceOut); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring inputs lie a thousandth apart, so a step of more than 0.02 means a jump
            // in the curve.
            ASSERT_NEAR(applyEase(ease, i / 1000.0f), applyEase(ease, (i + 1) / 1000.0f), 0.02)
                << index << " at " << i;
        }
    }
    EXPECT_GT(applyEase(*findEase("backOut"), 0.6f), 1);
    EXPECT_LT(applyEase(*findEase("quadIn"), 0.5f), 0.5f);
}

}  // namespace
