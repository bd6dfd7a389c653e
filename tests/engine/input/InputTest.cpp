/*
 * Checks who hears a touch or a key, in which order, and who stops hearing it. A helper builds
 * listeners that append their name and the phase to one string, so a whole sequence is compared at
 * once. The phases after the first go to those who claimed the touch, which is why the options set
 * claiming and swallowing separately.
 */
#include "engine/input/Input.h"

#include "engine/scene/Layer.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct InputTest : test::Stage {
    struct Options {
        int z = 0;
        bool claims = true;
        bool swallows = false;
        int priority = 0;
    };

    // Notes the start of a touch even if the listener then declines it, so the string shows who
    // was asked and not just who claimed. The name is copied into the callbacks because they live
    // longer than the parameter.
    Node* listener(Node& parent, const std::string& name, Options options) {
        Node* node = Node::create();
        const auto note = [this, name](const char* phase) {
            return [=, this](const Touch&) { heard += name + phase; };
        };
        node->listenToTouches({.began =
                                   [=, this](const Touch&) {
                                       heard += name + " ";
                                       return options.claims;
                                   },
                               .moved = note("-moved "),
                               .ended = note("-ended "),
                               .cancelled = note("-cancelled "),
                               .swallows = options.swallows,
                               .priority = options.priority});
        parent.addChild(node, options.z);
        return node;
    }

    std::string heard;
};

TEST_F(InputTest, TouchesGoToNegativePrioritiesAndThenFromTheTopmostNodeDown) {
    Node* parent = listener(scene(), "parent", {});
    listener(*parent, "behind", {.z = -1});
    listener(*parent, "child", {.z = 900});
    listener(scene(), "later", {});
    listener(scene(), "overlay", {.z = -5, .priority = -1000});
    press({});
    // The overlay comes first for its negative priority, although its z of -5 puts it at the back.
    // The child's 900 counts only among its siblings, so "later", added after the parent with the
    // same z, is still above it. The child at -1 lies behind its own parent.
    EXPECT_EQ(heard, "overlay later child parent behind ");
    lift();
}

TEST_F(InputTest, OnlyThoseWhoClaimHearTheRestAndOnlyASwallowingClaimHidesIt) {
    listener(scene(), "hidden", {});
    listener(scene(), "swallower", {.swallows = true});
    listener(scene(), "claimer", {});
    // Asked first, as the topmost, but its swallowing has no effect because it declines.
    listener(scene(), "decliner", {.claims = false, .swallows = true});
    drag({0, 0}, {5, 5}, 1);
    // The swallower hides the touch from what lies below it; the claimer above had already claimed
    // and goes on hearing it.
    EXPECT_EQ(heard,
              "decliner claimer swallower claimer-moved swallower-moved claimer-ended swallower-ended ");
}

TEST_F(InputTest, ANodeThatLeftHearsNoMoreAndALostReleaseCancels) {
    listener(scene(), "stays", {});
    // Held here, so the node is silent because it left the scene and not because it was destroyed.
    const RefPtr<Node> leaves = listener(scene(), "leaves", {});
    press({});
    leaves->removeFromParent();
    // A new touch begins while the first was not released, so "stays" hears a cancel before the
    // new start and its touches remain paired.
    tap(Vec2(0));
    lift();
    EXPECT_EQ(heard, "leaves stays stays-cancelled stays stays-ended ");
}

TEST_F(InputTest, ALayersTouchFlagIsJustAFlag) {
    struct Recorder : Layer {
        void onTouchEnded(const Touch& touch) override { last = touch; }
        Touch last;
    };
    Recorder* layer = add(make<Recorder>());
    layer->handleTouches(Swallow::No);
    // The flag is stored, but the touches below must arrive all the same.
    layer->setTouchEnabled(false);
    press({1, 1});
    moveFinger({2, 2});
    // Sent straight to the input, to release at another place than the last move. The layer must
    // then see start 1, previous 2 and location 3, three values that cannot be mixed up.
    director().input().touch(TouchPhase::Ended, {3, 3});
    tick();
    EXPECT_THAT((std::vector{layer->last.start, layer->last.previous, layer->last.location}),
                ElementsAre(Vec2(1), Vec2(2), Vec2(3)));
}

TEST_F(InputTest, KeysReachEveryListenerInTheSceneButNotOneThatTheKeyItselfOpened) {
    const auto listen = [this](Node* node, const char* name) {
        node->listenToKeys([this, name](Key) { heard += name; });
        return node;
    };
    const RefPtr<Node> elsewhere = listen(Node::create(), "elsewhere ");
    scene().addChild(listen(Node::create(), "map "), 10);
    // The new listener joins while the key is being handed out and must not get that same key, or
    // one press of Back would open something and close it again.
    add(Node::create())->listenToKeys([&](Key) { add(listen(Node::create(), "opened ")); });
    // Hiding a node does not take its keys away.
    add(listen(Node::create(), "dialog "))->setVisible(false);
    pressKey(Key::Back);
    EXPECT_EQ(heard, "map dialog ");
}

}  // namespace
