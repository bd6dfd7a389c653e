/*
 * Checks what the director does in a frame, how it swaps scenes and what suspending stops, and
 * then how a view maps a design area to a screen. The director tests write events into one shared
 * list and compare its order. A replacement scene is asked for at any time but takes effect at the
 * start of a tick, so the tests set everything up first and then step frame by frame.
 */
#include "engine/core/Director.h"

#include <thread>

#include "engine/action/Actions.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct DirectorTest : test::Stage {
    std::vector<std::string> heard;

    // Takes any arguments and ignores them, so one helper fits timers, actions, keys, touches and
    // posted calls alike.
    auto note(const char* what) {
        return [this, what](auto&&...) { heard.emplace_back(what); };
    }

    // Records entering and leaving after the base class has done its part. Its update is heard
    // only if a test calls scheduleUpdate().
    struct Witness : Node {
        Witness(DirectorTest& test, const char* name) : heard(test.heard) { setName(name); }
        void onEnter() override {
            Node::onEnter();
            heard.push_back(name() + " enters");
        }
        void onEnterTransitionDidFinish() override {
            Node::onEnterTransitionDidFinish();
            heard.push_back(name() + " has entered");
        }
        void onExit() override {
            Node::onExit();
            heard.push_back(name() + " exits");
        }
        void update(float) override { heard.push_back("update"); }

        std::vector<std::string>& heard;
    };

    // The scene comes back as a plain pointer, so hand it to the director or hold it in a RefPtr
    // before a frame passes.
    Scene* sceneWith(const char* name) {
        Scene* scene = Scene::create();
        scene->addChild(make<Witness>(*this, name));
        return scene;
    }
};

TEST_F(DirectorTest, AFrameRunsItsPhasesInOrder) {
    Scene* next = sceneWith("scene");
    Node* node = next->findChild("scene");
    // Registered in nearly the reverse of the expected order, so that the result shows the order
    // of the phases and not that of the calls. A delay of 0 makes the timer due in this very
    // frame.
    director().animations().schedule(*node, "a", 0, Repeat::Once, note("animation"));
    node->scheduleOnce("t", 0, note("timer"));
    node->scheduleUpdate();
    node->run(call(note("action")));
    node->listenToKeys(note("input"));
    director().input().key(Key::Back);
    director().replaceScene(next);
    // Joined before the tick, so the call is certainly waiting when the frame begins, although it
    // came from another thread.
    std::thread([&] { director().post(note("posted")); }).join();
    tick();
    EXPECT_THAT(heard, ElementsAre("posted", "scene enters", "scene has entered", "input", "action", "update",
                                   "timer", "animation"));
}

TEST_F(DirectorTest, TheLastSceneAskedForReplacesTheOldAtTheStartOfTheNextFrame) {
    Node* old = add(make<Witness>(*this, "old"));
    old->run(call([&] {
        Scene* first = sceneWith("first");
        // The scene owns an action that holds the scene, a cycle that must be broken when the
        // scene is dropped unused. Otherwise the live count at the end would be above 2, which
        // stands for the second scene and its witness.
        first->run(call([held = RefPtr(first)] {}));
        director().replaceScene(first);
        director().replaceScene(sceneWith("second"));
    }));
    const WeakPtr<Scene> oldScene = &scene();
    tick();
    // The action ran during this frame, so the old scene must still be the current one until the
    // next.
    EXPECT_EQ(&scene(), oldScene);
    heard.clear();
    tick();
    EXPECT_THAT(heard, ElementsAre("old exits", "second enters", "second has entered"));
    EXPECT_FALSE(oldScene);
    EXPECT_EQ(Node::liveCount(), 2);
}

// So that what only the old scene showed can be let go of before the new one is first drawn.
TEST_F(DirectorTest, TheOldSceneIsGoneBeforeTheNewOneEnters) {
    struct Arrival : Node {
        std::function<void()> entering;
        void onEnter() override {
            Node::onEnter();
            entering();
        }
    };
    const WeakPtr<Scene> oldScene = &scene();
    Scene* next = Scene::create();
    auto* arrival = make<Arrival>();
    // Asked from inside onEnter(), because after the tick the old scene would be gone whichever of
    // the two came first.
    arrival->entering = [&] { heard.emplace_back(oldScene ? "old is there" : "old is gone"); };
    next->addChild(arrival);
    director().replaceScene(next);
    tick();
    EXPECT_THAT(heard, ElementsAre("old is gone"));
}

TEST_F(DirectorTest, WhatWasStartedBeforeASceneEnteredWaitsForIt) {
    const RefPtr<Scene> next = Scene::create();
    next->run(call(note("action")));
    next->scheduleOnce("t", 0.1f, note("timer"));
    // Ten times the delay of the timer, but the scene has not entered, so none of it counts.
    wait(1);
    director().replaceScene(next);
    // Five frames of 1/60 s are about 0.083 s, still short of 0.1 s; the sixth reaches it.
    tick(5);
    EXPECT_THAT(heard, ElementsAre("action"));
    tick();
    EXPECT_THAT(heard, ElementsAre("action", "timer"));
}

TEST_F(DirectorTest, SuspendingCancelsTheTouchAndStopsTimeButNotAnswers) {
    Node* node = add(Node::create());
    // Claiming the touch is what entitles the node to hear that it was cancelled.
    node->listenToTouches({.began = [](const Touch&) { return true; }, .cancelled = note("cancelled")});
    node->scheduleOnce("t", 0.5f, note("timer"));
    press({});
    director().suspend();
    director().post(note("answer"));
    // Twice the timer's delay passes without it, while the posted answer still arrives.
    wait(1);
    EXPECT_THAT(heard, ElementsAre("cancelled", "answer"));
    director().resume();
    wait(0.5f);
    EXPECT_EQ(heard.back(), "timer");
}

TEST(ViewTest, FitsTheDesignAreaToAnyScreen) {
    const struct {
        Size frame;
        Fit fit;
        // Width keeps 720 across: 1080 / 720 is 1.5, so 2400 pixels show 1600 units. Height keeps
        // 1280: 2048 / 1280 is 1.6, so 1536 pixels show 960 units.
        Size visible;
    } cases[] = {{{1080, 1920}, Fit::Width, {720, 1280}},
                 {{1080, 2400}, Fit::Width, {720, 1600}},
                 {{1536, 2048}, Fit::Height, {960, 1280}}};
    for (const auto& [frame, fit, visible] : cases) {
        View view;
        view.setFrameSize(frame);
        // Until a design is set, one unit is one pixel.
        EXPECT_EQ(view.visibleSize(), frame);
        view.setDesign({720, 1280}, fit);
        EXPECT_EQ(view.visibleSize(), visible);
        // Pixels count down from the top and the world counts up from the bottom, so the top right
        // pixel corner is the far corner of the visible area.
        EXPECT_THAT(view.toWorld({frame.width, 0}), test::IsNear(visible.at({1, 1})));
        EXPECT_THAT(view.toWorld(view.toPixels({100, 200})), test::IsNear(Vec2(100, 200)));
    }
}

}  // namespace
